// The ship sheet. Every handler makes one change of the fit and one refresh; the refresh
// writes the boxes with their change handlers quiet, so no handler runs inside another.

#include "URbase.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QShortcut>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "Generica.h"
#include "URaceTable.h"
#include "catalogues/UCatalogues.h"
#include "catalogues/UFieldCodes.h"
#include "designs/UHullSpecials.h"
#include "info/UInfoView.h"
#include "widgets/UDisplayText.h"
#include "widgets/UOnTop.h"

namespace {

// Fixed RGB colours for the label table and the boxes; the label rows hold pointers to these, so
// the rows rely on them living as long as the program.
const QColor kAqua(0x00, 0xFF, 0xFF);
const QColor kLime(0x00, 0xFF, 0x00);
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);

// Built once, on the first call, by the lambda that initialises the static; every caller shares
// the same font by reference.
const QFont& SmallFont() {
  static const QFont font = [] {
    QFont small(kDesignFont);
    small.setPixelSize(11);
    return small;
  }();
  return font;
}

// Plain decimal text; Kt appends the unit, so 1200 becomes "1200 Kt".
QString Number(std::int64_t value) {
  return QString::number(value);
}
QString Kt(std::int64_t value) {
  return QString::number(value) + QStringLiteral(" Kt");
}

// kValue: a label of a figure or a name, which the sheet fills; its design text is the
// control's name. The other labels are captions: their texts are translated.
enum TLabelStyle : unsigned { kPlain = 0, kSmall = 1, kOpaque = 2, kHand = 4, kValue = 8 };

// One row of kLabels. member is the sheet's TLabel field that CreateControls fills. The kValue bit
// of style decides what text is: a value label's design text or a caption's translation source.
// hint, when not null, becomes the tooltip through Tr.
struct TLabelRow {
  TLabel* TFFichaBase::*member;
  const char* name;
  int left, top, width, height;
  const char* text;
  const QColor* colour;
  TJustify justify;
  unsigned style;
  const char* hint;
};

// One row of kSpins. min, max and value are the design range and start value, which ShowNoDataSet
// restores; typable and maxLength go to the TSpinEdit constructor.
struct TSpinRow {
  TSpinEdit* TFFichaBase::*member;
  const char* name;
  int left, top, width, height;
  int min, max, value;
  bool typable;
  int maxLength;
  const char* accessibleName;  // the title of the box's row; null: the ordnance caption's
};

using F = TFFichaBase;
// Short names for the justification column of the label table.
constexpr TJustify L = TJustify::Left;
constexpr TJustify R = TJustify::Right;

