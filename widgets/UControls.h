#pragma once
// The ship sheet's controls, with the behaviours its handlers rely on:
// - TLabel: a label that sizes itself to its text; a right-justified one keeps its
//   right edge; a click on it raises clicked.
// - TSpinEdit: an integer spin box, stepping by its arrows and the Up and Down keys
//   within its range; a box that cannot be typed into changes only that way. Typing is
//   free (digits and signs): the value is the text brought into the range at once, the
//   text itself when the box is left; a text that is not a number reads as the minimum.
// - TImage: a picture control that loads a Windows bitmap file and can draw it
//   transparently (the bottom-left pixel's colour shows the window through).
// - TCountEdit with TUpDown: an edit that takes only digits and backspace, at most as many
//   as its limit has, with an up-down pair that steps it between 0 and a maximum without
//   wrapping. Emptied, it counts 0, and shows 0 once it is left.
// Entered with Tab or Shift+Tab, a box selects its whole text, so typing replaces it; a
// click puts the caret where it falls.

#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QSpinBox>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

class QToolButton;

enum class TJustify { Left, Right };

// The design's font family: a bitmap font of another desktop, missing on free ones.
inline const QString kDesignFont = QStringLiteral("MS Sans Serif");

// Maps the design's font to Liberation Sans, whose widths come close to it, and then to
// the toolkit's default font where that is missing. Runs before the first window is made.
void SubstituteFonts();

// Drawn by the control itself: a sheet shows about sixty of these, and a full label
// control costs several times as much to create, lay out and paint.
class TLabel : public QWidget {
  Q_OBJECT
 public:
  TLabel(QWidget* parent, TJustify justify);
  // Shows text, sized to fit; a right-justified label keeps its right edge.
  void Caption(const QString& text);
  const QString& text() const { return text_; }
  // Where the text stands in its design place, measured in the label's font: from the
  // left edge, or up to the right edge of a right-justified label.
  QRect TextRect() const;
  // The design place: left, top and the design width that fixes a right edge.
  void Place(int left, int top, int width, int height);
  void SetJustify(TJustify justify);
  // The text's colour and the ground filled behind it. An invalid text colour takes the
  // window's; an invalid ground leaves the window showing through.
  void SetColours(const QColor& text, const QColor& ground = QColor());

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Sizes the label to its text, keeping the right edge of a right-justified one.
  void Fit();
  // The font the text is drawn in and its width there: the label's own (no smaller font),
  // or a smaller one for a right-justified text that would not fit between the window's
  // left edge and the label's right edge.
  struct TTextFont {
    std::optional<QFont> smaller;
    int advance = 0;
  };
  TTextFont TextFont() const;
  QFontMetrics TextMetrics() const;  // of the font Fit chose

  QString text_;
  std::optional<QFont> smaller_;  // the font the text is drawn in where not the label's
  int advance_ = 0;               // the text's width in the font it is drawn in
  bool fitted_ = false;
  TJustify justify_;
  QColor textColour_;
  QColor ground_;
  int rightEdge_ = 0;
  int top_ = 0;
  int height_ = 0;
};

// A picture control. It keeps its picture as LoadBitmap gives it (one of its own at one
// byte a pixel where it can, a shared one as screen pixels) and paints only the area
// being repainted.
class TImage : public QWidget {
 public:
  // stretch: the picture fills the control; otherwise it shows at its natural size from
  // the top left corner. shared: its pictures are shared with other windows showing the
  // same files.
  TImage(QWidget* parent, bool stretch, bool shared = true);
  // Loads the bitmap file; on failure the picture held so far stays and false is returned.
  bool Load(const QString& fileName);
  void SetPicture(QImage picture);
  // While transparent, the picture's pixels of its bottom left corner's colour are clear.
  void SetTransparent(bool transparent);
  bool Transparent() const { return transparent_; }
  bool HasPicture() const { return !picture_.isNull(); }
  const QImage& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void PictureChanged();

  QImage picture_;  // as loaded
  bool stretch_;
  bool shared_;
  bool transparent_ = false;
};

class TSpinEdit : public QSpinBox {
 public:
  TSpinEdit(QWidget* parent, bool typable, int maxLength);
  // Upper limit; a negative limit is taken as 0 so the box keeps holding 0.
  void SetMaxValue(int max);

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  int valueFromText(const QString& text) const override;
  void wheelEvent(QWheelEvent* event) override;
  // A box that cannot be typed into takes Home and End to its lowest and highest value.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool typable_;
};

class TUpDown;

class TCountEdit : public QLineEdit {
 public:
  explicit TCountEdit(QWidget* parent);
  void SetUpDown(TUpDown* upDown) { upDown_ = upDown; }
  // Whether a typed character is kept: digits and backspace only.
  static bool AcceptsKey(QChar key);
  // The number shown; an empty edit counts 0.
  std::int64_t Count() const;
  // The largest count: the edit takes as many digits as it has.
  void SetLimit(std::int64_t limit);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  TUpDown* upDown_ = nullptr;
};

class TUpDown : public QWidget {
 public:
  // The maximum until one is set.
  static constexpr int kStartMax = 100;

  TUpDown(QWidget* parent, TCountEdit* edit);
  void SetMax(int max) { max_ = max; }
  int Max() const { return max_; }
  // Moves the edit's number by delta within 0..Max and writes it into the edit.
  void Step(int delta);
  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

 private:
  TCountEdit* edit_;
  QToolButton* up_;
  QToolButton* down_;
  int max_ = kStartMax;
};
