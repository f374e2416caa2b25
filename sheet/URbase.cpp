// The ship sheet. The handlers of the boxes, the hull steps, activation and Cambio end in
// a full recomputation (VerNave, then Verinfo); the name clicks only show an info window
// and the close button only closes. A write from code to one of the sheet's own boxes
// raises that box's handler at once, nested. A box raises its handler only when its value
// changes (SetText and the spin boxes compare), and what ends each nesting is:
// - Tech-level boxes: written only through ShowLevel, which marks the write; their
//   handlers see the mark and return, so a write-back never starts a search or a move.
// - FormCreate: its SpinLevHul write is not marked. Its handler runs one hull search,
//   bounded by one round of the race's hulls, and writes the box back marked. Its count
//   and ordnance writes nest as below.
// - Beam count: VerBeams cuts it to the hull's mounts; the nested VerNave finds it within
//   them and writes nothing.
// - Launcher count: a hull with fighter bays is a carrier. VerCazas writes the bays into
//   the count and VerTorps does not run, so nothing cuts it back to the launchers (the
//   two would write each other without end); the nested VerNave finds the same text. On
//   other hulls VerTorps cuts it to the launchers once, as VerBeams does.
// - Ordnance and cargo: HoldChange sets the other box only when the two overflow the hold,
//   to exactly what is left; the nested handler finds them fitting and writes nothing.
//   VerTorps brings the ordnance into its range or to 0; the nested pass finds it there.
// - Fuel: its handler writes nothing.
// - IniCarga (from NewShip), the hull steps' write of an emptied count and a design set on
//   the sheet (SetDesign, after Cambio): each box is written once, its handler nests as
//   above, and the operation recomputes once more at the end.
// - ShowNoDataSet writes while no data set is loaded: every handler returns at once.
// Every nested handler recomputes from the boxes alone and every outer operation ends with
// its own recomputation, so the end state does not depend on the nesting.

#include "URbase.h"

#include <QCloseEvent>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>
#include <array>
#include <utility>

#include "Generica.h"
#include "UHullTable.h"
#include "URaceTable.h"
#include "URaceWindows.h"
#include "USheetActions.h"
#include "catalogues/UCatalogues.h"
#include "catalogues/UFieldCodes.h"
#include "widgets/UDisplayText.h"

namespace {

const QColor kAqua(0x00, 0xFF, 0xFF);
const QColor kLime(0x00, 0xFF, 0x00);
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);

const QFont& SmallFont() {
  static const QFont font = [] {
    QFont small(kDesignFont);
    small.setPixelSize(11);
    return small;
  }();
  return font;
}

QString Number(std::int64_t value) {
  return QString::number(value);
}
QString Kt(std::int64_t value) {
  return QString::number(value) + QStringLiteral(" Kt");
}

enum TLabelStyle : unsigned { kPlain = 0, kSmall = 1, kOpaque = 2, kHand = 4 };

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

struct TSpinRow {
  TSpinEdit* TFFichaBase::*member;
  const char* name;
  int left, top, width, height;
  int min, max, value;
  bool typable;
  int maxLength;
  bool selectOnEntry;          // whether Tab into the box selects its text
  const char* accessibleName;  // the title of the box's row
};

using F = TFFichaBase;
constexpr TJustify L = TJustify::Left;
constexpr TJustify R = TJustify::Right;