// Every label of the sheet: place, design text, colour and style.
const TLabelRow kLabels[] = {
    {&F::LShipName, "LShipName", 8, 8, 71, 16, "LShipName", &kAqua, L, kValue, nullptr},
    {&F::LImperio, "LImperio", 520, 8, 52, 16, "LImperio", &kAqua, R, kValue, nullptr},
    {&F::Label19, "Label19", 75, 94, 35, 13, QT_TRANSLATE_NOOP("TFFichaBase", "Imagen"), &kSilver,
     L, kSmall, nullptr},
    {&F::Label20, "Label20", 59, 110, 64, 13, QT_TRANSLATE_NOOP("TFFichaBase", "No disponible"),
     &kSilver, L, kSmall, nullptr},
    {&F::Label21, "Label21", 502, 87, 35, 13, QT_TRANSLATE_NOOP("TFFichaBase", "Imagen"), &kSilver,
     L, kSmall, nullptr},
    {&F::Label22, "Label22", 486, 103, 66, 13, QT_TRANSLATE_NOOP("TFFichaBase", "No Disponible"),
     &kSilver, L, kSmall, nullptr},
    {&F::Label23, "Label23", 502, 171, 35, 13, QT_TRANSLATE_NOOP("TFFichaBase", "Imagen"), &kSilver,
     L, kSmall, nullptr},
    {&F::Label24, "Label24", 486, 187, 64, 13, QT_TRANSLATE_NOOP("TFFichaBase", "No disponible"),
     &kSilver, L, kSmall, nullptr},
    {&F::LTota, "LTota", 35, 183, 30, 16, QT_TRANSLATE_NOOP("TFFichaBase", "MCs:"), &kWhite, R,
     kPlain, nullptr},
    {&F::LTotalMega, "LTotalMega", 72, 184, 29, 16, "TMC", &kLime, R, kValue, nullptr},
    {&F::Label11, "Label11", 200, 35, 34, 16, QT_TRANSLATE_NOOP("TFFichaBase", "Masa"), &kWhite, L,
     kPlain, nullptr},
    {&F::LMasa, "LMasa", 244, 35, 41, 16, "LMasa", &kLime, R, kValue, nullptr},
    {&F::Label14, "Label14", 308, 36, 54, 16, QT_TRANSLATE_NOOP("TFFichaBase", "Dotación"), &kWhite,
     L, kPlain, nullptr},
    {&F::LCrew, "LCrew", 366, 36, 37, 16, "LCrew", &kLime, L, kValue, nullptr},
    {&F::Label17, "Label17", 200, 63, 26, 16, QT_TRANSLATE_NOOP("TFFichaBase", "Fuel"), &kWhite, L,
     kPlain, nullptr},
    {&F::LFuel, "LFuel", 252, 63, 33, 16, "LFuel", &kLime, R, kValue, nullptr},
    {&F::Label13, "Label13", 365, 65, 73, 16, QT_TRANSLATE_NOOP("TFFichaBase", "Fuel+Cargo:"),
     &kWhite, L, kPlain, nullptr},
    {&F::Label12, "Label12", 200, 91, 37, 16, QT_TRANSLATE_NOOP("TFFichaBase", "Carga"), &kWhite, L,
     kPlain, nullptr},
    {&F::LCargo, "LCargo", 240, 91, 44, 16, "LCargo", &kLime, R, kValue, nullptr},
    {&F::LFuelCargo, "LFuelCargo", 365, 90, 70, 16, "LFuelCargo", &kLime, R, kOpaque | kValue,
     nullptr},
    {&F::Label25, "Label25", 198, 117, 68, 16, QT_TRANSLATE_NOOP("TFFichaBase", "Masa Total"),
     &kWhite, L, kOpaque, nullptr},
    {&F::LTotalM, "LTotalM", 302, 117, 49, 16, "LTotalM", &kLime, R, kValue, nullptr},
    {&F::Label15, "Label15", 200, 144, 120, 16,
     QT_TRANSLATE_NOOP("TFFichaBase", "Misiones Especials:"), &kWhite, L, kPlain, nullptr},
    {&F::LSpecial1, "LSpecial1", 200, 165, 17, 16, "ls1", &kYellow, L, kValue, nullptr},
    {&F::LSpecial2, "LSpecial2", 200, 185, 17, 16, "ls2", &kYellow, L, kValue, nullptr},
    {&F::Label1, "Label1", 136, 208, 20, 16, QT_TRANSLATE_NOOP("TFFichaBase", "MC"), &kWhite, L,
     kPlain, nullptr},
    {&F::Label6, "Label6", 168, 208, 60, 16, QT_TRANSLATE_NOOP("TFFichaBase", "Tec Level"), &kWhite,
     L, kPlain, nullptr},
    {&F::Label2, "Label2", 8, 228, 39, 16, QT_TRANSLATE_NOOP("TFFichaBase", "Casco"), &kWhite, L,
     kPlain, nullptr},
    {&F::HM, "HM", 136, 231, 21, 16, "HM", &kLime, R, kValue, nullptr},
    {&F::Label3, "Label3", 8, 256, 49, 16, QT_TRANSLATE_NOOP("TFFichaBase", "Motores"), &kWhite, L,
     kPlain, nullptr},
    {&F::LE, "LE", 92, 256, 16, 16, "LE", &kLime, R, kValue, nullptr},
    {&F::EM, "EM", 136, 256, 20, 16, "EM", &kLime, R, kValue, nullptr},
    {&F::LEngineName, "LEngineName", 216, 256, 86, 16, "LEngineName", &kYellow, L, kHand | kValue,
     QT_TRANSLATE_NOOP("TFFichaBase", "Info Motores")},
    {&F::Label4, "Label4", 8, 284, 54, 16, QT_TRANSLATE_NOOP("TFFichaBase", "Cañones"), &kWhite, L,
     kPlain, nullptr},
    {&F::BM, "BM", 136, 284, 20, 16, "BM", &kLime, R, kValue, nullptr},
    {&F::LBeamName, "LBeamName", 216, 287, 80, 16, "LBeamName", &kYellow, L, kHand | kValue,
     QT_TRANSLATE_NOOP("TFFichaBase", "Info Cañones")},
    {&F::Label7, "Label7", 8, 312, 60, 16, QT_TRANSLATE_NOOP("TFFichaBase", "Hangares"), &kWhite, L,
     kPlain, nullptr},
    {&F::TM, "TM", 136, 315, 20, 16, "TM", &kLime, R, kValue, nullptr},
    {&F::LTorpName, "LTorpName", 216, 315, 73, 16, "LTorpName", &kYellow, L, kHand | kValue,
     QT_TRANSLATE_NOOP("TFFichaBase", "Info Tubos")},
    {&F::LFighTorp, "LFighTorp", 328, 180, 60, 16, QT_TRANSLATE_NOOP("TFFichaBase", "Torpedos"),
     &kWhite, L, kHand, ""},
    {&F::LMCX, "LMCX", 384, 200, 35, 16, "LMCX", &kRed, R, kValue, nullptr},
    {&F::Label18, "Label18", 424, 200, 20, 16, QT_TRANSLATE_NOOP("TFFichaBase", "MC"), &kWhite, L,
     kPlain, nullptr},
    {&F::Label16, "Label16", 328, 227, 102, 16, QT_TRANSLATE_NOOP("TFFichaBase", "Campo de minas"),
     &kWhite, L, kPlain, nullptr},
    {&F::LMines, "LMines", 386, 244, 43, 16, "LMines", &kYellow, R, kValue, nullptr},
    {&F::LMS, "LMS", 402, 264, 27, 16, "LMS", &kYellow, R, kValue, nullptr},
    {&F::Label5, "Label5", 447, 255, 59, 16, QT_TRANSLATE_NOOP("TFFichaBase", "Minerales"), &kWhite,
     L, kPlain, nullptr},
    {&F::Label8, "Label8", 447, 276, 57, 16, QT_TRANSLATE_NOOP("TFFichaBase", "Duranium"), &kYellow,
     L, kPlain, nullptr},
    {&F::LDu, "LDu", 549, 273, 17, 16, "LD", &kLime, R, kValue, nullptr},
    {&F::Label9, "Label9", 447, 297, 55, 16, QT_TRANSLATE_NOOP("TFFichaBase", "Tritanium"),
     &kYellow, L, kPlain, nullptr},
    {&F::LTri, "LTri", 549, 294, 16, 16, "LT", &kLime, R, kValue, nullptr},
    {&F::Label10, "Label10", 444, 315, 84, 16, QT_TRANSLATE_NOOP("TFFichaBase", " Molybdenium"),
     &kYellow, L, kPlain, nullptr},
    {&F::LMo, "LMo", 548, 315, 18, 16, "LM", &kLime, R, kValue, nullptr},
};

// Every spin box: place, range, start value, whether it can be typed into.
const TSpinRow kSpins[] = {
    {&F::SpinEFuel, "SpinEFuel", 304, 59, 51, 22, 0, 0, 0, true, 4,
     QT_TRANSLATE_NOOP("TFFichaBase", "Fuel")},
    {&F::SpinECargo, "SpinECargo", 304, 88, 51, 22, 0, 0, 0, true, 32767,
     QT_TRANSLATE_NOOP("TFFichaBase", "Carga")},
    {&F::SpinLevHul, "SpinLevHul", 168, 228, 41, 22, kLeastTech, kMostTech, 1, false, 2,
     QT_TRANSLATE_NOOP("TFFichaBase", "Tec Level Casco")},
    {&F::SpinLevEng, "SpinLevEng", 168, 256, 41, 22, kLeastTech, kMostTech, 1, false, 2,
     QT_TRANSLATE_NOOP("TFFichaBase", "Tec Level Motores")},
    {&F::SpinLevBeam, "SpinLevBeam", 168, 284, 41, 22, 0, kMostTech, 1, false, 2,
     QT_TRANSLATE_NOOP("TFFichaBase", "Tec Level Cañones")},
    {&F::SpinLevTorp, "SpinLevTorp", 168, 312, 41, 22, kLeastTech, kMostTech, 1, false, 2,
     QT_TRANSLATE_NOOP("TFFichaBase", "Tec Level Launchers")},
    {&F::SpinFighTorps, "SpinFighTorps", 334, 200, 49, 22, 0, 0, 0, true, 3, nullptr},
};

// The tech-level boxes: out of the Tab order, each reached by its key, where the keys that
// step a spin box change the level; Enter on a part's box opens that part's info window.
const struct {
  // box names the sheet's spin box, and key is combined with Ctrl by TechBoxKey. hasInfo marks the
  // boxes whose Enter eventFilter turns into an info window, so only those boxes get the filter
  // installed.
  TSpinEdit* TFFichaBase::*box;
  Qt::Key key;
  bool hasInfo;
} kTechBoxes[] = {{&F::SpinLevHul, Qt::Key_1, false},
                  {&F::SpinLevEng, Qt::Key_2, true},
                  {&F::SpinLevBeam, Qt::Key_3, true},
                  {&F::SpinLevTorp, Qt::Key_4, true}};

