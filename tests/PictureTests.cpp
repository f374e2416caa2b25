// The sheet's pictures: how they are painted, on and off, missing files, the marker
// directory, and what the pictures option reloads.

#include <gtest/gtest.h>
#include <link.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FakeDialogs.h"
#include "SheetFixture.h"
#include "catalogues/UCatalogues.h"
#include "sheet/Generica.h"
#include "sheet/URbase.h"
#include "shell/UBrennic20.h"
#include "widgets/UBitmap.h"
#include "widgets/UControls.h"
#include "widgets/UPaintPicture.h"
#include "widgets/UProgramStyle.h"

namespace {

namespace fs = std::filesystem;

void WriteBitmap(const std::string& path, QColor colour) {
  QImage image(6, 4, QImage::Format_RGB32);
  image.fill(colour);
  ASSERT_TRUE(image.save(Q(path), "BMP"));
}

// The toolkit's image plugins loaded into this process, by file name.
std::vector<std::string> LoadedImagePlugins() {
  std::vector<std::string> found;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* plugins) {
        const std::string name = info->dlpi_name != nullptr ? info->dlpi_name : "";
        if (name.find("/imageformats/") != std::string::npos) {
          static_cast<std::vector<std::string>*>(plugins)->push_back(name);
        }
        return 0;
      },
      &found);
  return found;
}

// What a start reads, its pictures and a main window's menu bar, loads none of the
// toolkit's image plugins, which the toolkit would all load to find out a format; the
// bar's extension arrow is still the toolkit's own. (Each test runs in a process of its
// own, so none was loaded before.)
TEST(ProgramStyle, AStartsPicturesAndMenuBarLoadNoImagePluginAndTheArrowIsTheToolkits) {
  ASSERT_EQ(LoadedImagePlugins(), std::vector<std::string>{});
  UseProgramStyle();
  const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
  ASSERT_NE(style, nullptr);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("&Archivo"));
  TImage title(&window, true, false);
  EXPECT_TRUE(title.Load(QStringLiteral(BRENNIC_SAMPLE_DIR "/zendra3tit.bmp")));
  EXPECT_TRUE(BitmapReadable(QStringLiteral(BRENNIC_SAMPLE_DIR "/zendra33.bmp")));
  EXPECT_FALSE(LoadBitmap(QStringLiteral(BRENNIC_SAMPLE_DIR "/ZENDRA1.BMP")).isNull());
  EXPECT_EQ(LoadedImagePlugins(), std::vector<std::string>{});

  for (const QStyle::StandardPixmap arrow :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    const QIcon shown = window.menuBar()->style()->standardIcon(arrow, nullptr, window.menuBar());
    const QIcon toolkits = style->baseStyle()->standardIcon(arrow, nullptr, window.menuBar());
    ASSERT_FALSE(toolkits.availableSizes().isEmpty());
    ASSERT_EQ(shown.availableSizes(), toolkits.availableSizes()) << arrow;
    for (const QSize size : toolkits.availableSizes()) {
      EXPECT_EQ(shown.pixmap(size).toImage(), toolkits.pixmap(size).toImage()) << arrow;
    }
  }
}