// Every label of the sheet: place, design text, colour and style.
const TLabelRow kLabels[] = {
    {&F::LShipName, "LShipName", 8, 8, 71, 16, "LShipName", &kAqua, L, kPlain, nullptr},
    {&F::LImperio, "LImperio", 520, 8, 52, 16, "LImperio", &kAqua, R, kPlain, nullptr},
    {&F::Label19, "Label19", 75, 94, 35, 13, "Imagen", &kSilver, L, kSmall, nullptr},
    {&F::Label20, "Label20", 59, 110, 64, 13, "No disponible", &kSilver, L, kSmall, nullptr},
    {&F::Label21, "Label21", 502, 87, 35, 13, "Imagen", &kSilver, L, kSmall, nullptr},
    {&F::Label22, "Label22", 486, 103, 66, 13, "No Disponible", &kSilver, L, kSmall, nullptr},
    {&F::Label23, "Label23", 502, 171, 35, 13, "Imagen", &kSilver, L, kSmall, nullptr},
    {&F::Label24, "Label24", 486, 187, 64, 13, "No disponible", &kSilver, L, kSmall, nullptr},
    {&F::LTota, "LTota", 35, 183, 30, 16, "MCs:", &kWhite, R, kPlain, nullptr},
    {&F::LTotalMega, "LTotalMega", 72, 184, 29, 16, "TMC", &kLime, R, kPlain, nullptr},
    {&F::Label11, "Label11", 200, 35, 34, 16, "Masa", &kWhite, L, kPlain, nullptr},
    {&F::LMasa, "LMasa", 244, 35, 41, 16, "LMasa", &kLime, R, kPlain, nullptr},
    {&F::Label14, "Label14", 308, 36, 54, 16, "Dotación", &kWhite, L, kPlain, nullptr},
    {&F::LCrew, "LCrew", 366, 36, 37, 16, "LCrew", &kLime, L, kPlain, nullptr},
    {&F::Label17, "Label17", 200, 63, 26, 16, "Fuel", &kWhite, L, kPlain, nullptr},
    {&F::LFuel, "LFuel", 252, 63, 33, 16, "LFuel", &kLime, R, kPlain, nullptr},
    {&F::Label13, "Label13", 365, 65, 73, 16, "Fuel+Cargo:", &kWhite, L, kPlain, nullptr},
    {&F::Label12, "Label12", 200, 91, 37, 16, "Carga", &kWhite, L, kPlain, nullptr},
    {&F::LCargo, "LCargo", 240, 91, 44, 16, "LCargo", &kLime, R, kPlain, nullptr},
    {&F::LFuelCargo, "LFuelCargo", 365, 90, 70, 16, "LFuelCargo", &kLime, R, kOpaque, nullptr},
    {&F::Label25, "Label25", 198, 117, 68, 16, "Masa Total", &kWhite, L, kOpaque, nullptr},
    {&F::LTotalM, "LTotalM", 302, 117, 49, 16, "LTotalM", &kLime, R, kPlain, nullptr},
    {&F::Label15, "Label15", 200, 144, 120, 16, "Misiones Especials:", &kWhite, L, kPlain, nullptr},
    {&F::LSpecial1, "LSpecial1", 200, 165, 17, 16, "ls1", &kYellow, L, kPlain, nullptr},
    {&F::LSpecial2, "LSpecial2", 200, 185, 17, 16, "ls2", &kYellow, L, kPlain, nullptr},
    {&F::Label1, "Label1", 136, 208, 20, 16, "MC", &kWhite, L, kPlain, nullptr},
    {&F::Label6, "Label6", 168, 208, 60, 16, "Tec Level", &kWhite, L, kPlain, nullptr},
    {&F::Label2, "Label2", 8, 228, 39, 16, "Casco", &kWhite, L, kPlain, nullptr},
    {&F::HM, "HM", 136, 231, 21, 16, "HM", &kLime, R, kPlain, nullptr},
    {&F::Label3, "Label3", 8, 256, 49, 16, "Motores", &kWhite, L, kPlain, nullptr},
    {&F::LE, "LE", 92, 256, 16, 16, "LE", &kLime, R, kPlain, nullptr},
    {&F::EM, "EM", 136, 256, 20, 16, "EM", &kLime, R, kPlain, nullptr},
    {&F::LEngineName, "LEngineName", 216, 256, 86, 16, "LEngineName", &kYellow, L, kHand,
     "Info Motores"},
    {&F::Label4, "Label4", 8, 284, 54, 16, "Cañones", &kWhite, L, kPlain, nullptr},
    {&F::BM, "BM", 136, 284, 20, 16, "BM", &kLime, R, kPlain, nullptr},
    {&F::LBeamName, "LBeamName", 216, 287, 80, 16, "LBeamName", &kYellow, L, kHand, "Info Cañones"},
    {&F::Label7, "Label7", 8, 312, 60, 16, "Hangares", &kWhite, L, kPlain, nullptr},
    {&F::TM, "TM", 136, 315, 20, 16, "TM", &kLime, R, kPlain, nullptr},
    {&F::LTorpName, "LTorpName", 216, 315, 73, 16, "LTorpName", &kYellow, L, kHand, "Info Tubos"},
    {&F::LFighTorp, "LFighTorp", 328, 180, 60, 16, "Torpedos", &kWhite, L, kHand, ""},
    {&F::LMCX, "LMCX", 384, 200, 35, 16, "LMCX", &kRed, R, kPlain, nullptr},
    {&F::Label18, "Label18", 424, 200, 20, 16, "MC", &kWhite, L, kPlain, nullptr},
    {&F::Label16, "Label16", 328, 227, 102, 16, "Campo de minas", &kWhite, L, kPlain, nullptr},
    {&F::LMines, "LMines", 386, 244, 43, 16, "LMines", &kYellow, R, kPlain, nullptr},
    {&F::LMS, "LMS", 402, 264, 27, 16, "LMS", &kYellow, R, kPlain, nullptr},
    {&F::Label5, "Label5", 447, 255, 59, 16, "Minerales", &kWhite, L, kPlain, nullptr},
    {&F::Label8, "Label8", 447, 276, 57, 16, "Duranium", &kYellow, L, kPlain, nullptr},
    {&F::LDu, "LDu", 549, 273, 17, 16, "LD", &kLime, R, kPlain, nullptr},
    {&F::Label9, "Label9", 447, 297, 55, 16, "Tritanium", &kYellow, L, kPlain, nullptr},
    {&F::LTri, "LTri", 549, 294, 16, 16, "LT", &kLime, R, kPlain, nullptr},
    {&F::Label10, "Label10", 444, 315, 84, 16, " Molybdenium", &kYellow, L, kPlain, nullptr},
    {&F::LMo, "LMo", 548, 315, 18, 16, "LM", &kLime, R, kPlain, nullptr},
};

