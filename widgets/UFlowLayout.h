#pragma once
// A layout that sets its items side by side and wraps them onto more rows where its width
// runs out, as words wrap in a paragraph: a row of boxes that fits a narrow screen.

#include <QLayout>
#include <QList>

class TFlowLayout final : public QLayout {
 public:
  explicit TFlowLayout(int spacing = -1);
  ~TFlowLayout() override;
  TFlowLayout(const TFlowLayout&) = delete;
  TFlowLayout& operator=(const TFlowLayout&) = delete;

  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;

 private:
  // Lays the items out in rect (only measures when place is false); the height used.
  int Arrange(const QRect& rect, bool place) const;
  int Gap() const;

  QList<QLayoutItem*> items_;
};
