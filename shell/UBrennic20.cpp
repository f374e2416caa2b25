/*
 * Implements the main window. The constructor builds the background picture and the menus, then
 * runs FormCreate, which reads brennic.ini for the directories and options, loads the data set and
 * picks the background. Every menu handler is connected through a lambda that runs it inside
 * Guarded. The pin and language items are built from tables of pointers to members, so
 * CreateMenus, Retranslate and CheckLanguage all walk the same lists. The handlers share
 * dataLoaded_, dataDir_, DirBitmaps, backgroundHidden_ and savedHeight_, and those that load or
 * pick files set the working directory back to the program directory afterwards.
 */
#include "UBrennic20.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPalette>

#include "UDataSet.h"
#include "UIniPlace.h"
#include "catalogues/USpec.h"
#include "designs/UDesignStore.h"
#include "designs/USharedParts.h"
#include "info/UTecInfo.h"
#include "library/UBuildPlanWindow.h"
#include "library/UDesignLibrary.h"
#include "sheet/Generica.h"
#include "sheet/UHullTable.h"
#include "sheet/URaceTable.h"
#include "sheet/URaceWindows.h"
#include "sheet/URbase.h"
#include "widgets/UBitmap.h"
#include "widgets/UOnTop.h"
#include "widgets/UWindowPlace.h"

namespace {

// Section and keys of brennic.ini for the directories. An empty or missing BaseDir marks a first
// run, which FormCreate answers by writing the program directory under all three keys.
const QString kPaths = QStringLiteral("PATHS");
const QString kBaseDir = QStringLiteral("BaseDir");
const QString kDirData = QStringLiteral("DirData");
const QString kBitMaps = QStringLiteral("BitMaps");
// The player's choices kept beside the language: "1" or "0", on when missing.
const QString kSharedPartsKey = QStringLiteral("SharedComponents");
const QString kAlwaysOnTopKey = QStringLiteral("AlwaysOnTop");

// The caption with an access key on its first letter that no item before it has taken.
QString WithFreeAccessKey(const QString& caption, QString& taken) {
  // Letters are compared in lower case and non-letters are skipped, and taken carries the chosen
  // keys from call to call. For example, "Alpha" then "Arc" give "&Alpha" and "A&rc", with taken
  // ending as "ar". A caption whose letters are all taken comes back with no key.
  for (qsizetype at = 0; at < caption.size(); ++at) {
    const QChar key = caption.at(at).toLower();
    if (!key.isLetter() || taken.contains(key)) continue;
    taken += key;
    return QString(caption).insert(at, QLatin1Char('&'));
  }
  return caption;
}

// For example "/games/z/HULLSPEC.DAT" gives "/games/z", so a chosen file stands for its whole
// directory.
QString DirectoryOf(const QString& fileName) {
  return QFileInfo(fileName).absolutePath();
}

// The window's colour is the ground of its client area; the menu bar keeps its own.
void SetGroundColour(QWidget& ground, const QColor& colour) {
  QPalette palette = ground.palette();
  palette.setColor(QPalette::Window, colour);
  ground.setPalette(palette);
  // Without auto-fill the palette's Window colour would not be painted behind the picture.
  ground.setAutoFillBackground(true);
}

// The info windows' pin items of "Ver...".
struct TPinItem {
  // Pointer to the member that receives the created action, so one table both creates and later
  // retranslates the item.
  QAction* TFBrennic20::*item;
  const char* caption;
  TInfoKind kind;
};
// QT_TRANSLATE_NOOP only marks the captions for extraction. Retranslate translates them at run
// time under the same "TFBrennic20" context, which must match.
constexpr TPinItem kPinItems[] = {
    {&TFBrennic20::Engines1, QT_TRANSLATE_NOOP("TFBrennic20", "&Motores"), TInfoKind::Engine},
    {&TFBrennic20::Beams1, QT_TRANSLATE_NOOP("TFBrennic20", "&Cañones"), TInfoKind::Beam},
    {&TFBrennic20::Torpedoes1, QT_TRANSLATE_NOOP("TFBrennic20", "&Torpedos"), TInfoKind::Torpedo},
    {&TFBrennic20::Fighters1, QT_TRANSLATE_NOOP("TFBrennic20", "Ca&zas"), TInfoKind::Fighter}};

// The items of "Idioma"; each language but the automatic choice is named in its own tongue.
struct TLanguageItem {
  QAction* TFBrennic20::*item;
  const char* caption;
  // When true, the caption is shown as UTF-8 as it stands and never translated.
  bool ownName;
  TLanguageChoice choice;
};
// The table's order is the order of "Idioma". All its items join one QActionGroup, which is
// exclusive by default, so only one stays checked.
constexpr TLanguageItem kLanguageItems[] = {
    {&TFBrennic20::LanguageAuto1, QT_TRANSLATE_NOOP("TFBrennic20", "&Automático"), false,
     TLanguageChoice::Automatic},
    {&TFBrennic20::LanguageSpanish1, "&Español", true, TLanguageChoice::Spanish},
    {&TFBrennic20::LanguageEnglish1, "E&nglish", true, TLanguageChoice::English}};

}  // namespace