// Every spin box: place, range, start value, whether it can be typed into.
const TSpinRow kSpins[] = {
    {&F::SpinEFuel, "SpinEFuel", 304, 59, 51, 22, 0, 0, 0, true, 4, false, "Fuel"},
    {&F::SpinECargo, "SpinECargo", 304, 88, 51, 22, 0, 0, 0, true, 32767, false, "Carga"},
    {&F::SpinLevHul, "SpinLevHul", 168, 228, 41, 22, 1, 10, 1, false, 2, true, "Tec Level Casco"},
    {&F::SpinLevEng, "SpinLevEng", 168, 256, 41, 22, 1, 10, 1, false, 2, false,
     "Tec Level Motores"},
    {&F::SpinLevBeam, "SpinLevBeam", 168, 284, 41, 22, 0, 10, 1, false, 2, true,
     "Tec Level Cañones"},
    {&F::SpinLevTorp, "SpinLevTorp", 168, 312, 41, 22, 1, 10, 1, false, 2, true,
     "Tec Level Launchers"},
    {&F::SpinFighTorps, "SpinFighTorps", 334, 200, 49, 22, 0, 0, 0, true, 3, true, "Torpedos"},
};

// The buttons' pictures: an arrowhead (blue) or a check mark (red) on a clear ground.
QIcon ButtonPicture(int kind) {
  QPixmap picture(21, 21);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  if (kind == 0) {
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
  QPalette palette = box->palette();
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Base, ground);
  box->setPalette(palette);
}

}  // namespace

TFFichaBase::TFFichaBase(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("FFichaBase"));
  setWindowTitle(QStringLiteral("FFichaBase"));
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_QuitOnClose, false);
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
  CreateControls();
  Connect();
  AddSheetActions(this);
}