// A picture two pixels wide, red then blue, as 8-bit, as 32-bit, and in a format painting
// converts first; painted into a green 4x2 ground and read back as rows of letters.
TEST(PaintPicture, StretchesByTheNearestPixelWithinTheAreaLeavingTheClearColour) {
  QImage indexed(2, 1, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
  indexed.setPixel(0, 0, 0);
  indexed.setPixel(1, 0, 1);
  const QImage pictures[] = {indexed, indexed.convertToFormat(QImage::Format_RGB32),
                             indexed.convertToFormat(QImage::Format_RGB888)};
  const struct {
    QSize shown;
    QRect area;
    bool clearRed;
    const char* expected;  // row 0 then row 1
  } cases[] = {
      {{4, 2}, {0, 0, 4, 2}, false, "RRBB RRBB"},  // stretched
      {{2, 1}, {0, 0, 4, 2}, false, "RBGG GGGG"},  // natural size
      {{4, 2}, {2, 1, 2, 1}, false, "GGGG GGBB"},  // only the area
      {{2, 1}, {1, 0, 3, 2}, false, "GBGG GGGG"},  // only the area, at natural size
      {{4, 2}, {0, 0, 4, 2}, true, "GGBB GGBB"},   // red is clear
  };
  for (const QImage& picture : pictures) {
    for (const auto& c : cases) {
      QImage ground(4, 2, QImage::Format_RGB32);
      ground.fill(Qt::green);
      {
        QPainter painter(&ground);
        std::optional<QRgb> clear;
        if (c.clearRed) clear = qRgb(255, 0, 0);
        PaintPicture(painter, picture, c.shown, c.area, clear);
      }
      std::string seen;
      for (int y = 0; y < 2; ++y) {
        if (y > 0) seen += ' ';
        for (int x = 0; x < 4; ++x) {
          const QRgb pixel = ground.pixel(x, y);
          seen += pixel == qRgb(255, 0, 0)   ? 'R'
                  : pixel == qRgb(0, 0, 255) ? 'B'
                  : pixel == qRgb(0, 255, 0) ? 'G'
                                             : '?';
        }
      }
      EXPECT_EQ(seen, c.expected) << "format " << picture.format() << ", " << c.expected;
    }
  }
  // An index the colour table lacks, as a damaged file may hold, paints black.
  indexed.scanLine(0)[1] = 200;
  QImage ground(2, 1, QImage::Format_RGB32);
  QPainter painter(&ground);
  PaintPicture(painter, indexed, {2, 1}, {0, 0, 2, 1}, std::nullopt);
  painter.end();
  EXPECT_EQ(ground.pixel(1, 0), qRgb(0, 0, 0));
}

// A stretched picture on a green window, as the window shows it on screen: opaque it
// covers the window; made transparent its clear red lets the green through again, and
// opaque once more it covers it again.
TEST(TImage, OnScreenTheWindowShowsThroughOnlyWhereTheTransparentPictureIsClear) {
  QWidget window;
  window.setFixedSize(4, 2);
  QPalette ground = window.palette();
  ground.setColor(QPalette::Window, Qt::green);
  window.setPalette(ground);
  window.setAutoFillBackground(true);
  auto* image = new TImage(&window, true, false);
  image->setGeometry(0, 0, 4, 2);
  QImage picture(2, 1, QImage::Format_RGB32);
  picture.setPixel(0, 0, qRgb(255, 0, 0));
  picture.setPixel(1, 0, qRgb(0, 0, 255));
  image->SetPicture(picture);
  window.show();
  QCoreApplication::processEvents();  // the window system's expose
  auto shown = [&] {
    window.repaint();
    const QImage screen = window.screen()->grabWindow(window.winId()).toImage();
    return (QColor(screen.pixel(0, 1)).name() + ' ' + QColor(screen.pixel(3, 1)).name())
        .toStdString();
  };
  EXPECT_EQ(shown(), "#ff0000 #0000ff");
  image->SetTransparent(true);
  EXPECT_EQ(shown(), "#00ff00 #0000ff");
  image->SetTransparent(false);
  EXPECT_EQ(shown(), "#ff0000 #0000ff");
}

// Placeholders of the three picture places: ship, race, logo.
struct TCaptions {
  bool ship, race, logo;
  bool operator==(const TCaptions&) const = default;
};
TCaptions CaptionsShown(const TFFichaBase& sheet) {
  return {!sheet.Label19->isHidden() && !sheet.Label20->isHidden(),
          !sheet.Label21->isHidden() && !sheet.Label22->isHidden(),
          !sheet.Label23->isHidden() && !sheet.Label24->isHidden()};
}

// Hulls 1 to 3 of race 0 have pictures 1 to 3; only 1 and 3 have files.
class PictureTest : public TSheetFixture {
 protected:
  void WriteData(const TTempDir& data) const override { WriteSmallDataSet(data); }
  void SetUp() override {
    TSheetFixture::SetUp();
    WriteBitmap(pictures.File("ZENDRA1.BMP"), Qt::red);
    WriteBitmap(pictures.File("zendra3.bmp"), Qt::blue);  // found whatever its case
    WriteBitmap(pictures.File("zendra22.bmp"), Qt::green);
    WriteBitmap(pictures.File("ZENDRA3BACK.BMP"), Qt::darkBlue);
    DirBitmaps = Q(pictures.Path());
  }
  void Open(bool picturesOn) { TSheetFixture::Open(0, picturesOn); }

  TTempDir pictures;
};

TEST_F(PictureTest, FileNamesAreBuiltFromTheDirectory) {
  Open(true);
  EXPECT_EQ(sheet->FicheroRaza, Q(pictures.File("zendra22.bmp")));
  EXPECT_EQ(sheet->FicheroLogo, Q(pictures.File("zendra21.bmp")));
  EXPECT_EQ(PictureFile(Q(pictures.File("ZENDRA3.BMP"))), Q(pictures.File("zendra3.bmp")));
  EXPECT_EQ(PictureFile(Q(pictures.File("ZENDRA9.BMP"))), Q(pictures.File("ZENDRA9.BMP")));
}

TEST_F(PictureTest, OffShowsCaptionsEverywhereAndLoadsNothing) {
  Open(false);
  EXPECT_EQ(CaptionsShown(*sheet), (TCaptions{true, true, true}));
  EXPECT_TRUE(sheet->ImageNave->isHidden());
  sheet->SpeedButton1->click();
  sheet->SpeedButton1->click();
  EXPECT_FALSE(sheet->ImageNave->HasPicture());
  EXPECT_FALSE(sheet->ImagenRaza->HasPicture());
  EXPECT_TRUE(sheet->ImagenFondo->HasPicture());  // the background does not depend on it
}

TEST_F(PictureTest, MissingShipPictureShowsCaptionsUntilAHullWithOne) {
  Open(true);
  EXPECT_EQ(CaptionsShown(*sheet), (TCaptions{false, false, true}));  // no logo file
  EXPECT_FALSE(sheet->ImagenRaza->isHidden());
  EXPECT_TRUE(sheet->ImagenLogo->isHidden());
  sheet->SpeedButton1->click();  // hull 2: no ZENDRA2.BMP
  EXPECT_TRUE(CaptionsShown(*sheet).ship);
  EXPECT_TRUE(sheet->ImageNave->Transparent());
  EXPECT_FALSE(sheet->ImageNave->HasPicture());  // the previous ship does not stay beneath
  sheet->SpeedButton1->click();                  // hull 3: zendra3.bmp
  EXPECT_FALSE(CaptionsShown(*sheet).ship);
  EXPECT_FALSE(sheet->ImageNave->Transparent());
  EXPECT_EQ(sheet->ImageNave->Picture().pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(PictureTest, NoBackgroundLeavesTheWindowBlack) {
  fs::remove(pictures.File("ZENDRA3BACK.BMP"));
  Open(true);
  EXPECT_FALSE(sheet->ImagenFondo->HasPicture());
  EXPECT_EQ(sheet->palette().color(QPalette::Window), QColor(Qt::black));
}

// Through the main window: the pictures option over open sheets.
class PictureOptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteSmallDataSet(program);
    WriteBitmap(pictures.File("ZENDRA1.BMP"), Qt::red);
    WriteBitmap(pictures.File("zendra22.bmp"), Qt::green);
    WriteBitmap(pictures.File("zendra21.bmp"), Qt::yellow);
  }
  void TearDown() override { window.reset(); }

  TTempDir program, pictures;
  TFakeDialogs dialogs;
  std::unique_ptr<TFBrennic20> window;
};

TEST_F(PictureOptionTest, OffAndOnReloadsTheSheetsPicturesButNotTheBackground) {
  WriteBitmap(pictures.File("zendra33.bmp"), Qt::white);
  WriteBitmap(pictures.File("ZENDRA3BACK.BMP"), Qt::darkBlue);
  std::string ini =
      "[PATHS]\nBaseDir=x\nDirData=" + program.Path() + "\nBitMaps=" + pictures.Path();
  program.Write("brennic.ini", TBytes(ini.begin(), ini.end()));
  window = std::make_unique<TFBrennic20>(Q(program.Path()));
  window->RaceItems[0]->trigger();
  TFFichaBase* sheet = window->RaceWindow(0);
  ASSERT_EQ(CaptionsShown(*sheet), (TCaptions{false, false, false}));
  const qint64 background = sheet->ImagenFondo->Picture().cacheKey();
  ASSERT_NE(background, 0);

  window->BitMaps1->trigger();  // off
  EXPECT_EQ(CaptionsShown(*sheet), (TCaptions{true, true, true}));
  // Files changed while pictures are off are what comes back when they are on again.
  WriteBitmap(pictures.File("ZENDRA1.BMP"), Qt::magenta);
  WriteBitmap(pictures.File("zendra22.bmp"), Qt::cyan);
  dialogs.answers.push_back(Q(pictures.File("ZENDRA1.BMP")));
  window->BitMaps1->trigger();  // on: asks for the directory again
  EXPECT_EQ(CaptionsShown(*sheet), (TCaptions{false, false, false}));
  EXPECT_EQ(sheet->ImageNave->Picture().pixelColor(0, 0), QColor(Qt::magenta));
  EXPECT_EQ(sheet->ImagenRaza->Picture().pixelColor(0, 0), QColor(Qt::cyan));
  WriteBitmap(pictures.File("ZENDRA3BACK.BMP"), Qt::black);
  window->BitMaps1->trigger();  // off and on once more: the background stays as loaded
  dialogs.answers.push_back(Q(pictures.File("ZENDRA1.BMP")));
  window->BitMaps1->trigger();
  EXPECT_EQ(sheet->ImagenFondo->Picture().cacheKey(), background);
}

TEST_F(PictureOptionTest, AStartPictureCutShortLeavesPicturesOff) {
  WriteBitmap(pictures.File("zendra33.bmp"), Qt::white);
  TBytes cut = pictures.Read("zendra33.bmp");
  cut.resize(cut.size() - 4);  // the last row incomplete
  pictures.Write("zendra33.bmp", cut);
  std::string ini =
      "[PATHS]\nBaseDir=x\nDirData=" + program.Path() + "\nBitMaps=" + pictures.Path();
  program.Write("brennic.ini", TBytes(ini.begin(), ini.end()));
  window = std::make_unique<TFBrennic20>(Q(program.Path()));
  EXPECT_FALSE(window->BitMaps1->isChecked());
  EXPECT_EQ(DirBitmaps, kNoBitmaps);
}

TEST_F(PictureOptionTest, ASheetOpenedUnderTheMarkerKeepsItsRaceCaptions) {
  window = std::make_unique<TFBrennic20>(Q(program.Path()));  // no zendra33.bmp: off
  ASSERT_EQ(DirBitmaps, kNoBitmaps);
  window->RaceItems[0]->trigger();
  TFFichaBase* sheet = window->RaceWindow(0);
  EXPECT_TRUE(sheet->FicheroRaza.startsWith(kNoBitmaps));
  dialogs.answers.push_back(Q(pictures.File("ZENDRA1.BMP")));
  window->BitMaps1->trigger();
  ASSERT_TRUE(window->BitMaps1->isChecked());
  EXPECT_EQ(CaptionsShown(*sheet), (TCaptions{false, true, true}));
  EXPECT_TRUE(sheet->ImageNave->HasPicture());
  window->RaceItems[1]->trigger();  // a sheet opened now takes the chosen directory
  EXPECT_EQ(window->RaceWindow(1)->FicheroRaza, Q(pictures.File("zendra44.bmp")));
}

}  // namespace
