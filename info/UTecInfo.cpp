#include "UTecInfo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <algorithm>

#include "catalogues/UComponentSpecs.h"
#include "widgets/UDisplayText.h"
#include "widgets/UOnTop.h"
#include "widgets/UWindowPlace.h"

namespace {

// A name as the window's title: without the blanks and fill bytes that pad it to its
// field's width, which would push the name itself out of the frame's title.
QString TitleOf(const QString& name) {
  qsizetype end = name.size();
  while (end > 0 &&
         (name.at(end - 1).isSpace() || name.at(end - 1).category() == QChar::Other_Control)) {
    --end;
  }
  return name.left(end);
}

// A source text of the info windows in the current language; none for null.
QString Translated(const char* text) {
  return text == nullptr ? QString() : QCoreApplication::translate("TFInfoTec", text);
}

}  // namespace

TFInfoTec::TFInfoTec(QWidget* parent)
    : QWidget(parent, Qt::Window),
      LCoste(nullptr),
      LDur(nullptr),
      LTri(nullptr),
      LMol(nullptr),
      Label2(nullptr),
      Label3(nullptr),
      Label4(nullptr) {
  setAttribute(Qt::WA_QuitOnClose, false);
  KeepOnTop(*this);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0x80, 0x00, 0x00));
  palette.setColor(QPalette::WindowText, QColor(0x00, 0xFF, 0xFF));
  setPalette(palette);
  setAutoFillBackground(true);
  QFont font(kDesignFont);
  font.setPixelSize(11);
  setFont(font);
  // The base's caption is its design name, which has no translation.
  Frame(228, 121, 191, 126, "FInfoTec");
  constexpr TJustify L = TJustify::Left, R = TJustify::Right;
  Lay({{&LCoste, "LCoste", 126, 18, 33, R, kFigure, "LCoste"},
       {&LDur, "LDur", 84, 18, 23, L, kFigure, "LDur"},
       {&LTri, "LTri", 84, 42, 18, L, kFigure, "LTri"},
       {&LMol, "LMol", 84, 66, 23, L, kFigure, "LMol"},
       {&Label2, "Label2", 12, 18, 45, L, kCaption, QT_TRANSLATE_NOOP("TFInfoTec", "Duranium")},
       {&Label3, "Label3", 12, 42, 43, L, kCaption, QT_TRANSLATE_NOOP("TFInfoTec", "Tritanium")},
       {&Label4, "Label4", 12, 66, 59, L, kCaption,
        QT_TRANSLATE_NOOP("TFInfoTec", "Molibdenium")}});
}

void TFInfoTec::Frame(int left, int top, int width, int height, const char* caption) {
  move(left, top);  // the frame's outer corner, as the race windows are placed
  resize(width, height);
  designWidth_ = width;
  caption_ = caption;
  setWindowTitle(Translated(caption_));
  FitWidth();
}

void TFInfoTec::FitWidth() {
  // The labels' right edges keep the margin the captions keep on the left.
  constexpr int kMargin = 12;
  int right = 0;
  for (const TLabel* label : findChildren<TLabel*>(Qt::FindDirectChildrenOnly)) {
    right = std::max(right, label->geometry().right() + 1 + kMargin);
  }
  if (windowTitle() != fittedTitle_) {  // measured once per title: a sheet refills often
    fittedTitle_ = windowTitle();
    titleWidth_ = TitleWidth(fittedTitle_);
  }
  const int width = std::max({designWidth_, right, titleWidth_});
  if (width != this->width()) resize(width, height());
}

void TFInfoTec::Lay(std::initializer_list<TLabelPlace> places) {
  for (const TLabelPlace& place : places) {
    TLabel*& label = *place.label;
    if (label == nullptr) {
      label = new TLabel(this, place.justify);
      label->setObjectName(QString::fromLatin1(place.name));
    }
    label->SetJustify(place.justify);
    label->Place(place.left, place.top, place.width, 13);
    std::erase_if(captions_, [label](const auto& caption) { return caption.first == label; });
    if (place.kind == kCaption) {
      captions_.emplace_back(label, place.text);
      label->Caption(Translated(place.text));
    } else {
      label->Caption(QString::fromUtf8(place.text));
    }
  }
  FitWidth();
}

void TFInfoTec::Retranslate() {
  for (const auto& [label, text] : captions_) label->Caption(Translated(text));
  if (!named_) setWindowTitle(Translated(caption_));
  FitWidth();
}

void TFInfoTec::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

void TFInfoTec::ShowFigures(std::initializer_list<TFigureLabel> figures) {
  for (const TFigureLabel& figure : figures) ShowFigure(figure);
  FitWidth();
}

void TFInfoTec::ShowFigure(const TFigureLabel& figure) {
  figure.label->Caption(QString::number(figure.value) + QString::fromLatin1(figure.suffix));
}

void TFInfoTec::Ini(const TComponentSpecs& specs) {
  // A pinned window is refilled both when the shared parts move and when a sheet shows
  // them: the record it already shows is not measured and laid out again.
  std::string name = specs.GetName();
  std::vector<std::int16_t> fields;
  const std::vector<TFieldLabel> labels = FieldLabels();
  for (const TFieldLabel& field : labels) fields.push_back(specs.GetField(field.code));
  if (named_ && name == shownName_ && fields == shownFields_) return;
  named_ = true;
  setWindowTitle(TitleOf(GameText(name)));
  for (std::size_t at = 0; at < labels.size(); ++at) {
    ShowFigure({labels[at].label, fields[at], labels[at].suffix});
  }
  shownName_ = std::move(name);
  shownFields_ = std::move(fields);
  FitWidth();
}

void TFInfoTec::Show(bool activate) {
  // A window manager that activates every window it maps (so do some under Wayland)
  // would take the keyboard from the window the player works in: it gets it back.
  giveBack_ = (activate || isVisible()) ? nullptr : QApplication::activeWindow();
  setAttribute(Qt::WA_ShowWithoutActivating, !activate);
  // The widget attribute reaches the native window only when that is made; a window
  // first shown as a pop-up would take the activation on every later show. The platform
  // reads this property of the native window at each show instead.
  create();
  windowHandle()->setProperty("_q_showWithoutActivating", !activate);
  show();
  raise();
  if (activate) activateWindow();
}

void TFInfoTec::FormDeactivate() {
  if (!pinned_) hide();
}

bool TFInfoTec::event(QEvent* event) {
  if (event->type() == QEvent::WindowDeactivate) FormDeactivate();
  // The pointer on the window: a click of the player's may activate it.
  if (event->type() == QEvent::Enter || event->type() == QEvent::MouseButtonPress) {
    giveBack_ = nullptr;
  }
  if (event->type() == QEvent::WindowActivate && giveBack_) {
    QWidget* const window = giveBack_;
    giveBack_ = nullptr;
    window->activateWindow();
  }
  return QWidget::event(event);
}