// Kind 1 follows a failed load at start and is the only kind that puts dataDir into its text. Kind
// 2 follows a "Nueva Lista" that left no data set, and kind 3 a race opened without one.
QString DataMessageText(int kind, const QString& dataDir) {
  switch (kind) {
    case 1:
      return TFBrennic20::tr(
                 "No hallé los archivos *.DAT en \r\n%1\r\nSeleccione un nuevo directorio con "
                 "la opción del menú\r\nArchivo/Nueva Lista")
          .arg(dataDir);
    case 2:
      return TFBrennic20::tr(
          "No hay una lista seleccionada.\r\nSeleccione una con Archivo/Nueva Lista\r\n");
    case 3:
      return TFBrennic20::tr(
          "Archivos *.DAT no encontrados.\r\nSeleccione un nuevo juego de archivos en\r\n"
          "Archivo/Nueva Lista\r\n");
    default:
      return {};
  }
}

TFBrennic20::TFBrennic20(const QString& programDir, const QString& configDir)
    : programDir_(programDir), configDir_(configDir) {
  setObjectName(QStringLiteral("FBrennic20"));
  setWindowTitle(QStringLiteral("Zendra 3.5 Brennic V2.0 B"));
  setGeometry(202, 111, 544, 375);
  imagenFondo_ = new TImage(this, true, false);  // shown once: nothing to share
  imagenFondo_->setObjectName(QStringLiteral("ImagenFondo"));
  imagenFondo_->setMinimumSize(0, 0);
  // Ignored size policy keeps the picture's own size from setting the window's, so the client area
  // can shrink to 0 when the background is hidden.
  imagenFondo_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  setCentralWidget(imagenFondo_);
  // Black until FormCreate sets the palette colour; LoadBackground goes back to black when neither
  // title picture loads.
  SetGroundColour(*imagenFondo_, Qt::black);
  // A catalogue that cannot use its file tells the user in a warning box.
  SetWarningHandler(
      [](const std::string& text) { Dialogs().Warning(QString::fromStdString(text)); });
  // The design library tells of its file in the program's own notice box.
  SetDesignsNotice([](const QString& text) { Dialogs().Notice(text); });
  CreateMenus();
  SetOwnerWindow(this);
  // FormCreate comes last because it sets the check marks of items that CreateMenus has just made.
  Guarded([this] { FormCreate(); });
}

TFBrennic20::~TFBrennic20() {
  SetWarningHandler(nullptr);
  SetDesignsNotice(nullptr);
  // Open race windows go with the main window, without their close handling.
  for (int race = 0; race < kRaceCount; ++race) delete RaceWindow(race);
  // The race windows are deleted before the data set is released, so no sheet exists once it goes;
  // ReleaseData does nothing when nothing is loaded.
  ReleaseData();
}

