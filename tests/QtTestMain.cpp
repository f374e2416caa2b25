// Runs GoogleTest inside a QApplication on the offscreen platform, with the program's fonts.

#include <gtest/gtest.h>

#include <QApplication>

#include "sheet/UControls.h"

int main(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SustituirFuentes();  // the program's fonts, as its entry sets them
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