// Ctrl plus the row's key, e.g. Ctrl+2 for the engine level; used both for the shortcut and, as
// native text, inside the box's tooltip.
QKeySequence TechBoxKey(Qt::Key key) {
  return QKeySequence(Qt::CTRL | key);
}

// The count edits with their up-down pairs; the fourth row's edit is named by its caption.
const struct {
  // edit and upDown are paired by row: CreateControls places both at the row's top, the edit from
  // x 92 and its up-down from x 111.
  TCountEdit* TFFichaBase::*edit;
  TUpDown* TFFichaBase::*upDown;
  const char* editName;
  const char* upDownName;
  int top;
  const char* title;  // null: the fourth row's caption
} kCounts[] = {{&F::EBeams, &F::UpDownBeams, "EBeams", "UpDownBeams", 280,
                QT_TRANSLATE_NOOP("TFFichaBase", "Cañones")},
               {&F::ETorps, &F::UpDownTorps, "ETorps", "UpDownTorps", 311, nullptr}};

// The hull steps and the close button, in the order of their pictures. The steps have
// keys, since the buttons take no keyboard focus.
const struct {
  // A row's index in this table is also the picture kind given to ButtonPicture: 0 is the left
  // arrowhead, 1 the check mark and 2 the right arrowhead. An empty key means no shortcut.
  QToolButton* TFFichaBase::*member;
  const char* name;
  int left;
  const char* hint;
  QKeyCombination key;
} kButtons[] = {
    {&F::SpeedButton2, "SpeedButton2", 8, QT_TRANSLATE_NOOP("TFFichaBase", "Previa"),
     Qt::CTRL | Qt::Key_PageUp},
    {&F::SpeedButton3, "SpeedButton3", 40, QT_TRANSLATE_NOOP("TFFichaBase", "Cerrar"), {}},
    {&F::SpeedButton1, "SpeedButton1", 72, QT_TRANSLATE_NOOP("TFFichaBase", "Siguiente"),
     Qt::CTRL | Qt::Key_PageDown}};

// The captions of the fourth row (Label7) and of the ordnance box (LFighTorp, with its
// tooltip) by what the sheet last showed there; the design's are the label table's.
const struct {
  // The rows are indexed by the value of shown_.ordnance, so their order must match TOrdnance's
  // values; the all-null first row leaves the design captions in place.
  const char* bays;
  const char* ordnance;
  const char* hint;
} kOrdnanceCaptions[] = {
    {nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("TFFichaBase", "Launchers"), QT_TRANSLATE_NOOP("TFFichaBase", "Torpedoes"),
     QT_TRANSLATE_NOOP("TFFichaBase", "Torps Info")},
    {QT_TRANSLATE_NOOP("TFFichaBase", "Fighter Bays"), QT_TRANSLATE_NOOP("TFFichaBase", "Fighters"),
     QT_TRANSLATE_NOOP("TFFichaBase", "Fighters Info")},
};

// A text of the sheet's tables in the current language.
QString Tr(const char* text) {
  // Looks the text up in the TFFichaBase context, the same context the QT_TRANSLATE_NOOP entries
  // in the tables above are marked with.
  return QCoreApplication::translate("TFFichaBase", text);
}

// The buttons' pictures: an arrowhead (blue) or a check mark (red) on a clear ground.
QIcon ButtonPicture(int kind) {
  // 21 by 21 pixels, the icon size the buttons are given. Any kind other than 0, 1 or 2 fills an
  // empty path and leaves the picture clear.
  QPixmap picture(21, 21);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  if (kind == 0) {
    // The tip at (5, 10.5) lies left of the base at x 15, so kind 0 points left; kind 2 mirrors
    // it, with the tip at x 16.
    path.moveTo(15, 3), path.lineTo(5, 10.5), path.lineTo(15, 18), path.closeSubpath();
  } else if (kind == 2) {
    path.moveTo(6, 3), path.lineTo(16, 10.5), path.lineTo(6, 18), path.closeSubpath();
  }
  if (kind == 1) {
    painter.setPen(QPen(Qt::red, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({{4, 11}, {9, 16}, {17, 4}}));
  } else {
    painter.fillPath(path, QColor(0x20, 0x40, 0xFF));
  }
  return QIcon(picture);
}

// A box's text and ground colours, set in one palette change.
void SetBoxColours(QWidget* box, const QColor& text, const QColor& ground) {
  // Both WindowText and Text get the colour, so the text is coloured whichever of the two roles
  // the widget paints with; Base is the field's ground.
  QPalette palette = box->palette();
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Base, ground);
  box->setPalette(palette);
}

}  // namespace

// Each ship sheet starts as a bare black window of the design's size; CreateForRace must follow to
// give it a race.
TFFichaBase::TFFichaBase(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FFichaBase"));
  KeepOnTop(*this);
  setWindowTitle(QStringLiteral("FFichaBase"));
  // With WA_DeleteOnClose the sheet is destroyed after its close, which nulls its QPointer in the
  // open-window record. Turning off WA_QuitOnClose keeps the closing of the last sheet from ending
  // the application.
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_QuitOnClose, false);
  // 580 by 381 is the design's size, the same rectangle that ImagenFondo covers.
  resize(580, 381);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  setPalette(palette);
  setAutoFillBackground(true);
  // Labels are 10 points of the design font at 96 dots per inch; boxes and the small
  // captions 8 points.
  QFont font(kDesignFont);
  font.setPixelSize(13);
  setFont(font);
  // The controls must exist before Connect and Retranslate run, since both reach them through the
  // member pointers CreateControls fills.
  CreateControls();
  Connect();
  Retranslate();
  // FollowParts is called with each TPartsMove that FollowSharedParts reports; the handle it
  // returns is kept in partsFollowing_.
  partsFollowing_ = FollowSharedParts([this](const TPartsMove& move) { FollowParts(move); });
}