void TFBrennic20::CreateMenus() {
  // Using this as the connection's context ends the connection when the window is destroyed. The
  // inner [&] lambda lives only for the Guarded call, so capturing by reference is enough.
  auto guarded = [this](QAction* item, void (TFBrennic20::*handler)()) {
    connect(item, &QAction::triggered, this,
            [this, handler] { Guarded([&] { (this->*handler)(); }); });
  };
  auto checkable = [](QAction* item) {
    item->setCheckable(true);
    return item;
  };

  // Menus and items start with empty texts; Retranslate at the end of CreateMenus fills every one,
  // so the texts live in one place.
  File1 = menuBar()->addMenu(QString());
  NewList1 = File1->addAction(QString());
  File1->addSeparator();
  Exit1 = File1->addAction(QString());
  guarded(NewList1, &TFBrennic20::NewList1Click);
  guarded(Exit1, &TFBrennic20::Exit1Click);

  Races1 = menuBar()->addMenu(QString());
  // The marks are refreshed just before the menu opens, so race windows closed in other ways show
  // unchecked.
  connect(Races1, &QMenu::aboutToShow, this, [this] { Races1Click(); });
  QString raceKeys;
  for (int race = 0; race < kRaceCount; ++race) {
    // The races' names are the game's, the same in every language, and so are their keys.
    QAction* item = checkable(Races1->addAction(
        WithFreeAccessKey(QString::fromLatin1(kRaceTable[race].menuCaption), raceKeys)));
    // Shortcuts follow the race index: race 0 gets Ctrl+F1 and race 2 gets Ctrl+F3.
    item->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_F1 + race)));
    // The races open from any window of the program, race windows included.
    item->setShortcutContext(Qt::ApplicationShortcut);
    connect(item, &QAction::triggered, this, [this, race] {
      Guarded([&] { OpenRaceWindow(race); });
      CheckMenu();  // the menu toggled the mark; RaceOpen says what it is
    });
    RaceItems[race] = item;
  }

  Options1 = menuBar()->addMenu(QString());
  HideBackground1 = Options1->addAction(QString());
  guarded(HideBackground1, &TFBrennic20::HideBackground1Click);
  See1 = Options1->addMenu(QString());
  for (const TPinItem& pin : kPinItems) {
    QAction* item = checkable(See1->addAction(QString()));
    const TInfoKind kind = pin.kind;
    connect(item, &QAction::triggered, this,
            [this, item, kind] { Guarded([&] { PinItemClick(item, kind); }); });
    this->*pin.item = item;
  }
  Options1->addSeparator();
  BitMaps1 = checkable(Options1->addAction(QString()));
  guarded(BitMaps1, &TFBrennic20::BitMaps1Click);
  SharedParts1 = checkable(Options1->addAction(QString()));
  // Checked by default, matching ReadOption's "on when missing"; FormCreate sets it from
  // brennic.ini.
  SharedParts1->setChecked(true);
  guarded(SharedParts1, &TFBrennic20::SharedParts1Click);
  AlwaysOnTop1 = checkable(Options1->addAction(QString()));
  AlwaysOnTop1->setChecked(true);
  guarded(AlwaysOnTop1, &TFBrennic20::AlwaysOnTop1Click);
  Language1 = Options1->addMenu(QString());
  // Owned by the window, and exclusive, so choosing one language unchecks the others.
  auto* languages = new QActionGroup(this);
  for (const TLanguageItem& entry : kLanguageItems) {
    QAction* item = checkable(Language1->addAction(QString()));
    languages->addAction(item);
    const TLanguageChoice choice = entry.choice;
    connect(item, &QAction::triggered, this,
            [this, choice] { Guarded([&] { ChooseLanguage(choice); }); });
    this->*entry.item = item;
  }

  Designs1 = menuBar()->addMenu(QString());
  Library1 = Designs1->addAction(QString());
  // Ctrl+D and Ctrl+B are application shortcuts, so they work from the race windows too.
  Library1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  Library1->setShortcutContext(Qt::ApplicationShortcut);
  Plan1 = Designs1->addAction(QString());
  Plan1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  Plan1->setShortcutContext(Qt::ApplicationShortcut);
  guarded(Plan1, &TFBrennic20::Plan1Click);
  Import1 = Designs1->addAction(QString());
  Export1 = Designs1->addAction(QString());
  guarded(Library1, &TFBrennic20::Library1Click);
  connect(Import1, &QAction::triggered, this, [this] {
    Guarded([] { ImportDesigns(); });
    // designs_ is a QPointer, null once the library window is gone. When it is open, it reloads
    // after the import so the new designs appear.
    if (designs_) designs_->Reload();
  });
  connect(Export1, &QAction::triggered, this, [] { Guarded([] { ExportDesigns(); }); });

  Help1 = menuBar()->addMenu(QString());
  About1 = Help1->addAction(QString());
  AboutQt1 = Help1->addAction(QString());
  guarded(About1, &TFBrennic20::About1Click);
  connect(AboutQt1, &QAction::triggered, this, [] { Dialogs().AboutToolkit(); });
  // Runs last, once every action it names exists.
  Retranslate();
}

