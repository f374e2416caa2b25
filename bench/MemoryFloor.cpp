// The toolkit's floor for the peak-memory comparison: a bare maximised window, plus as
// many bare windows of a ship sheet's size as the argument says (none by default), to
// show what the toolkit itself needs for each window the program opens.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <cstdlib>
#include <memory>
#include <vector>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setCentralWidget(new QLabel);
  window.showMaximized();
  std::vector<std::unique_ptr<QWidget>> sheets;
  for (int i = 0, count = argc > 1 ? std::atoi(argv[1]) : 0; i < count; ++i) {
    sheets.push_back(std::make_unique<QWidget>());
    sheets.back()->resize(580, 381);
    sheets.back()->show();
  }
  QCoreApplication::processEvents();
  return 0;
}