void TFFichaBase::CreateControls() {
  // Created first so it lies beneath every later control: sibling widgets stack in creation order.
  ImagenFondo = new TImage(this, true);
  ImagenFondo->setObjectName(QStringLiteral("ImagenFondo"));
  ImagenFondo->setGeometry(0, 0, 580, 381);
  const struct {
    TImage* TFFichaBase::*member;
    const char* name;
    QRect place;
  } images[] = {{&F::ImageNave, "ImageNave", {8, 32, 182, 148}},
                {&F::ImagenRaza, "ImagenRaza", {456, 32, 114, 98}},
                {&F::ImagenLogo, "ImagenLogo", {456, 144, 114, 98}}};
  // this->*image.member writes each new control into the field that its row names.
  for (const auto& image : images) {
    auto* control = new TImage(this, false);
    control->setObjectName(QString::fromLatin1(image.name));
    control->setGeometry(image.place);
    this->*image.member = control;
  }

  // The style bits set the small font, the colours (a black ground only with kOpaque) and the hand
  // cursor. Only kValue labels get their design text here; Retranslate writes the captions,
  // translated, once Connect has run.
  for (const TLabelRow& row : kLabels) {
    auto* label = new TLabel(this, row.justify);
    label->setObjectName(QString::fromLatin1(row.name));
    if ((row.style & kSmall) != 0) label->setFont(SmallFont());
    label->SetColours(*row.colour, (row.style & kOpaque) != 0 ? QColor(Qt::black) : QColor());
    if ((row.style & kHand) != 0) label->setCursor(Qt::PointingHandCursor);
    label->Place(row.left, row.top, row.width, row.height);
    if ((row.style & kValue) != 0) label->Caption(QString::fromUtf8(row.text));
    this->*row.member = label;
  }

  for (const TSpinRow& row : kSpins) {
    auto* spin = new TSpinEdit(this, row.typable, row.maxLength);
    spin->setFont(SmallFont());
    spin->setObjectName(QString::fromLatin1(row.name));
    spin->setGeometry(row.left, row.top, row.width, row.height);
    spin->setRange(row.min, row.max);
    spin->setValue(row.value);
    // Traced through the table: SpinEFuel and SpinECargo get a black ground. SpinFighTorps, though
    // typable, gets the palette's Shadow colour, and so do the level boxes, which are not typable.
    SetBoxColours(spin, kYellow,
                  row.typable && row.member != &F::SpinFighTorps
                      ? QColor(Qt::black)
                      : spin->palette().color(QPalette::Shadow));
    this->*row.member = spin;
  }

  // Both count edits start at "0". Each edit is 19 pixels wide from x 92, so it ends at x 111,
  // where its up-down begins.
  for (const auto& count : kCounts) {
    auto* edit = new TCountEdit(this);
    edit->setFont(SmallFont());
    edit->setObjectName(QString::fromLatin1(count.editName));
    edit->setGeometry(92, count.top, 19, 21);
    edit->setText(QStringLiteral("0"));
    SetBoxColours(edit, kYellow, QColor(0x00, 0x80, 0x80));  // the desktop colour
    auto* upDown = new TUpDown(this, edit);
    upDown->setObjectName(QString::fromLatin1(count.upDownName));
    upDown->setGeometry(111, count.top, 12, 21);
    this->*count.edit = edit;
    this->*count.upDown = upDown;
  }

  // kind is both the index into kButtons and the picture kind, so the loop covers exactly the
  // table's three rows.
  for (int kind = 0; kind < 3; ++kind) {
    const auto& row = kButtons[kind];
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(row.name));
    // All three buttons share the row at y 348, placed 32 pixels apart from x 8.
    button->setGeometry(row.left, 348, 25, 25);
    button->setAutoRaise(true);
    button->setIcon(ButtonPicture(kind));
    button->setIconSize(QSize(21, 21));
    button->setCursor(Qt::PointingHandCursor);
    // The shortcut goes through button->click(), so the key runs the same clicked slot that
    // Connect wires for the mouse.
    if (row.key != QKeyCombination()) {
      new QShortcut(QKeySequence(row.key), button, [button] { button->click(); });
    }
    button->setFocusPolicy(Qt::NoFocus);
    this->*row.member = button;
  }

  // Every level box gets its Ctrl shortcut on the window. The shortcut skips a hidden box, so
  // Ctrl+3 does nothing while the beam row is hidden.
  for (const auto& row : kTechBoxes) {
    TSpinEdit* box = this->*row.box;
    new QShortcut(TechBoxKey(row.key), this, [box] {
      if (box->isVisible()) box->setFocus(Qt::ShortcutFocusReason);
    });
    // Only the part boxes are filtered, matching the three boxes that eventFilter handles Enter
    // for.
    if (row.hasInfo) box->installEventFilter(this);
  }

  // Rows that Verinfo shows when the hull has them.
  for (TRow row : {TRow::Beams, TRow::FourthRow, TRow::Launchers, TRow::Ordnance, TRow::Minefield})
    ShowRow(row, false);
  // Chains the edit boxes in the order Tab visits them: beams, fourth row, fuel, cargo, ordnance.
  setTabOrder(EBeams, ETorps);
  setTabOrder(ETorps, SpinEFuel);
  setTabOrder(SpinEFuel, SpinECargo);
  setTabOrder(SpinECargo, SpinFighTorps);
}

void TFFichaBase::Connect() {
  // Binds a box's valueChanged to a handler member function; the handler ignores the signal's
  // value and reads the box itself.
  auto onValue = [this](TSpinEdit* spin, void (TFFichaBase::*handler)()) {
    connect(spin, &QSpinBox::valueChanged, this, [this, handler] { (this->*handler)(); });
  };
  onValue(SpinLevHul, &F::SpinLevHulChange);
  onValue(SpinLevEng, &F::SpinLevEngChange);
  onValue(SpinLevBeam, &F::SpinLevBeamChange);
  onValue(SpinLevTorp, &F::SpinLevTorpChange);
  onValue(SpinFighTorps, &F::SpinFighTorpsChange);
  onValue(SpinEFuel, &F::SpinEFuelChange);
  onValue(SpinECargo, &F::SpinECargoChange);
  // textChanged also fires when the text is set from code; ShowBoxes blocks these edits while it
  // writes, so only the user's changes reach the handlers.
  connect(EBeams, &QLineEdit::textChanged, this, [this] { EBeamsChange(); });
  connect(ETorps, &QLineEdit::textChanged, this, [this] { ETorpsChange(); });
  connect(LEngineName, &TLabel::clicked, this, [this] { LEngineNameClick(); });
  connect(LBeamName, &TLabel::clicked, this, [this] { LBeamNameClick(); });
  connect(LTorpName, &TLabel::clicked, this, [this] { LTorpNameClick(); });
  connect(LFighTorp, &TLabel::clicked, this, [this] { LFighTorpClick(); });
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
  connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
}

// ---------------------------------------------------------------------------------------
// Creation, activation, closing

void TFFichaBase::CreateForRace(int race) {
  // at() rejects a race outside the table. Raza must be set before ShowEmpire, which reads the
  // empire name through it, and FormCreate runs last.
  const TRaceRow& row = kRaceTable.at(static_cast<std::size_t>(race));
  Raza = static_cast<std::uint8_t>(race);
  // Name and title both take the instance name; the title stays so until the sheet is given
  // another.
  setObjectName(QString::fromLatin1(row.instanceName));
  setWindowTitle(QString::fromLatin1(row.instanceName));
  ShowEmpire();
  // The paths are only composed here; BMPOn loads them through ShowPictureOrCaptions.
  FicheroRaza = DirBitmaps + QString::fromLatin1(row.pictureFile);
  FicheroLogo = DirBitmaps + QString::fromLatin1(row.logoFile);
  FormCreate();
}