void TFBrennic20::Retranslate() {
  File1->setTitle(tr("&Archivo"));
  NewList1->setText(tr("&Nueva Lista"));
  Exit1->setText(tr("&Salir"));
  Races1->setTitle(tr("&Razas"));
  Options1->setTitle(tr("&Opciones"));
  // The caption follows backgroundHidden_, which is why HideBackground1Click calls Retranslate
  // after each toggle.
  HideBackground1->setText(backgroundHidden_ ? tr("Mostrar &Fondo") : tr("Ocultar &Fondo"));
  See1->setTitle(tr("&Ver..."));
  for (const TPinItem& pin : kPinItems) {
    (this->*pin.item)->setText(QCoreApplication::translate("TFBrennic20", pin.caption));
  }
  BitMaps1->setText(tr("&BitMaps"));
  SharedParts1->setText(tr("&Componentes compartidos"));
  AlwaysOnTop1->setText(tr("&Siempre encima"));
  Language1->setTitle(tr("&Idioma"));
  for (const TLanguageItem& entry : kLanguageItems) {
    // A language is named in its own tongue, so that a player who cannot read the
    // interface still finds theirs.
    (this->*entry.item)
        ->setText(entry.ownName ? QString::fromUtf8(entry.caption)
                                : QCoreApplication::translate("TFBrennic20", entry.caption));
  }
  Designs1->setTitle(tr("&Diseños"));
  Library1->setText(tr("&Biblioteca de diseños..."));
  Plan1->setText(tr("&Plan de construcción..."));
  Import1->setText(tr("&Importar diseños..."));
  Export1->setText(tr("&Exportar diseños..."));
  Help1->setTitle(tr("A&yuda"));
  About1->setText(tr("&Acerca de Brennic 2.0..."));
  AboutQt1->setText(tr("Acerca de &Qt..."));
  openLists_.title = tr("Directories");
  // The same request serves "Nueva Lista" and "BitMaps", so its filter offers both .DAT and .BMP
  // files.
  openLists_.filter = tr("List Files (*.DAT *.BMP)");
}

void TFBrennic20::changeEvent(QEvent* event) {
  // Qt sends LanguageChange when translators are installed or removed, so ApplyLanguage elsewhere
  // is enough to relabel the menus.
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QMainWindow::changeEvent(event);
}

