// The toolkit's floor for the peak-memory comparison: a bare maximised window.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setCentralWidget(new QLabel);
  window.showMaximized();
  QCoreApplication::processEvents();
  return 0;
}