void TFFichaBase::FormCreate() {
  // Without its background the window keeps its black ground.
  ImagenFondo->Load(DirBitmaps + QStringLiteral("/ZENDRA3BACK.BMP"));
  // The first activation fits the current hull.
  hasFit_ = false;
}

// Return or Enter, with no modifier beyond the keypad's, opens the info window of the filtered
// box's part and is consumed. On the fourth-row box a carrier gets the fighter window instead of
// the torpedo one. Any other key or object goes on to QWidget.
bool TFFichaBase::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Masking out KeypadModifier lets the keypad's Enter count, while Shift+Enter or Ctrl+Enter
    // pass on untouched.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      if (watched == SpinLevEng) {
        ShowPartInfo(TInfoKind::Engine);
      } else if (watched == SpinLevBeam) {
        ShowPartInfo(TInfoKind::Beam);
      } else if (watched == SpinLevTorp) {
        ShowPartInfo(fit_.IsCarrier() ? TInfoKind::Fighter : TInfoKind::Torpedo);
      } else {
        return QWidget::eventFilter(watched, event);
      }
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Every activation of the sheet runs FormActivate before the base class handles the event.
bool TFFichaBase::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(event);
}

// Creation, Cambio and ShowNoDataSet all clear hasFit_, so the first activation after any of them
// builds the fit through NewShip. Later activations only put the sheet's own parts back through
// TakeOwnParts. In both cases Verinfo then sets the rows and the pinned info windows.
void TFFichaBase::FormActivate() {
  if (!DataReady()) return;
  if (!hasFit_) {
    NewShip();
  } else {
    TakeOwnParts();
  }
  Verinfo();
}

// Copies the parts another race's sheet moved, but only while parts are shared, this sheet has a
// fit and data is loaded. The sheet's own moves and moves of other kinds are ignored. VerNave
// redraws the figures; which rows are visible is not changed here.
void TFFichaBase::FollowParts(const TPartsMove& move) {
  if (move.what != TPartsMove::TWhat::Parts || move.race == Raza || !PartsShared() || !hasFit_ ||
      !DataReady())
    return;
  fit_.SetParts(CurrentParts());
  VerNave();
}

// Only with parts unshared, a fit present and data loaded does it hand the fit's parts to
// SelectParts for this sheet's race.
void TFFichaBase::TakeOwnParts() {
  if (!PartsShared() && hasFit_ && DataReady()) SelectParts(fit_.Parts(), Raza);
}

// TakeOwnParts runs first, so with unshared parts the window is shown with this sheet's parts.
// Fighters get no spec table: their window is shown directly when InfoView has one.
void TFFichaBase::ShowPartInfo(TInfoKind kind) {
  if (!DataReady()) return;
  TakeOwnParts();
  switch (kind) {
    case TInfoKind::Engine:
      ShowInfo(kind, *EngSpecs);
      break;
    case TInfoKind::Beam:
      ShowInfo(kind, *BeamSpecs);
      break;
    case TInfoKind::Torpedo:
      ShowInfo(kind, *TorpSpecs);
      break;
    case TInfoKind::Fighter:
      if (TInfoView* fighters = InfoView(kind)) fighters->Show(true);
      break;
  }
}

// Dropping hasFit_ makes IniCarga take CurrentFit instead of carrying the old fit's parts to the
// new hull.
void TFFichaBase::Cambio() {
  hasFit_ = false;  // the fit's parts were records of the data set gone
  NewShip();
  Verinfo();
}

// Puts the sheet back to its design state. The fit is emptied, value labels get their design
// texts, and boxes get their table ranges and start values with their signals blocked. Counts go
// to 0, optional rows are hidden, totals are zeroed and the picture is cleared. FitShown is still
// emitted.
void TFFichaBase::ShowNoDataSet() {
  hasFit_ = false;
  fit_ = TShipFit();
  // Every label of the design back to its design text, but the race's title, which the
  // race window set.
  shown_ = TShown();
  for (const TLabelRow& row : kLabels) {
    if ((row.style & kValue) != 0 && row.member != &F::LImperio) {
      (this->*row.member)->Caption(QString::fromUtf8(row.text));
    }
  }
  Retranslate();
  // ShowSpecials returns early once shown_ is reset, so both special labels are shown again here,
  // holding their design texts.
  LSpecial1->show();
  LSpecial2->show();
  for (const TSpinRow& row : kSpins) {
    TSpinEdit* box = this->*row.member;
    // Blocked while the range and value go back, since a valueChanged here would run a handler on
    // an empty fit.
    const QSignalBlocker quiet(box);
    box->setRange(row.min, row.max);
    box->setValue(row.value);
  }
  for (TCountEdit* edit : {EBeams, ETorps}) {
    const QSignalBlocker quiet(edit);
    edit->SetLimit(TUpDown::kStartMax);
    edit->setText(QStringLiteral("0"));
  }
  UpDownBeams->SetMax(TUpDown::kStartMax);
  UpDownTorps->SetMax(TUpDown::kStartMax);
  for (TRow row : {TRow::Beams, TRow::FourthRow, TRow::Launchers, TRow::Ordnance, TRow::Minefield})
    ShowRow(row, false);
  // The Total fields are zeroed too; otherwise they would keep the last fit's sums.
  TotalMC = TotalDur = TotalTri = TotalMol = TotalMasa = 0;
  ImageNave->SetPicture(QImage());
  VerImagen();  // no hull: the picture's captions
  emit FitShown();
}

void TFFichaBase::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

// Translated in the TRaceTable context, where kRaceTable's empire names are marked; Retranslate
// calls it again on each language change.
void TFFichaBase::ShowEmpire() {
  LImperio->Caption(QCoreApplication::translate(
      "TRaceTable", kRaceTable.at(static_cast<std::size_t>(Raza)).empireName));
}