TLanguageChoice TFBrennic20::LanguageChoice() const {
  // Before FormCreate creates the ini file the answer is Automatic. After that the stored string,
  // empty when the key is missing, goes through LanguageChoiceOf.
  return iniFile_ ? LanguageChoiceOf(iniFile_->ReadString(kLanguageSection, kLanguageKey, {}))
                  : TLanguageChoice::Automatic;
}

void TFBrennic20::CheckLanguage() {
  const TLanguageChoice choice = LanguageChoice();
  for (const TLanguageItem& entry : kLanguageItems) {
    (this->*entry.item)->setChecked(entry.choice == choice);
  }
}

bool TFBrennic20::ReadOption(const QString& key) const {
  // Only "0" means off; a missing key reads as "1", and any other stored text also counts as on.
  // The options are kept in the language's section.
  return !iniFile_ || iniFile_->ReadString(kLanguageSection, key, QStringLiteral("1")) != "0";
}

void TFBrennic20::WriteOption(const QString& key, bool on) {
  // Writes only when the stored value differs. For example, with the key missing and on true,
  // ReadOption already gives true and the file is left alone.
  if (iniFile_ && ReadOption(key) != on) {
    iniFile_->WriteString(kLanguageSection, key, on ? QStringLiteral("1") : QStringLiteral("0"));
  }
}

void TFBrennic20::SharedParts1Click() {
  // The sheets follow at once; a choice that cannot be kept is then reported.
  SetPartsShared(SharedParts1->isChecked());
  WriteOption(kSharedPartsKey, SharedParts1->isChecked());
}

void TFBrennic20::AlwaysOnTop1Click() {
  SetAlwaysOnTop(AlwaysOnTop1->isChecked());
  WriteOption(kAlwaysOnTopKey, AlwaysOnTop1->isChecked());
}

void TFBrennic20::ChooseLanguage(TLanguageChoice choice) {
  // The language changes at once; a choice that cannot be kept is then reported.
  ApplyLanguage(LanguageOf(choice));
  // The language is applied first, then stored only if brennic.ini holds a different choice.
  if (iniFile_ && LanguageChoice() != choice) {
    iniFile_->WriteString(kLanguageSection, kLanguageKey, LanguageChoiceValue(choice));
  }
}

TFDesignLibrary* TFBrennic20::DesignsWindow() const {
  return designs_;
}

void TFBrennic20::Library1Click() {
  // Created once and reused. If the library window is destroyed, the QPointer turns null and the
  // next click makes a new one.
  if (!designs_) {
    designs_ = new TFDesignLibrary(
        [this](int race) -> TFFichaBase* {
          // When no data set is loaded OpenRaceWindow only warns, so RaceWindow gives null and the
          // library receives no sheet.
          OpenRaceWindow(race);
          return RaceWindow(race);
        },
        this);
  }
  BringToFront(*designs_);
}

void TFBrennic20::About1Click() {
  // The directory is named only while a data set is loaded.
  const QString dataDir = dataLoaded_
                              ? QString::fromStdString(DataDirOrWorkingDir(dataDir_.toStdString()))
                              : tr("(ninguno cargado)");
  Dialogs().Information(tr("Acerca de Brennic 2.0"),
                        tr("Brennic %1: fichas de naves para Zendra 3.5.\n"
                           "Licencia MIT (Expat).\n\n"
                           "Datos en uso: %2\n"
                           "Configuración: %3\n"
                           "Diseños: %4")
                            .arg(QStringLiteral(BRENNIC_VERSION), QDir::toNativeSeparators(dataDir),
                                 QDir::toNativeSeparators(IniFileName()),
                                 QDir::toNativeSeparators(DesignStore().FileName())));
}

void TFBrennic20::Plan1Click() {
  // The active window is a sheet only when a race window has focus; otherwise the plan opens with
  // race -1.
  const auto* sheet = qobject_cast<const TFFichaBase*>(QApplication::activeWindow());
  ShowBuildPlan(this, sheet != nullptr ? sheet->Raza : -1);
}

