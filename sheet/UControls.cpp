/*
 * Small widgets for the ship sheets. TLabel resizes itself to its one-line text and can stay
 * anchored on its right edge. TImage holds a picture, can mask out its background colour and can
 * stretch it over its whole area. TSpinEdit may refuse typing. TCountEdit accepts only digits, and
 * TUpDown adds a pair of arrow buttons; TUpDown links itself to its TCountEdit so the edit's Up
 * and Down keys step through the same code.
 */
#include "UControls.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "Generica.h"

TLabel::TLabel(QWidget* parent, TJustify justify) : QLabel(parent) {
  SetJustify(justify);
}

void TLabel::SetJustify(TJustify justify) {
  justify_ = justify;
  setAlignment((justify == TJustify::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void TLabel::Place(int left, int top, int width, int height) {
  // The right edge is kept so a right-justified label grows leftward in Fit: placed at left 10,
  // width 50, its edge is 60; a text advance of 30 gives width 32 and left 28.
  rightEdge_ = left + width;
  top_ = top;
  height_ = height;
  setGeometry(left, top, width, height);
}

void TLabel::Caption(const QString& text) {
  // Unchanged text is skipped only once it is fitted, so a fit still pending runs.
  if (text == this->text() && fitted_) return;
  setText(text);
  fitted_ = false;
  // A label of a hidden window is fitted to its text when the window is shown.
  if (isVisible()) Fit();
}

void TLabel::showEvent(QShowEvent* event) {
  if (!fitted_) Fit();
  QLabel::showEvent(event);
}

void TLabel::Fit() {
  fitted_ = true;
  // The text's advance is all a one-line label needs; a full size hint lays the text out.
  const QFontMetrics metrics = fontMetrics();
  // Two pixels of slack; the max keeps an empty text at width 1, never 0.
  const int width = std::max(metrics.horizontalAdvance(text()) + 2, 1);
  const int left = justify_ == TJustify::Right ? rightEdge_ - width : x();
  // The height is never below the placed height or the font's line height.
  setGeometry(left, top_, width, std::max(height_, metrics.height()));
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // The click fires only if the release lands inside the label, so dragging off before release
  // cancels it.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}

TImage::TImage(QWidget* parent, bool stretch, bool shared)
    : QLabel(parent), stretch_(stretch), shared_(shared) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

bool TImage::Load(const QString& fileName) {
  QPixmap picture = LoadBitmap(fileName, shared_);
  if (picture.isNull()) return false;
  SetPicture(std::move(picture));
  return true;
}

void TImage::SetPicture(QPixmap picture) {
  picture_ = std::move(picture);
  ShowPicture();
}

void TImage::SetTransparent(bool transparent) {
  if (transparent_ == transparent) return;
  transparent_ = transparent;
  ShowPicture();
}

void TImage::ShowPicture() {
  // With no picture, shown_ and the displayed pixmap stay as they were.
  if (picture_.isNull()) return;
  shown_ = picture_;
  if (transparent_) {
    const QImage image = picture_.toImage();
    // The bottom-left pixel's colour is taken as the background, and every pixel of that colour
    // becomes transparent.
    shown_.setMask(
        QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, image.height() - 1))));
  }
  if (stretch_) {
    // In stretch mode paintEvent draws shown_, so only a repaint is needed.
    update();
  } else {
    setPixmap(shown_);
  }
}

void TImage::paintEvent(QPaintEvent* event) {
  if (!stretch_) {
    QLabel::paintEvent(event);
    return;
  }
  // Stretched on the fly: no scaled copy is kept for a picture as large as the window.
  if (shown_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(rect(), shown_);
}

TSpinEdit::TSpinEdit(QWidget* parent, bool typable, int maxLength) : QSpinBox(parent) {
  setKeyboardTracking(true);
  setWrapping(false);
  lineEdit()->setMaxLength(maxLength);
  if (!typable) {
    // Arrows and the Up and Down keys still step the value; typing, paste and cut do not.
    lineEdit()->setReadOnly(true);
    lineEdit()->setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::ClickFocus);
  }
}

void TSpinEdit::SetMaxValue(int max) {
  // The maximum is never set below the minimum; a smaller max pins the range at the minimum.
  setMaximum(std::max(max, minimum()));
}

TCountEdit::TCountEdit(QWidget* parent) : QLineEdit(parent) {
  // Pasted text is held to digits as well.
  setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
}

bool TCountEdit::AcceptsKey(QChar key) {
  // Backspace arrives as the '\b' character.
  return (key >= '0' && key <= '9') || key == '\b';
}

void TCountEdit::keyPressEvent(QKeyEvent* event) {
  // Without a linked TUpDown, Up and Down fall through to the line edit.
  if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && upDown_ != nullptr) {
    upDown_->Step(event->key() == Qt::Key_Up ? 1 : -1);
    return;
  }
  const QString text = event->text();
  // Keys with no printable text (arrows, Delete, Ctrl combinations) pass through, so only
  // printable non-digits are dropped.
  if (event->key() != Qt::Key_Backspace && !text.isEmpty() && text.at(0).isPrint() &&
      !AcceptsKey(text.at(0))) {
    return;  // discarded
  }
  QLineEdit::keyPressEvent(event);
}

TUpDown::TUpDown(QWidget* parent, TCountEdit* edit)
    : QWidget(parent), edit_(edit), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (QToolButton* button : {up_, down_}) {
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(400);
    button->setAutoRepeatInterval(100);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(button);
  }
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  up_->setAccessibleName(QStringLiteral("+1"));
  down_->setAccessibleName(QStringLiteral("-1"));
  connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
  // edit must not be null; the back link lets the edit's arrow keys call Step.
  edit_->SetUpDown(this);
}

void TUpDown::Step(int delta) {
  bool isNumber = false;
  const qlonglong now = edit_->text().toLongLong(&isNumber);
  // Text that is not a number counts as 0, and the result stays in [0, max_], with a negative max_
  // taken as 0: text "7", max_ 5, delta +1 gives 8, clamped to 5.
  const qlonglong next = std::clamp<qlonglong>((isNumber ? now : 0) + delta, 0, std::max(max_, 0));
  edit_->setText(QString::number(next));
}