// Rewrites every language-dependent text: caption labels, tooltips, accessible names, and the
// level-box and button tooltips with their keys as native text. The captions the last redraw chose
// (ordnance, specials, mines) are written last, over the design captions.
void TFFichaBase::Retranslate() {
  ShowEmpire();
  for (const TLabelRow& row : kLabels) {
    TLabel* label = this->*row.member;
    if ((row.style & kValue) == 0) label->Caption(Tr(row.text));
    if (row.hint != nullptr) label->setToolTip(Tr(row.hint));
  }
  for (const TSpinRow& row : kSpins) {
    if (row.accessibleName != nullptr) {
      (this->*row.member)->setAccessibleName(Tr(row.accessibleName));
    }
  }
  for (const auto& count : kCounts) {
    if (count.title != nullptr) (this->*count.edit)->setAccessibleName(Tr(count.title));
  }
  // Runs after the spin boxes' accessible names are set, because each tooltip starts with one,
  // e.g. "Tec Level Motores (Ctrl+2): ..." for the engine box.
  for (const auto& row : kTechBoxes) {
    TSpinEdit* box = this->*row.box;
    const QString key = TechBoxKey(row.key).toString(QKeySequence::NativeText);
    box->setToolTip(
        row.hasInfo
            ? tr("%1 (%2): las flechas, Re Pág, Av Pág, Inicio y Fin cambian el nivel; Intro "
                 "abre su ventana")
                  .arg(box->accessibleName(), key)
            : tr("%1 (%2): las flechas, Re Pág, Av Pág, Inicio y Fin cambian el nivel")
                  .arg(box->accessibleName(), key));
  }
  // The tooltip gets the key in parentheses after the hint, e.g. the Previa hint with Ctrl+PgUp;
  // the accessible name stays the bare hint.
  for (const auto& row : kButtons) {
    QToolButton* button = this->*row.member;
    const QString hint = Tr(row.hint);
    button->setToolTip(row.key == QKeyCombination()
                           ? hint
                           : QStringLiteral("%1 (%2)").arg(
                                 hint, QKeySequence(row.key).toString(QKeySequence::NativeText)));
    button->setAccessibleName(hint);
  }
  // Called last, so captions chosen by the fit replace the design captions just written from
  // kLabels.
  ShowOrdnanceCaptions();
  ShowSpecials();
  ShowMines();
}

// Indexed by shown_.ordnance: with torpedoes, Label7 reads Launchers and LFighTorp reads
// Torpedoes, while the null row leaves both alone. The accessible names of ETorps and
// SpinFighTorps then copy whatever the two labels now read.
void TFFichaBase::ShowOrdnanceCaptions() {
  const auto& captions = kOrdnanceCaptions[static_cast<std::size_t>(shown_.ordnance)];
  if (captions.bays != nullptr) {
    Label7->Caption(Tr(captions.bays));
    LFighTorp->Caption(Tr(captions.ordnance));
    LFighTorp->setToolTip(Tr(captions.hint));
  }
  // shown_.minefield is only set true by VerTorps and cleared by ShowNoDataSet, so the caption
  // stays chosen even while the minefield row is hidden.
  if (shown_.minefield) Label16->Caption(tr("Minfield size"));
  ETorps->setAccessibleName(Label7->text());
  SpinFighTorps->setAccessibleName(LFighTorp->text());
}

// Does nothing until VerNave has chosen the specials; after that each label carries its special's
// text and is hidden when that special is empty.
void TFFichaBase::ShowSpecials() {
  if (!shown_.specials) return;
  const auto& [first, second] = *shown_.specials;
  LSpecial1->Caption(HullSpecialText(first));
  LSpecial1->setVisible(!first.empty());
  LSpecial2->Caption(HullSpecialText(second));
  LSpecial2->setVisible(!second.empty());
}

// mines holds the count that VerMinas last computed; for 12 the caption reads "12 Minas".
void TFFichaBase::ShowMines() {
  if (shown_.mines) LMines->Caption(tr("%1 Minas").arg(*shown_.mines));
}

// Closing is emitted before the close is accepted, so the open-window record drops the sheet while
// it still exists; WA_DeleteOnClose deletes it afterwards.
void TFFichaBase::closeEvent(QCloseEvent* event) {
  emit Closing();
  event->accept();
}

// Keeps the background covering the whole window at any size.
void TFFichaBase::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ImagenFondo->setGeometry(rect());
}

void TFFichaBase::SpeedButton3Click() {
  close();
}

// ---------------------------------------------------------------------------------------
// Reading the catalogues

bool TFFichaBase::DataReady() {
  // The handlers that read the catalogues check this first, so none of them reads one while no
  // data set is loaded.
  return CataloguesAlive();
}

// ---------------------------------------------------------------------------------------
// The hull and its rows

void TFFichaBase::NewShip() {
  // The order matters: IniCarga builds the fit, VerImagen and VerNave show it, and HullChanged
  // then lets the hull table select the new hull.
  if (!DataReady()) return;
  IniCarga();
  VerImagen();
  VerNave();
  emit HullChanged();
}

// Takes a fit built elsewhere as the sheet's own and sets hasFit_, so the next activation keeps it
// rather than building a new one.
void TFFichaBase::ShowFit(const TShipFit& fit) {
  if (!DataReady()) return;
  fit_ = fit;
  hasFit_ = true;
  VerImagen();
  VerNave();
  Verinfo();
  emit HullChanged();
}

// isHidden, unlike isVisible, is false for a sheet not yet shown, so its picture still loads
// unless BMPOn turned it off. A hidden picture, no data or a failed load shows the two captions
// instead, and the && skips the load in the first two cases.
void TFFichaBase::VerImagen() {
  const bool loaded = !ImageNave->isHidden() && DataReady() &&
                      LoadShipPicture(*ImageNave, HullSpecs->GetHullPicture(Raza));
  Label19->setVisible(!loaded);
  Label20->setVisible(!loaded);
}

// Switches all three pictures together: the race picture and logo fall back to their captions
// through ShowPictureOrCaptions, the ship picture through VerImagen.
void TFFichaBase::BMPOn(bool on) {
  ShowPictureOrCaptions(*ImagenRaza, *Label21, *Label22, FicheroRaza, on);
  ShowPictureOrCaptions(*ImagenLogo, *Label23, *Label24, FicheroLogo, on);
  ImageNave->setVisible(on);
  VerImagen();
}

// The figures first, then which rows show and the pinned info windows.
void TFFichaBase::Refresh() {
  VerNave();
  Verinfo();
}

// totals_ is computed once per redraw, before ShowBoxes, and read by VerEngines, VerBeams,
// VerTorps, VerCazas, VerMinerales and VerCoste; recomputations_ counts these redraws.
void TFFichaBase::VerNave() {
  if (!DataReady()) return;
  ++recomputations_;
  totals_ = fit_.Totals();
  ShowBoxes();
  // A fit with a negative hull entry falls back to the name the catalogue gives for the race's
  // hull.
  LShipName->Caption(GameText(fit_.HullEntry() < 0 ? HullSpecs->GetHullName(Raza)
                                                   : HullSpecs->EntryName(fit_.HullEntry())));
  // Each part row is redrawn only when the fit has it; a hidden row keeps its last captions.
  if (fit_.HasBeams()) VerBeams();
  if (fit_.IsTorpedoShip()) VerTorps();
  if (fit_.IsCarrier()) VerCazas();
  const THullFigures& hull = fit_.Hull();
  HM->Caption(Number(hull.part.mc));
  LMasa->Caption(Kt(hull.part.mass));
  LCrew->Caption(Number(hull.crew));
  LFuel->Caption(Kt(hull.tank));
  LCargo->Caption(Kt(hull.hold));
  LFuelCargo->Caption(Kt(totals_.fuelCargo));
  // The specials are kept in shown_ so that Retranslate can write them again in another language;
  // a fit with no hull entry gets a default TSpecials.
  shown_.specials = fit_.HullEntry() < 0
                        ? TSpecials()
                        : SpecialsOfHull(HullSpecs->Entry(fit_.HullEntry()).hullNumber);
  ShowSpecials();
  VerEngines();
  VerMinerales();
  VerCoste();
  emit FitShown();
}