void TFBrennic20::FormCreate() {
  backgroundHidden_ = false;
  savedHeight_ = height();
  SetGroundColour(*imagenFondo_, QApplication::palette().color(QPalette::Window));
  CheckMenu();
  // brennic.ini is opened only here, so anything that reads iniFile_ earlier gets its defaults.
  iniFile_ = std::make_unique<TIniFile>(IniFilePath(programDir_, configDir_));
  baseDir_ = iniFile_->ReadString(kPaths, kBaseDir, QString());
  // An empty BaseDir is a first run, which takes the data and pictures from the program directory.
  if (baseDir_.isEmpty()) {
    dataDir_ = programDir_;
    DirBitmaps = programDir_;
    // Settings that cannot be kept anywhere do not stop the start: the failed write is
    // shown once and the program directory's data set is still loaded.
    Guarded([this] { WriteFirstRun(); });
  } else {
    dataDir_ = iniFile_->ReadString(kPaths, kDirData, QString());
    DirBitmaps = iniFile_->ReadString(kPaths, kBitMaps, QString());
  }
  // The "Nueva Lista" dialog starts in the current data directory, at HULLSPEC.DAT.
  openLists_.initialDir = dataDir_;
  openLists_.fileName = QStringLiteral("HULLSPEC.DAT");
  CheckLanguage();
  // The options are applied before the data set loads, so the sheets and windows start with them.
  SharedParts1->setChecked(ReadOption(kSharedPartsKey));
  SetPartsShared(SharedParts1->isChecked());
  AlwaysOnTop1->setChecked(ReadOption(kAlwaysOnTopKey));
  SetAlwaysOnTop(AlwaysOnTop1->isChecked());
  dataLoaded_ = LoadDataSet(dataDir_.toStdString());
  // A failed load leaves the program running without data, and the warning names the directory
  // that was tried.
  if (!dataLoaded_) ShowDataMessage(1);
  QDir::setCurrent(programDir_);
  // Last, because it decides BitMaps1's mark and DirBitmaps from what it can read.
  LoadBackground();
}

void TFBrennic20::WriteFirstRun() {
  iniFile_->WriteString(kPaths, kBaseDir, programDir_);
  iniFile_->WriteString(kPaths, kDirData, programDir_);
  iniFile_->WriteString(kPaths, kBitMaps, programDir_);
}

TFFichaBase* TFBrennic20::RaceWindow(int race) {
  return ::RaceWindow(race);
}

void TFBrennic20::CheckMenu() {
  // RaceItems are filled in CreateMenus, which must run before the first call.
  for (int race = 0; race < kRaceCount; ++race) RaceItems[race]->setChecked(RaceOpen(race));
}

void TFBrennic20::ShowDataMessage(int kind) {
  // Kinds outside 1 to 3 show nothing, just as DataMessageText gives no text for them.
  if (kind < 1 || kind > 3) return;
  const QString dir = QString::fromStdString(DataDirOrWorkingDir(dataDir_.toStdString()));
  Dialogs().Warning(DataMessageText(kind, dir));
}

void TFBrennic20::ReleaseData() {
  // The flag makes a second call harmless; Exit1Click releases and the destructor calls again.
  if (!dataLoaded_) return;
  ReleaseDataSet();
  dataLoaded_ = false;
}