void TFFichaBase::CreateControls() {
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
  for (const auto& image : images) {
    auto* control = new TImage(this, false);
    control->setObjectName(QString::fromLatin1(image.name));
    control->setGeometry(image.place);
    this->*image.member = control;
  }

  for (const TLabelRow& row : kLabels) {
    auto* label = new TLabel(this, row.justify);
    label->setObjectName(QString::fromLatin1(row.name));
    if ((row.style & kSmall) != 0) label->setFont(SmallFont());
    label->SetColours(*row.colour, (row.style & kOpaque) != 0 ? QColor(Qt::black) : QColor());
    if ((row.style & kHand) != 0) label->setCursor(Qt::PointingHandCursor);
    if (row.hint != nullptr) label->setToolTip(QString::fromUtf8(row.hint));
    label->Place(row.left, row.top, row.width, row.height);
    label->Caption(QString::fromUtf8(row.text));
    this->*row.member = label;
  }

  for (const TSpinRow& row : kSpins) {
    auto* spin = new TSpinEdit(this, row.typable, row.maxLength, row.selectOnEntry);
    spin->setFont(SmallFont());
    spin->setObjectName(QString::fromLatin1(row.name));
    spin->setGeometry(row.left, row.top, row.width, row.height);
    spin->setRange(row.min, row.max);
    spin->setValue(row.value);
    spin->setAccessibleName(QString::fromUtf8(row.accessibleName));
    SetBoxColours(spin, kYellow,
                  row.typable && row.member != &F::SpinFighTorps
                      ? QColor(Qt::black)
                      : spin->palette().color(QPalette::Shadow));
    this->*row.member = spin;
  }

  const struct {
    TCountEdit* TFFichaBase::*edit;
    TUpDown* TFFichaBase::*upDown;
    const char* editName;
    const char* upDownName;
    int top;
    const char* title;
  } counts[] = {{&F::EBeams, &F::UpDownBeams, "EBeams", "UpDownBeams", 280, "Cañones"},
                {&F::ETorps, &F::UpDownTorps, "ETorps", "UpDownTorps", 311, "Hangares"}};
  for (const auto& count : counts) {
    auto* edit = new TCountEdit(this);
    edit->setFont(SmallFont());
    edit->setObjectName(QString::fromLatin1(count.editName));
    edit->setGeometry(92, count.top, 19, 21);
    edit->setText(QStringLiteral("0"));
    edit->setAccessibleName(QString::fromUtf8(count.title));
    SetBoxColours(edit, kYellow, QColor(0x00, 0x80, 0x80));  // the desktop colour
    auto* upDown = new TUpDown(this, edit);
    upDown->setObjectName(QString::fromLatin1(count.upDownName));
    upDown->setGeometry(111, count.top, 12, 21);
    this->*count.edit = edit;
    this->*count.upDown = upDown;
  }

  const struct {
    QToolButton* TFFichaBase::*member;
    const char* name;
    int left;
    const char* hint;
  } buttons[] = {{&F::SpeedButton2, "SpeedButton2", 8, "Previa"},
                 {&F::SpeedButton3, "SpeedButton3", 40, "Cerrar"},
                 {&F::SpeedButton1, "SpeedButton1", 72, "Siguiente"}};
  for (int kind = 0; kind < 3; ++kind) {
    const auto& row = buttons[kind];
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(row.name));
    button->setGeometry(row.left, 348, 25, 25);
    button->setAutoRaise(true);
    button->setIcon(ButtonPicture(kind));
    button->setIconSize(QSize(21, 21));
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(QString::fromLatin1(row.hint));
    button->setAccessibleName(QString::fromLatin1(row.hint));
    button->setFocusPolicy(Qt::NoFocus);
    this->*row.member = button;
  }

  // Rows that Verinfo shows when the hull has them.
  for (TRow row : {TRow::Beams, TRow::Launchers, TRow::Ordnance}) ShowRow(row, false);
  setTabOrder(EBeams, ETorps);
  setTabOrder(ETorps, SpinEFuel);
  setTabOrder(SpinEFuel, SpinECargo);
  setTabOrder(SpinECargo, SpinFighTorps);
}

void TFFichaBase::Connect() {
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
  const TRaceRow& row = kRaceTable.at(static_cast<std::size_t>(race));
  Raza = static_cast<std::uint8_t>(race);
  setObjectName(QString::fromLatin1(row.instanceName));
  setWindowTitle(QString::fromLatin1(row.instanceName));
  LImperio->Caption(QString::fromUtf8(row.empireName));
  FicheroRaza = DirBitmaps + QString::fromLatin1(row.pictureFile);
  FicheroLogo = DirBitmaps + QString::fromLatin1(row.logoFile);
  FormCreate();
}

void TFFichaBase::FormCreate() {
  // Without its background the window keeps its black ground.
  ImagenFondo->Load(DirBitmaps + QStringLiteral("/ZENDRA3BACK.BMP"));
  SpinLevHul->setValue(1);
  if (!DataReady()) return;
  FollowComponents();
  SetText(EBeams, QStringLiteral("0"));
  SpinFighTorps->setValue(0);
  SetText(ETorps, QStringLiteral("0"));
}

bool TFFichaBase::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(event);
}

void TFFichaBase::FormActivate() {
  FollowComponents();
  NewShip();
  Verinfo();
  if (afterActivation_) std::exchange(afterActivation_, nullptr)();
}

void TFFichaBase::Cambio() {
  FollowComponents();
  NewShip();
  Verinfo();
}

