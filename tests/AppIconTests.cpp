// The program's icon: one picture at every size, a tile with transparent corners; the
// windows carry the small sizes only, and those and the icon theme's files the build
// wrote are that picture.

#include <gtest/gtest.h>

#include <QPixmap>

#include "desktop/UAppIconPicture.h"
#include "shell/UAppIcon.h"

namespace {

// As a PNG file holds it, so that pictures read back compare pixel for pixel.
QImage Straight(const QImage& image) {
  return image.convertToFormat(QImage::Format_ARGB32);
}

TEST(AppIcon, DrawnAtEverySize) {
  std::vector<int> sizes(kAppIconThemeSizes.begin(), kAppIconThemeSizes.end());
  sizes.insert(sizes.end(), kAppIconWindowSizes.begin(), kAppIconWindowSizes.end());
  for (const int size : sizes) {
    SCOPED_TRACE(size);
    const QImage image = DrawAppIcon(size);
    ASSERT_EQ(image.size(), QSize(size, size));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(size - 1, size - 1)), 0);
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
    EXPECT_GT(image.convertToFormat(QImage::Format_Indexed8).colorCount(), 8);  // not a blank
  }
}

TEST(AppIcon, WindowsCarryTheSmallSizesOfThePicture) {
  const QIcon icon = AppIcon();
  QList<QSize> expected;
  for (const int size : kAppIconWindowSizes) expected.append(QSize(size, size));
  EXPECT_EQ(icon.availableSizes(), expected);
  for (const int size : kAppIconWindowSizes) {
    SCOPED_TRACE(size);
    EXPECT_EQ(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              DrawAppIcon(size));
  }
}

TEST(AppIcon, IconThemeFilesAreThePicture) {
  for (const int size : kAppIconThemeSizes) {
    SCOPED_TRACE(size);
    const QString side = QString::number(size);
    const QImage file(
        QStringLiteral(BRENNIC_ICON_DIR "/hicolor/%1x%1/apps/brennic20.png").arg(side));
    ASSERT_FALSE(file.isNull());
    EXPECT_EQ(Straight(file), Straight(DrawAppIcon(size)));
  }
}

}  // namespace