void TFBrennic20::NewList1Click() {
  // A cancelled dialog keeps the current data set. Once a file is chosen, the old set is released
  // before loading, so a failed load leaves none.
  if (const std::optional<QString> chosen = Dialogs().OpenFile(openLists_)) {
    ReleaseData();
    dataDir_ = DirectoryOf(*chosen);
    dataLoaded_ = LoadDataSet(dataDir_.toStdString());
  }
  if (dataLoaded_) {
    // Even after a cancel, a loaded set has its directory written again and its sheets refreshed
    // through Cambio.
    iniFile_->WriteString(kPaths, kDirData, dataDir_);
    for (int race = 0; race < kRaceCount; ++race) {
      if (TFFichaBase* window = RaceWindow(race)) window->Cambio();
    }
  } else {
    // Nothing of the released data set stays on screen.
    for (int race = 0; race < kRaceCount; ++race) {
      if (TFFichaBase* window = RaceWindow(race)) window->ShowNoDataSet();
    }
    for (int kind = 0; kind < kInfoKinds; ++kind) {
      // Only windows Created returns are hidden; kinds for which it gives null are skipped.
      if (TFInfoTec* info = infoWindows_.Created(static_cast<TInfoKind>(kind))) info->hide();
    }
    ShowDataMessage(2);
  }
  // Hull tables show the new data set's hulls, or say that none is loaded.
  for (int race = 0; race < kRaceCount; ++race) {
    if (!RaceOpen(race)) continue;
    // Only open races are asked for a hull table.
    if (THullTableWindow* table = HullTableOf(RaceWindow(race))) table->Refresh();
  }
  // The library's and the comparison's figures and greying follow the data set.
  if (designs_) designs_->DataSetChanged();
  if (TFBuildPlan* plan = BuildPlanWindow(this)) plan->Recompute();
  QDir::setCurrent(programDir_);
}

void TFBrennic20::Exit1Click() {
  if (!ConfirmQuit()) return;
  ReleaseData();
  // ConfirmQuit has set quitConfirmed_, so the closeEvent that close() sends passes without asking
  // again.
  close();
}

bool TFBrennic20::ConfirmQuit() {
  // Nothing unsaved, or an earlier yes, lets the program end without a question.
  if (quitConfirmed_ || !DesignStore().HasUnsaved()) return true;
  const QString text = tr("Los diseños de esta sesión no se han podido guardar en %1 y se "
                          "perderán al salir. ¿Exportarlos a un archivo antes?")
                           .arg(QDir::toNativeSeparators(DesignStore().FileName()));
  const int choice = Dialogs().Choose(
      tr("Salir"), text, {tr("&Exportar..."), tr("&Salir sin guardar"), tr("&Cancelar")});
  // Index 0 quits only if the export succeeds, 1 quits at once, and any other answer stays. For
  // example, a failed export returns false and the player stays.
  quitConfirmed_ = (choice == 0 && ExportDesigns()) || choice == 1;
  return quitConfirmed_;
}

