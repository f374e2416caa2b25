#include "UBrennic20.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>

#include "UDataSet.h"
#include "sheet/Generica.h"
#include "sheet/URaceTable.h"

namespace {

const QString kPaths = QStringLiteral("PATHS");
const QString kBaseDir = QStringLiteral("BaseDir");
const QString kDirData = QStringLiteral("DirData");
const QString kBitMaps = QStringLiteral("BitMaps");

QString DirectoryOf(const QString& fileName) {
  return QFileInfo(fileName).absolutePath();
}

// The window's colour is the ground of its client area; the menu bar keeps its own.
void SetGroundColour(QWidget& ground, const QColor& colour) {
  QPalette palette = ground.palette();
  palette.setColor(QPalette::Window, colour);
  ground.setPalette(palette);
  ground.setAutoFillBackground(true);
}

}  // namespace

QString DataMessageText(int kind, const QString& dataDir) {
  switch (kind) {
    case 1:
      return QStringLiteral("No hallé los archivos *.DAT en \r\n") + dataDir +
             QStringLiteral(
                 "\r\nSeleccione un nuevo directorio con la opción del menú\r\n"
                 "Archivo/Nueva Lista");
    case 2:
      return QStringLiteral(
          "No hay una lista seleccionada.\r\nSeleccione una con Archivo/Nueva Lista\r\n");
    case 3:
      return QStringLiteral(
          "Archivos *.DAT no encontrados.\r\nSeleccione un nuevo juego de archivos en\r\n"
          "Archivo/Nueva Lista\r\n");
    default:
      return {};
  }
}

TFBrennic20::TFBrennic20(const QString& programDir) : programDir_(programDir) {
  setObjectName(QStringLiteral("FBrennic20"));
  setWindowTitle(QStringLiteral("Zendra 3.5 Brennic V2.0 B"));
  setGeometry(202, 111, 544, 375);
  imagenFondo_ = new QLabel(this);
  imagenFondo_->setObjectName(QStringLiteral("ImagenFondo"));
  imagenFondo_->setScaledContents(true);
  imagenFondo_->setAlignment(Qt::AlignCenter);
  setCentralWidget(imagenFondo_);
  SetGroundColour(*imagenFondo_, Qt::black);
  CreateMenus();
  Guarded([this] { FormCreate(); });
}

TFBrennic20::~TFBrennic20() {
  ReleaseData();
}

void TFBrennic20::CreateMenus() {
  file1_ = menuBar()->addMenu(QStringLiteral("&Archivo"));
  newList1_ = file1_->addAction(QStringLiteral("&Nueva Lista"));
  file1_->addSeparator();
  exit1_ = file1_->addAction(QStringLiteral("&Salir"));
  connect(newList1_, &QAction::triggered, this, [this] { Guarded([this] { NewList1Click(); }); });
  connect(exit1_, &QAction::triggered, this, [this] { Guarded([this] { Exit1Click(); }); });
}

void TFBrennic20::FormCreate() {
  backgroundHidden_ = false;
  savedHeight_ = height();
  SetGroundColour(*imagenFondo_, QApplication::palette().color(QPalette::Window));
  RaceOpen.fill(false);
  CheckMenu();
  iniFile_ = std::make_unique<TIniFile>(programDir_ + QStringLiteral("/brennic.ini"));
  baseDir_ = iniFile_->ReadString(kPaths, kBaseDir, QString());
  if (baseDir_.isEmpty()) {
    iniFile_->WriteString(kPaths, kBaseDir, programDir_);
    iniFile_->WriteString(kPaths, kDirData, programDir_);
    iniFile_->WriteString(kPaths, kBitMaps, programDir_);
    dataDir_ = programDir_;
    DirBitmaps = programDir_;
  } else {
    dataDir_ = iniFile_->ReadString(kPaths, kDirData, QString());
    DirBitmaps = iniFile_->ReadString(kPaths, kBitMaps, QString());
  }
  openLists_.initialDir = dataDir_;
  openLists_.filter = QStringLiteral("List Files (*.DAT *.BMP)");
  openLists_.fileName = QStringLiteral("HULLSPEC.DAT");
  dataLoaded_ = LoadDataSet(dataDir_.toStdString());
  if (!dataLoaded_) ShowDataMessage(1);
  QDir::setCurrent(programDir_);
  LoadBackground();
}

void TFBrennic20::CheckMenu() {
  // The race items of the Razas menu follow RaceOpen; they arrive with the race windows.
}

void TFBrennic20::ShowDataMessage(int kind) {
  if (kind < 1 || kind > 3) return;
  const QString dir = QString::fromStdString(DataDirOrWorkingDir(dataDir_.toStdString()));
  Dialogs().Warning(DataMessageText(kind, dir));
}

void TFBrennic20::ReleaseData() {
  if (!dataLoaded_) return;
  ReleaseDataSet();
  dataLoaded_ = false;
}

void TFBrennic20::NewList1Click() {
  if (const std::optional<QString> chosen = Dialogs().OpenFile(openLists_)) {
    ReleaseData();
    dataDir_ = DirectoryOf(*chosen);
    dataLoaded_ = LoadDataSet(dataDir_.toStdString());
  }
  if (dataLoaded_) {
    iniFile_->WriteString(kPaths, kDirData, dataDir_);
  } else {
    ShowDataMessage(2);
  }
  QDir::setCurrent(programDir_);
}

void TFBrennic20::Exit1Click() {
  ReleaseData();
  close();
}

bool TFBrennic20::LoadBackgroundPicture(const QString& fileName) {
  const QPixmap picture = LoadBitmap(fileName);
  if (picture.isNull()) return false;
  imagenFondo_->setPixmap(picture);
  return true;
}

void TFBrennic20::LoadBackground() {
  bitmapsOn_ = LoadBackgroundPicture(DirBitmaps + QStringLiteral("/zendra33.bmp"));
  if (!bitmapsOn_) DirBitmaps = kNoBitmaps;
  if (!LoadBackgroundPicture(QStringLiteral("zendra3tit.bmp")) &&
      !LoadBackgroundPicture(DirBitmaps + QStringLiteral("/zendra3tit.bmp"))) {
    SetGroundColour(*imagenFondo_, Qt::black);
  }
}