namespace {

// Writes a count into its edit, which takes as many digits as its limit has. An edit being
// typed into that was emptied counts 0 and stays empty until it is left.
void ShowCount(TCountEdit* edit, TUpDown* upDown, std::int64_t limit, std::int64_t count) {
  // The maximum and the limit follow the fit before the text is written.
  upDown->SetMax(static_cast<int>(limit));
  edit->SetLimit(limit);
  // Example: the user clears the focused edit, the count becomes 0, and the text stays empty
  // rather than snapping to "0". With count 3 and text "3" nothing is written, so textChanged does
  // not fire and the cursor is not moved.
  const bool typing = edit->hasFocus() && edit->text().isEmpty() && count == 0;
  const QString text = QString::number(count);
  if (!typing && edit->text() != text) edit->setText(text);
}

// Writes only on a difference, narrowing the value to int.
void ShowValue(TSpinEdit* box, std::int64_t value) {
  if (box->value() != value) box->setValue(static_cast<int>(value));
}

// Changes the maximum only on a difference, again narrowed to int.
void ShowLimit(TSpinEdit* box, std::int64_t limit) {
  if (box->maximum() != limit) box->SetMaxValue(static_cast<int>(limit));
}

}  // namespace

// Each limit is written before its value, because a spin box clamps a value to its current
// maximum. Example: an old maximum of 100 and a new tank of 250 holding 200: with the limit first,
// 200 fits.
void TFFichaBase::ShowBoxes() {
  // The blockers live until the function returns, so no write below reaches a handler.
  const QSignalBlocker quiet[] = {
      QSignalBlocker(SpinLevHul),  QSignalBlocker(SpinLevEng),    QSignalBlocker(SpinLevBeam),
      QSignalBlocker(SpinLevTorp), QSignalBlocker(SpinFighTorps), QSignalBlocker(SpinEFuel),
      QSignalBlocker(SpinECargo),  QSignalBlocker(EBeams),        QSignalBlocker(ETorps)};
  const TFitLoad& load = fit_.Load();
  const TFitParts& parts = fit_.Parts();
  ShowLimit(SpinEFuel, fit_.Tank());
  ShowValue(SpinEFuel, load.fuel);
  ShowLimit(SpinECargo, fit_.Hold());
  ShowValue(SpinECargo, load.cargo);
  // The ordnance box is bounded by the hold, the same limit as the cargo box.
  ShowLimit(SpinFighTorps, fit_.Hold());
  ShowValue(SpinFighTorps, load.ordnance);
  ShowCount(EBeams, UpDownBeams, fit_.MaxBeams(), load.beams);
  ShowCount(ETorps, UpDownTorps, fit_.MaxLaunchers(), load.launchersOrBays);
  // The tech-level boxes show the levels of the hull and parts fitted (clamped to their
  // ranges).
  ShowValue(SpinLevHul, fit_.Hull().techLevel);
  // Each part's box shows the kTechLevel field of the part record fitted.
  ShowValue(SpinLevEng, EngSpecs->FieldAt(parts.engine, kTechLevel));
  ShowValue(SpinLevBeam, BeamSpecs->FieldAt(parts.beam, kTechLevel));
  ShowValue(SpinLevTorp, TorpSpecs->FieldAt(parts.torpedo, kTechLevel));
}

namespace {

// Redraws a part's info window only when it is pinned; unpinned or absent windows are left alone.
void ShowInfoIfPinned(const TComponentSpecs& specs, TInfoKind kind) {
  TInfoView* view = InfoView(kind);
  if (view != nullptr && view->Pinned()) ShowInfo(kind, specs, false);
}

}  // namespace

// Pinned windows of parts the fit lacks are hidden first. Pinned windows of the parts it has are
// then redrawn with the current parts, and last each optional row is shown or hidden.
void TFFichaBase::Verinfo() {
  if (!DataReady()) return;
  auto hidePinned = [](TInfoKind kind) {
    TInfoView* view = InfoView(kind);
    if (view != nullptr && view->Pinned()) view->Hide();
  };
  if (!fit_.HasBeams()) hidePinned(TInfoKind::Beam);
  if (!fit_.IsTorpedoShip()) hidePinned(TInfoKind::Torpedo);
  if (!fit_.IsCarrier()) hidePinned(TInfoKind::Fighter);
  // The pinned windows of the parts this fit shows, with the current parts.
  ShowInfoIfPinned(*EngSpecs, TInfoKind::Engine);
  if (fit_.HasBeams()) ShowInfoIfPinned(*BeamSpecs, TInfoKind::Beam);
  if (fit_.IsTorpedoShip()) ShowInfoIfPinned(*TorpSpecs, TInfoKind::Torpedo);
  if (fit_.IsCarrier()) {
    TInfoView* fighters = InfoView(TInfoKind::Fighter);
    if (fighters != nullptr && fighters->Pinned()) fighters->Show(false);
  }
  // Each control is shown or hidden once, so a box that keeps its place keeps the focus.
  ShowRow(TRow::Beams, fit_.HasBeams());
  // The fourth row shows for a torpedo ship or a carrier, but its launcher controls only for a
  // torpedo ship: a carrier shows the bay count and cost with no up-down or tech box.
  ShowRow(TRow::FourthRow, fit_.IsTorpedoShip() || fit_.IsCarrier());
  ShowRow(TRow::Launchers, fit_.IsTorpedoShip());
  ShowRow(TRow::Ordnance, fit_.ShowsOrdnance());
  ShowRow(TRow::Minefield, fit_.ShowsMinefield());
}

// Every control of a row, so ShowRow switches them as one; no control is listed under two rows.
std::vector<QWidget*> TFFichaBase::RowWidgets(TRow row) const {
  switch (row) {
    case TRow::Beams:
      return {Label4, UpDownBeams, EBeams, BM, SpinLevBeam, LBeamName};
    case TRow::FourthRow:  // a carrier's bays show here too
      return {Label7, ETorps, TM};
    case TRow::Launchers:
      return {UpDownTorps, SpinLevTorp, LTorpName};
    case TRow::Ordnance:
      return {LFighTorp, SpinFighTorps, Label18, LMCX};
    case TRow::Minefield:
      return {Label16, LMines, LMS};
  }
  return {};
}

void TFFichaBase::ShowRow(TRow row, bool visible) const {
  for (QWidget* widget : RowWidgets(row)) widget->setVisible(visible);
}

void TFFichaBase::SpeedButton1Click() {
  HullStep(+1);
}

void TFFichaBase::SpeedButton2Click() {
  HullStep(-1);
}