void TFBrennic20::closeEvent(QCloseEvent* event) {
  if (!ConfirmQuit()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

int TFBrennic20::ClientHeight() const {
  // For example, a window 375 high with a menu bar hint of 21 has a client height of 354.
  return height() - menuBar()->sizeHint().height();
}

void TFBrennic20::SetClientHeight(int height) {
  // Leaving an equal height alone keeps resizeEvent, which calls back here, from resizing forever.
  if (ClientHeight() == height) return;
  // A maximised window keeps its size; the background area is set on a normal one.
  if (isMaximized()) setWindowState(windowState() & ~Qt::WindowMaximized);
  resize(width(), menuBar()->sizeHint().height() + height);
}

void TFBrennic20::OpenRaceWindow(int race) {
  if (!dataLoaded_) {
    ShowDataMessage(3);
    return;
  }
  // Re-applies the background choice unless the area is already collapsed. A hidden background
  // collapses it, and a shown one returns to savedHeight_.
  if (ClientHeight() > 0) SetClientHeight(backgroundHidden_ ? 0 : savedHeight_);
  // An open race is shown and brought forward rather than created twice.
  if (TFFichaBase* window = RaceWindow(race)) {
    window->show();
    window->raise();
    window->activateWindow();
    return;
  }
  const TRaceRow& row = kRaceTable[race];
  // Top-level windows of their own, so that each is activated and deactivated alone.
  TFFichaBase* window = CreateRaceWindow(race, nullptr);
  window->move(row.left, row.top);
  window->setWindowTitle(QString::fromLatin1(row.windowCaption));
  // A new sheet follows the current "BitMaps" mark.
  window->BMPOn(BitMaps1->isChecked());
  window->show();
  window->activateWindow();  // its activation fills the sheet
  // Registered only after it is shown; until then RaceWindow(race) gives null.
  SetRaceWindow(race, window);
}

void TFBrennic20::HideBackground1Click() {
  backgroundHidden_ = !backgroundHidden_;
  SetClientHeight(backgroundHidden_ ? 0 : savedHeight_);
  Retranslate();
}

void TFBrennic20::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Only positive heights are kept, so collapsing keeps the last height. If the player drags to
  // 300 and hides, savedHeight_ stays 300 and showing restores 300.
  if (ClientHeight() > 0) savedHeight_ = ClientHeight();
  // While hidden, any resize snaps the client area back to 0.
  SetClientHeight(backgroundHidden_ ? 0 : savedHeight_);
}

void TFBrennic20::PinItemClick(QAction* item, TInfoKind kind) {
  // The item's check mark has already been inverted by the menu.
  TFInfoTec* window = InfoWindow(kind);
  window->SetPinned(item->isChecked());
  if (!item->isChecked()) window->hide();
}

void TFBrennic20::BitMaps1Click() {
  // The check mark has already been inverted by the menu.
  if (BitMaps1->isChecked()) {
    // With no picture directory known, the player picks a file whose directory becomes it.
    if (DirBitmaps.isEmpty() || DirBitmaps == kNoBitmaps) {
      const std::optional<QString> chosen = Dialogs().OpenFile(openLists_);
      if (chosen) {
        // The mark stays only for a chosen path containing ".BMP" or ".bmp". A cancelled dialog
        // leaves it checked, and the program directory is used.
        BitMaps1->setChecked(chosen->contains(QStringLiteral(".BMP")) ||
                             chosen->contains(QStringLiteral(".bmp")));
      }
      if (BitMaps1->isChecked()) {
        DirBitmaps = chosen ? DirectoryOf(*chosen) : programDir_;
        iniFile_->WriteString(kPaths, kBitMaps, DirBitmaps);
      }
    }
    SwitchPictures(true);
  }
  if (!BitMaps1->isChecked()) {
    // With pictures off, DirBitmaps holds kNoBitmaps, and a later switch on asks for a directory
    // again.
    DirBitmaps = kNoBitmaps;
    SwitchPictures(false);
  }
  // The file dialog may have changed the working directory, so it is set back.
  QDir::setCurrent(programDir_);
}

void TFBrennic20::SwitchPictures(bool on) {
  for (int race = 0; race < kRaceCount; ++race) {
    if (TFFichaBase* window = RaceWindow(race)) window->BMPOn(on);
  }
}

void TFBrennic20::LoadBackground() {
  // The start picture decides whether pictures are on; it is shown only when no title
  // picture replaces it, so it is decoded only then.
  const QString startPicture = DirBitmaps + QStringLiteral("/zendra33.bmp");
  // The start picture's being readable is what turns pictures on at start; if it cannot be read,
  // DirBitmaps becomes kNoBitmaps.
  BitMaps1->setChecked(BitmapReadable(startPicture));
  if (!BitMaps1->isChecked()) DirBitmaps = kNoBitmaps;
  // The title picture is tried beside the program first, then in the picture directory. Only when
  // both fail does the start picture show, on black, and then only with pictures on.
  if (!imagenFondo_->Load(programDir_ + QStringLiteral("/zendra3tit.bmp")) &&
      !imagenFondo_->Load(DirBitmaps + QStringLiteral("/zendra3tit.bmp"))) {
    SetGroundColour(*imagenFondo_, Qt::black);
    if (BitMaps1->isChecked()) imagenFondo_->Load(startPicture);
  }
}