void TFFichaBase::ShowNoDataSet() {
  // Every label of the design back to its design text, but the race's title, which the
  // race window set.
  for (const TLabelRow& row : kLabels) {
    if (row.member == &F::LImperio) continue;
    TLabel* label = this->*row.member;
    label->Caption(QString::fromUtf8(row.text));
    if (row.hint != nullptr) label->setToolTip(QString::fromUtf8(row.hint));
  }
  LSpecial1->show();
  LSpecial2->show();
  // The boxes' writes raise their handlers, which find no data set and read nothing.
  for (const TSpinRow& row : kSpins) {
    TSpinEdit* box = this->*row.member;
    box->setRange(row.min, row.max);
    box->setValue(row.value);
    box->setAccessibleName(QString::fromUtf8(row.accessibleName));
  }
  SetText(EBeams, QStringLiteral("0"));
  SetText(ETorps, QStringLiteral("0"));
  ETorps->setAccessibleName(Label7->text());
  UpDownBeams->SetMax(TUpDown::kStartMax);
  UpDownTorps->SetMax(TUpDown::kStartMax);
  for (TRow row : {TRow::Beams, TRow::Launchers, TRow::Ordnance}) ShowRow(row, false);
  TotalMC = TotalDur = TotalTri = TotalMol = TotalMasa = 0;
  ImageNave->SetPicture(QImage());
  VerImagen();  // no hull: the picture's captions
}

void TFFichaBase::FollowComponents() {
  if (!DataReady()) return;
  ShowLevel(SpinLevEng, EngSpecs->GetField(kTechLevel));
  ShowLevel(SpinLevBeam, BeamSpecs->GetField(kTechLevel));
  ShowLevel(SpinLevTorp, TorpSpecs->GetField(kTechLevel));
}

void TFFichaBase::ShowLevel(TSpinEdit* box, std::int64_t level) {
  const bool outer = std::exchange(showingLevel_, true);
  box->setValue(static_cast<int>(level));  // a level outside the box's range shows clamped
  showingLevel_ = outer;
}

void TFFichaBase::closeEvent(QCloseEvent* event) {
  if (RaceWindow(Raza) == this) SetRaceWindow(Raza, nullptr);
  event->accept();
}

void TFFichaBase::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ImagenFondo->setGeometry(rect());
}

void TFFichaBase::SpeedButton3Click() {
  close();
}

// ---------------------------------------------------------------------------------------
// Reading the catalogues and the boxes

bool TFFichaBase::DataReady() {
  return CataloguesAlive();
}

std::int64_t TFFichaBase::Code(int code) const {
  return HullSpecs->GetHullField(Raza, code);
}

std::int64_t TFFichaBase::CountOf(const QLineEdit* edit, bool* isNumber) {
  bool ok = false;
  const qlonglong value = edit->text().toLongLong(&ok);
  if (isNumber != nullptr) *isNumber = ok;
  return ok ? value : 0;  // an empty count counts as 0
}

void TFFichaBase::SetText(QLineEdit* edit, const QString& text) {
  if (edit->text() != text) edit->setText(text);
}

void TFFichaBase::Recount() {
  loadout_ = Loadout();
  totals_ = ComputeTotals(loadout_);
}

THullFigures TFFichaBase::HullFigures() const {
  THullFigures hull;
  hull.part = {Code(kCost), Code(kTritanium), Code(kDuranium), Code(kMolybdenum), Code(kMass)};
  hull.engines = Code(kEngines);
  hull.beamMounts = Code(kBeamMounts);
  hull.launchers = Code(kTorpLaunchers);
  hull.fighterBays = Code(kFighterBays);
  return hull;
}

TLoadout TFFichaBase::Loadout() const {
  ++loadoutsGathered_;
  TLoadout loadout;
  loadout.hull = HullFigures();
  auto part = [](const TComponentSpecs& specs, std::int64_t cost, bool hasMass) {
    return TResources{cost, specs.GetField(kTritanium), specs.GetField(kDuranium),
                      specs.GetField(kMolybdenum), hasMass ? specs.GetField(kMass) : 0};
  };
  loadout.engine = part(*EngSpecs, EngSpecs->GetField(kCost), false);
  loadout.beam = part(*BeamSpecs, BeamSpecs->GetField(kCost), true);
  loadout.torpedo.launcher = part(*TorpSpecs, TorpSpecs->GetField(kLauncherCost), true);
  loadout.torpedo.torpedoCost = TorpSpecs->GetField(kCost);
  loadout.torpedo.techLevel = TorpSpecs->GetField(kTechLevel);
  loadout.beams = CountOf(EBeams);
  // On a carrier the count box shows the bays, which are no launchers.
  loadout.launchers = CountsLaunchers(loadout.hull) ? CountOf(ETorps) : 0;
  loadout.ordnance = SpinFighTorps->value();
  loadout.fuel = SpinEFuel->value();
  loadout.cargo = SpinECargo->value();
  loadout.race = Raza;
  return loadout;
}

