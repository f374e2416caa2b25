#include "UControls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <tuple>
#include <utility>

#include "UBitmap.h"
#include "UPaintPicture.h"

namespace {

// What a screen reader is told of a label: static text whose name is its caption.
class TLabelAccessible : public QAccessibleWidget {
 public:
  explicit TLabelAccessible(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return static_cast<const TLabel*>(widget())->text();
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* LabelAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("TLabel") && object != nullptr && object->isWidgetType()) {
    return new TLabelAccessible(static_cast<TLabel*>(object));
  }
  return nullptr;
}

}  // namespace

void SubstituteFonts() {
  QFont::insertSubstitutions(kDesignFont,
                             {QStringLiteral("Liberation Sans"),
                              QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()});
}

TLabel::TLabel(QWidget* parent, TJustify justify) : QWidget(parent), justify_(justify) {
  static const bool accessible = [] {
    QAccessible::installFactory(LabelAccessible);
    return true;
  }();
  Q_UNUSED(accessible);
}

void TLabel::SetJustify(TJustify justify) {
  if (justify_ == justify) return;
  justify_ = justify;
  update();
}

void TLabel::SetColours(const QColor& text, const QColor& ground) {
  textColour_ = text;
  ground_ = ground;
  update();
}

void TLabel::Place(int left, int top, int width, int height) {
  rightEdge_ = left + width;
  top_ = top;
  height_ = height;
  setGeometry(left, top, width, height);
  // A new place is fitted to the caption again, even if the caption stays the same.
  fitted_ = false;
  if (isVisible()) Fit();
}

void TLabel::Caption(const QString& text) {
  if (text == text_ && fitted_) return;
  text_ = text;
  fitted_ = false;
  // A label of a hidden window is fitted to its text when the window is shown.
  if (isVisible()) Fit();
  if (QAccessible::isActive()) {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

void TLabel::showEvent(QShowEvent* event) {
  if (!fitted_) Fit();
  QWidget::showEvent(event);
}

void TLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    fitted_ = false;
    if (isVisible()) Fit();
  }
  QWidget::changeEvent(event);
}

TLabel::TTextFont TLabel::TextFont() const {
  // The widget's own metrics are cached: the common case measures once.
  int advance = fontMetrics().horizontalAdvance(text_);
  if (justify_ != TJustify::Right || font().pixelSize() <= 0 || advance <= rightEdge_) {
    return {std::nullopt, advance};
  }
  // A right-justified text wider than the room from the window's edge to its right edge
  // would be cut there: it is drawn smaller, as far as it stays readable.
  constexpr int kLeastPixelSize = 9;
  QFont smaller = font();
  while (advance > rightEdge_ && smaller.pixelSize() > kLeastPixelSize) {
    smaller.setPixelSize(smaller.pixelSize() - 1);
    advance = QFontMetrics(smaller).horizontalAdvance(text_);
  }
  return {smaller, advance};
}

QFontMetrics TLabel::TextMetrics() const {
  return smaller_ ? QFontMetrics(*smaller_) : fontMetrics();
}

void TLabel::Fit() {
  fitted_ = true;
  // The text's advance is all a one-line label needs; a full layout would also break lines.
  TTextFont text = TextFont();
  smaller_ = std::move(text.smaller);
  advance_ = text.advance;
  const QFontMetrics metrics = TextMetrics();
  int width = std::max(advance_ + 2, 1);
  // A right-justified text wider than its design room grows to the left, but never past
  // the window's edge, where it would be cut; where it just fits, its margin gives way.
  if (justify_ == TJustify::Right && width > rightEdge_ && advance_ <= rightEdge_) {
    width = rightEdge_;
  }
  const int left = justify_ == TJustify::Right ? std::max(rightEdge_ - width, 0) : x();
  setGeometry(left, top_, width, std::max(height_, metrics.height()));
  update();
}

QRect TLabel::TextRect() const {
  const int advance = TextFont().advance;
  const int left = justify_ == TJustify::Right ? rightEdge_ - advance : x();
  return {left, top_, advance, height_};
}

void TLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (ground_.isValid()) painter.fillRect(rect(), ground_);
  if (text_.isEmpty()) return;
  painter.setPen(textColour_.isValid() ? textColour_ : palette().color(QPalette::WindowText));
  if (smaller_) painter.setFont(*smaller_);
  const QFontMetrics metrics = TextMetrics();
  const int left = justify_ == TJustify::Right ? width() - advance_ : 0;
  painter.drawText(QPoint(left, (height() - metrics.height()) / 2 + metrics.ascent()), text_);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}

TImage::TImage(QWidget* parent, bool stretch, bool shared)
    : QWidget(parent), stretch_(stretch), shared_(shared) {}