// StepHull is given the race and +1 or -1; NewShip then rebuilds the fit from the race's current
// hull, and Verinfo sets the rows.
void TFFichaBase::HullStep(int direction) {
  if (!DataReady()) return;
  StepHull(Raza, direction);
  NewShip();
  Verinfo();
}

// The level reached by typing or stepping goes to JumpHullLevel. The rebuilt fit then writes the
// reached hull's level back into the box, under ShowBoxes' blockers.
void TFFichaBase::SpinLevHulChange() {
  if (!DataReady()) return;
  JumpHullLevel(Raza, SpinLevHul->value());
  NewShip();
  Verinfo();
}

// Called by the hull table with a catalogue entry; when SelectHull fails, the fit is left as it
// was.
void TFFichaBase::ChooseHull(int entry) {
  if (!DataReady() || !SelectHull(Raza, entry)) return;
  NewShip();
  Verinfo();
}

// ---------------------------------------------------------------------------------------
// The loadout

void TFFichaBase::IniCarga() {
  // Unshared, the sheet's own parts go on to the new hull.
  fit_ = hasFit_ && !PartsShared() ? TShipFit(Raza, HullSpecs->CurrentHull(Raza), fit_.Parts())
                                   : CurrentFit(Raza);
  // Set only after the fit is built, so the condition above saw the previous state.
  hasFit_ = true;
}

void TFFichaBase::SpinLevEngChange() {
  ComponentLevelChange(TPartKind::Engine, SpinLevEng);
}
void TFFichaBase::SpinLevBeamChange() {
  ComponentLevelChange(TPartKind::Beam, SpinLevBeam);
}
void TFFichaBase::SpinLevTorpChange() {
  ComponentLevelChange(TPartKind::Torpedo, SpinLevTorp);
}

void TFFichaBase::ComponentLevelChange(TPartKind kind, const TSpinEdit* box) {
  if (!DataReady()) return;
  // A step of one level moves one record towards it; a key that jumps further goes to the
  // level's first record. The refresh shows the level of the record reached.
  TakeOwnParts();
  // Clamped to the box's range, this reproduces what the box showed before the key, so the
  // difference measures the key alone and not a part level outside the range.
  const std::int64_t shown = std::clamp<std::int64_t>(CurrentLevel(kind), box->minimum(),
                                                      box->maximum());  // as the box showed it
  // Example: the box showed 3. A step to 4 gives |4-3| = 1 and moves one record; Page Up to 8
  // gives 5 and jumps.
  if (std::abs(box->value() - shown) > 1) {
    JumpPartLevel(kind, box->value(), Raza);
  } else {
    StepPartTowards(kind, box->value(), Raza);
  }
  // The fit takes the newly current parts; Refresh then shows the level of the record actually
  // reached.
  fit_.SetParts(CurrentParts());
  Refresh();
}

void TFFichaBase::EBeamsChange() {
  Edit(&TShipFit::SetBeams, EBeams->Count());
}
void TFFichaBase::ETorpsChange() {
  Edit(&TShipFit::SetLaunchers, ETorps->Count());
}
void TFFichaBase::SpinEFuelChange() {
  Edit(&TShipFit::SetFuel, SpinEFuel->value());
}
void TFFichaBase::SpinFighTorpsChange() {
  Edit(&TShipFit::SetOrdnance, SpinFighTorps->value());
}
void TFFichaBase::SpinECargoChange() {
  Edit(&TShipFit::SetCargo, SpinECargo->value());
}

// Every box handler funnels through here: one setter of the fit, then one Refresh. Typing 40 in
// SpinEFuel calls SetFuel(40).
void TFFichaBase::Edit(void (TShipFit::*edit)(std::int64_t), std::int64_t value) {
  if (!DataReady()) return;
  (fit_.*edit)(value);
  Refresh();
}

// Called on every redraw: the engine row has no visibility switch, unlike beams and ordnance.
void TFFichaBase::VerEngines() {
  EM->Caption(Number(totals_.engineCost));
  LEngineName->Caption(GameText(EngSpecs->NameAt(fit_.Parts().engine)));
  LE->Caption(Number(fit_.Hull().engines));
}

void TFFichaBase::VerBeams() {
  BM->Caption(Number(totals_.beamCost));
  LBeamName->Caption(GameText(BeamSpecs->NameAt(fit_.Parts().beam)));
}

// Marks shown_ so Retranslate keeps the torpedo and minefield captions; the mines are recomputed
// with every torpedo redraw.
void TFFichaBase::VerTorps() {
  shown_.ordnance = TOrdnance::Torpedoes;
  shown_.minefield = true;
  ShowOrdnanceCaptions();
  TM->Caption(Number(totals_.launcherCost));
  LTorpName->Caption(GameText(TorpSpecs->NameAt(fit_.Parts().torpedo)));
  VerMinas();
}

// Switches the captions to fighters, leaving shown_.minefield as it was.
void TFFichaBase::VerCazas() {
  shown_.ordnance = TOrdnance::Fighters;
  ShowOrdnanceCaptions();
  TM->Caption(Number(totals_.launcherCost));  // bays are no launchers: they cost nothing
}

// The count is kept in shown_ for retranslation; the radius is written directly, with only its
// unit appended.
void TFFichaBase::VerMinas() {
  const TMinefield field = fit_.Mines();
  shown_.mines = field.mines;
  ShowMines();
  LMS->Caption(Number(field.radius) + QStringLiteral(" LY"));
}

// The sums go into the sheet's Total fields as well as onto the labels.
void TFFichaBase::VerMinerales() {
  const TResources& total = totals_.total;
  TotalMasa = total.mass;
  TotalDur = total.duranium;
  TotalTri = total.tritanium;
  TotalMol = total.molybdenum;
  LTotalM->Caption(Kt(TotalMasa));
  LDu->Caption(Kt(TotalDur));
  LTri->Caption(Kt(TotalTri));
  LMo->Caption(Kt(TotalMol));
}

// LMCX shows the ordnance cost alone, apart from the total MC.
void TFFichaBase::VerCoste() {
  TotalMC = totals_.total.mc;
  LTotalMega->Caption(Number(TotalMC));
  LMCX->Caption(Number(totals_.ordnanceCost));
}

// ---------------------------------------------------------------------------------------
// Info windows

void TFFichaBase::LEngineNameClick() {
  ShowPartInfo(TInfoKind::Engine);
}

void TFFichaBase::LBeamNameClick() {
  ShowPartInfo(TInfoKind::Beam);
}

void TFFichaBase::LTorpNameClick() {
  ShowPartInfo(TInfoKind::Torpedo);
}

// For a carrier the caption opens the fighter window, otherwise the torpedo window, as Enter on
// the fourth-row box does.
void TFFichaBase::LFighTorpClick() {
  ShowPartInfo(fit_.IsCarrier() ? TInfoKind::Fighter : TInfoKind::Torpedo);
}