// ---------------------------------------------------------------------------------------
// The hull and its rows

void TFFichaBase::NewShip() {
  if (!DataReady()) return;
  IniCarga();
  VerImagen();
  VerNave();
  // The race's hull table follows the hull shown.
  if (THullTableWindow* table = HullTableOf(this)) table->SelectSheetHull();
}

void TFFichaBase::VerImagen() {
  FichaImagen(this);
}

void TFFichaBase::BMPOn(bool on) {
  FichaBMPOn(this, on);
}

void TFFichaBase::VerNave() {
  if (!DataReady()) return;
  ++recomputations_;
  Recount();
  LShipName->Caption(GameText(HullSpecs->GetHullName(Raza)));
  if (Code(kBeamMounts) > 0) {
    UpDownBeams->SetMax(static_cast<int>(Code(kBeamMounts)));
    VerBeams();
  }
  if (CountsLaunchers(loadout_.hull)) {
    UpDownTorps->SetMax(static_cast<int>(Code(kTorpLaunchers)));
    VerTorps();
  }
  if (IsCarrier(loadout_.hull)) VerCazas();
  if (Code(kTechLevel) != SpinLevHul->value()) ShowLevel(SpinLevHul, Code(kTechLevel));
  HM->Caption(Number(Code(kCost)));
  LMasa->Caption(Kt(Code(kMass)));
  LCrew->Caption(Number(Code(kCrew)));
  LFuel->Caption(Kt(Code(kFuel)));
  LCargo->Caption(Kt(Code(kCargo)));
  LFuelCargo->Caption(Kt(totals_.fuelCargo));
  const TSpecials specials = HullSpecs->GetSpecials(Raza);
  LSpecial1->Caption(GameText(specials.first));
  LSpecial1->setVisible(!specials.first.empty());
  LSpecial2->Caption(GameText(specials.second));
  LSpecial2->setVisible(!specials.second.empty());
  VerEngines();
  VerMinerales();
  VerCoste();
}

void TFFichaBase::Verinfo() {
  if (!DataReady()) return;
  const THullFigures hull = HullFigures();
  const bool beams = hull.beamMounts > 0;
  // A carrier shows its bays in the fourth row, never the launchers it may have besides.
  const bool launchers = CountsLaunchers(hull);
  const bool bays = IsCarrier(hull);
  auto hidePinned = [](TInfoKind kind) {
    TInfoView* view = InfoView(kind);
    if (view != nullptr && view->Pinned()) view->Hide();
  };
  if (!beams) hidePinned(TInfoKind::Beam);
  ShowRow(TRow::Beams, beams);
  if (!launchers) hidePinned(TInfoKind::Torpedo);
  ShowRow(TRow::Launchers, launchers);
  ShowRow(TRow::Ordnance, launchers && CountOf(ETorps) > 0);
  if (bays) ShowRow(TRow::Bays, true);
  if (!bays) hidePinned(TInfoKind::Fighter);
}

std::vector<QWidget*> TFFichaBase::RowWidgets(TRow row) const {
  switch (row) {
    case TRow::Beams:
      return {Label4, UpDownBeams, EBeams, BM, SpinLevBeam, LBeamName};
    case TRow::Launchers:
      return {Label7, ETorps, UpDownTorps, TM, SpinLevTorp, LTorpName};
    case TRow::Ordnance:
      return {LFighTorp, Label16, LMines, LMS, SpinFighTorps, Label18, LMCX};
    case TRow::Bays:
      return {LFighTorp, SpinFighTorps, Label7, ETorps, TM, Label18, LMCX};
  }
  return {};
}

void TFFichaBase::ShowRow(TRow row, bool visible) const {
  for (QWidget* widget : RowWidgets(row)) widget->setVisible(visible);
}

void TFFichaBase::SpeedButton1Click() {
  HullStep(&THullSpecs::NextHull);
}

void TFFichaBase::SpeedButton2Click() {
  HullStep(&THullSpecs::PrevHull);
}