bool TImage::Load(const QString& fileName) {
  QImage picture = LoadBitmap(fileName, shared_);
  if (picture.isNull()) return false;
  SetPicture(std::move(picture));
  return true;
}

void TImage::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  PictureChanged();
}

void TImage::SetTransparent(bool transparent) {
  if (transparent_ == transparent) return;
  transparent_ = transparent;
  PictureChanged();
}

void TImage::PictureChanged() {
  // A stretched opaque picture covers every pixel of the control, so the window need not
  // paint its ground beneath it first.
  setAttribute(Qt::WA_OpaquePaintEvent,
               stretch_ && !transparent_ && !picture_.isNull() && !picture_.hasAlphaChannel());
  update();
}

void TImage::paintEvent(QPaintEvent* event) {
  if (picture_.isNull()) return;
  std::optional<QRgb> clear;
  if (transparent_) clear = picture_.pixel(0, picture_.height() - 1);
  QPainter painter(this);
  PaintPicture(painter, picture_, stretch_ ? size() : picture_.size(), event->rect(), clear);
}

namespace {

// Arrow buttons held down repeat first after 400 ms, then every 100 ms.
class TSpinStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_SpinBox_ClickAutoRepeatThreshold) return 400;
    if (hint == SH_SpinBox_ClickAutoRepeatRate) return 100;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

QStyle* SpinStyle() {
  static QPointer<TSpinStyle> style;
  if (style.isNull()) {
    style = new TSpinStyle;
    style->setParent(qApp);  // goes with the application, after every box
  }
  return style;
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent, bool typable, int maxLength)
    : QSpinBox(parent), typable_(typable) {
  setStyle(SpinStyle());
  setKeyboardTracking(true);
  setWrapping(false);
  lineEdit()->setMaxLength(maxLength);
  if (typable) {
    setFocusPolicy(Qt::StrongFocus);  // the wheel does not take the focus
  } else {
    // Arrows and the Up and Down keys still step the value; typing, paste and cut do not.
    lineEdit()->setReadOnly(true);
    lineEdit()->setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::ClickFocus);
  }
}

void TSpinEdit::SetMaxValue(int max) {
  setMaximum(std::max(max, minimum()));
}

QValidator::State TSpinEdit::validate(QString& input, int& /*pos*/) const {
  // Any sign and digits may stand, beyond the range too: every text counts at once.
  static const QRegularExpression typable(QRegularExpression::anchoredPattern("[+-]?\\d*"));
  return typable.match(input).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
}

int TSpinEdit::valueFromText(const QString& text) const {
  bool isNumber = false;
  const qlonglong value = text.toLongLong(&isNumber);
  if (!isNumber) return minimum();
  return static_cast<int>(std::clamp<qlonglong>(value, minimum(), maximum()));
}

void TSpinEdit::wheelEvent(QWheelEvent* event) {
  // Only a box being typed into follows the wheel; the others leave it to the window.
  if (typable_ && hasFocus()) {
    QSpinBox::wheelEvent(event);
  } else {
    event->ignore();
  }
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
  const bool ends = event->key() == Qt::Key_Home || event->key() == Qt::Key_End;
  if (typable_ || !ends || event->modifiers() != Qt::NoModifier) {
    QSpinBox::keyPressEvent(event);
    return;
  }
  setValue(event->key() == Qt::Key_Home ? minimum() : maximum());
  event->accept();
}

TCountEdit::TCountEdit(QWidget* parent) : QLineEdit(parent) {
  // Pasted text is held to digits as well.
  setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
}

bool TCountEdit::AcceptsKey(QChar key) {
  return (key >= '0' && key <= '9') || key == '\b';
}

std::int64_t TCountEdit::Count() const {
  bool isNumber = false;
  const qlonglong value = text().toLongLong(&isNumber);
  return isNumber ? value : 0;
}

void TCountEdit::SetLimit(std::int64_t limit) {
  setMaxLength(static_cast<int>(QString::number(std::max<std::int64_t>(limit, 0)).size()));
}

void TCountEdit::focusOutEvent(QFocusEvent* event) {
  if (text().isEmpty()) setText(QStringLiteral("0"));
  QLineEdit::focusOutEvent(event);
}

void TCountEdit::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && upDown_ != nullptr) {
    upDown_->Step(event->key() == Qt::Key_Up ? 1 : -1);
    return;
  }
  const QString text = event->text();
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
  edit_->SetUpDown(this);
}

void TUpDown::Step(int delta) {
  bool isNumber = false;
  const qlonglong now = edit_->text().toLongLong(&isNumber);
  const qlonglong next = std::clamp<qlonglong>((isNumber ? now : 0) + delta, 0, std::max(max_, 0));
  edit_->setText(QString::number(next));
}
