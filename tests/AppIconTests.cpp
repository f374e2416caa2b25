// The program's icon: drawn at every installed size, the same picture each time, a tile
// with transparent corners, and all sizes in the windows' icon.

#include <gtest/gtest.h>

#include "shell/UAppIcon.h"

namespace {

TEST(AppIcon, DrawnAtEveryInstalledSize) {
  const QIcon icon = AppIcon();
  for (const int size : kAppIconSizes) {
    SCOPED_TRACE(size);
    const QImage image = DrawAppIcon(size);
    ASSERT_EQ(image.size(), QSize(size, size));
    EXPECT_EQ(image, DrawAppIcon(size));  // the build's files do not change from run to run
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(size - 1, size - 1)), 0);
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
    EXPECT_GT(image.convertToFormat(QImage::Format_Indexed8).colorCount(), 8);  // not a blank
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
  }
}

}  // namespace