void TFFichaBase::HullStep(void (THullSpecs::*step)(int)) {
  if (!DataReady()) return;
  (*HullSpecs.*step)(Raza);
  if (EBeams->text().isEmpty()) SetText(EBeams, QStringLiteral("0"));
  if (ETorps->text().isEmpty()) SetText(ETorps, QStringLiteral("0"));
  NewShip();
  Verinfo();
}

void TFFichaBase::SpinLevHulChange() {
  if (showingLevel_ || !DataReady()) return;
  const std::int64_t wanted = SpinLevHul->value();
  const int start = HullSpecs->CurrentHull(Raza);
  const bool upwards = Code(kTechLevel) < wanted;
  if (Code(kTechLevel) != wanted) {
    // One full cycle of the race's hulls at most; without a match the search ends back
    // at the hull it started from.
    for (int step = 0; step < HullSpecs->Count(); ++step) {
      upwards ? HullSpecs->NextHull(Raza) : HullSpecs->PrevHull(Raza);
      const std::int64_t level = Code(kTechLevel);
      if (upwards ? level >= wanted : level <= wanted) break;
      if (HullSpecs->CurrentHull(Raza) == start) break;
    }
  }
  ShowLevel(SpinLevHul, Code(kTechLevel));
  NewShip();
  Verinfo();
}

// ---------------------------------------------------------------------------------------
// The loadout

void TFFichaBase::IniCarga() {
  SpinEFuel->SetMaxValue(static_cast<int>(Code(kFuel)));
  SpinEFuel->setValue(0);
  SpinECargo->SetMaxValue(static_cast<int>(Code(kCargo)));
  SpinECargo->setValue(0);
  SpinFighTorps->SetMaxValue(static_cast<int>(Code(kCargo)));
  SpinFighTorps->setValue(0);
  SetText(EBeams, Number(Code(kBeamMounts)));
  SetText(ETorps, Number(Code(kTorpLaunchers)));
}

namespace {

void ShowInfoIfPinned(const TComponentSpecs& specs, TInfoKind kind) {
  TInfoView* view = InfoView(kind);
  if (view != nullptr && view->Pinned()) specs.ShowInfo(false);
}

}  // namespace

void TFFichaBase::SpinLevEngChange() {
  ComponentLevelChange(EngSpecs.get(), SpinLevEng);
}
void TFFichaBase::SpinLevBeamChange() {
  ComponentLevelChange(BeamSpecs.get(), SpinLevBeam);
}
void TFFichaBase::SpinLevTorpChange() {
  ComponentLevelChange(TorpSpecs.get(), SpinLevTorp);
}

void TFFichaBase::ComponentLevelChange(TComponentSpecs* specs, TSpinEdit* box) {
  if (showingLevel_ || !DataReady()) return;
  // One record towards the box's level, then the box shows the level of the record reached.
  const int wanted = box->value();
  const int level = specs->GetField(kTechLevel);
  if (level > wanted) {
    specs->Previous();
  } else if (level < wanted) {
    specs->Next();
  }
  ShowLevel(box, specs->GetField(kTechLevel));
  VerNave();
  Verinfo();
}

void TFFichaBase::EBeamsChange() {
  CountChange(EBeams);
}
void TFFichaBase::ETorpsChange() {
  CountChange(ETorps);
}

void TFFichaBase::CountChange(const QLineEdit* edit) {
  bool isNumber = false;
  CountOf(edit, &isNumber);
  if (!isNumber || !DataReady()) return;  // an emptied count waits for its next digit
  VerNave();
  Verinfo();
}

void TFFichaBase::SpinEFuelChange() {
  if (!DataReady()) return;
  VerNave();
  Verinfo();
}

void TFFichaBase::SpinFighTorpsChange() {
  HoldChange(SpinFighTorps, SpinECargo);
}
void TFFichaBase::SpinECargoChange() {
  HoldChange(SpinECargo, SpinFighTorps);
}

void TFFichaBase::HoldChange(const TSpinEdit* changed, TSpinEdit* other) {
  if (!DataReady()) return;
  // Ordnance and cargo share the hold: the box changed keeps its value, the other gives way.
  if (changed->value() + other->value() > other->maximum() && other->value() > 0) {
    other->setValue(static_cast<int>(Code(kCargo)) - changed->value());
  }
  VerNave();
  Verinfo();
}

void TFFichaBase::VerEngines() {
  EM->Caption(Number(totals_.engineCost));
  LEngineName->Caption(GameText(EngSpecs->GetName()));
  ShowInfoIfPinned(*EngSpecs, TInfoKind::Engine);
  LE->Caption(Number(Code(kEngines)));
}

void TFFichaBase::VerBeams() {
  if (CountOf(EBeams) > Code(kBeamMounts)) SetText(EBeams, Number(Code(kBeamMounts)));
  BM->Caption(Number(totals_.beamCost));
  LBeamName->Caption(GameText(BeamSpecs->GetName()));
  ShowInfoIfPinned(*BeamSpecs, TInfoKind::Beam);
}

void TFFichaBase::VerTorps() {
  if (CountOf(ETorps) > Code(kTorpLaunchers)) SetText(ETorps, Number(Code(kTorpLaunchers)));
  Label16->Caption(QStringLiteral("Minfield size"));
  Label7->Caption(QStringLiteral("Launchers"));
  ETorps->setAccessibleName(Label7->text());
  LFighTorp->Caption(QStringLiteral("Torpedoes"));
  LFighTorp->setToolTip(QStringLiteral("Torps Info"));
  SpinFighTorps->setAccessibleName(LFighTorp->text());
  if (CountOf(ETorps) > 0) {
    SpinFighTorps->interpretText();  // a typed value is brought into the box's range
  } else {
    SpinFighTorps->setValue(0);
  }
  TM->Caption(Number(totals_.launcherCost));
  LTorpName->Caption(GameText(TorpSpecs->GetName()));
  VerMinas();
  ShowInfoIfPinned(*TorpSpecs, TInfoKind::Torpedo);
}

void TFFichaBase::VerCazas() {
  Label7->Caption(QStringLiteral("Fighter Bays"));
  ETorps->setAccessibleName(Label7->text());
  SetText(ETorps, Number(Code(kFighterBays)));
  TM->Caption(QStringLiteral("0"));
  LFighTorp->Caption(QStringLiteral("Fighters"));
  LFighTorp->setToolTip(QStringLiteral("Fighters Info"));
  SpinFighTorps->setAccessibleName(LFighTorp->text());
  LMCX->Caption(Number(std::int64_t{SpinFighTorps->value()} * kFighterUnit.mc));
  TInfoView* fighters = InfoView(TInfoKind::Fighter);
  if (fighters != nullptr && fighters->Pinned()) fighters->Show(false);
}

void TFFichaBase::VerMinas() {
  const TMinefield field = Minefield(loadout_.ordnance, loadout_.torpedo, Raza);
  LMines->Caption(Number(field.mines) + QStringLiteral(" Minas"));
  LMS->Caption(Number(field.radius) + QStringLiteral(" LY"));
}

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

void TFFichaBase::VerCoste() {
  TotalMC = totals_.total.mc;
  LTotalMega->Caption(Number(TotalMC));
  LMCX->Caption(Number(totals_.ordnanceCost));
}

// ---------------------------------------------------------------------------------------
// Info windows

void TFFichaBase::LEngineNameClick() {
  if (DataReady()) EngSpecs->ShowInfo();
}

void TFFichaBase::LBeamNameClick() {
  if (DataReady()) BeamSpecs->ShowInfo();
}

void TFFichaBase::LTorpNameClick() {
  if (DataReady()) TorpSpecs->ShowInfo();
}

void TFFichaBase::LFighTorpClick() {
  if (LFighTorp->text() == QStringLiteral("Fighters")) {
    if (TInfoView* fighters = InfoView(TInfoKind::Fighter)) fighters->Show(true);
  } else if (DataReady()) {
    TorpSpecs->ShowInfo();
  }
}

// ---------------------------------------------------------------------------------------
// Choosing a hull from the hull table

void TFFichaBase::ChooseHull(int entry) {
  if (!DataReady() || entry < 0 || entry >= HullSpecs->Count() ||
      HullSpecs->Entry(entry).race != Raza) {
    return;
  }
  // Round the race's ring to the chosen hull and back by one, so that the sheet's own
  // step forwards lands on it.
  for (int step = 0; step < HullSpecs->Count() && HullSpecs->CurrentHull(Raza) != entry; ++step) {
    HullSpecs->NextHull(Raza);
  }
  HullSpecs->PrevHull(Raza);
  HullStep(&THullSpecs::NextHull);
}
