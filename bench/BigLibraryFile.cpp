// Writes the designs file of the library benchmarks for the whole-process one
// (bench/library-open.sh): the designs of BigLibrary.h over the data set in data-dir.
//
// Usage: big_library_file <data-dir> <designs.json> <count>

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "BigLibrary.h"
#include "designs/UDesignStore.h"
#include "shell/UDataSet.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 4 || std::atoi(argv[3]) < 1) {
    std::fprintf(stderr, "usage: big_library_file <data-dir> <designs.json> <count>\n");
    return 1;
  }
  if (!LoadDataSet(argv[1])) {
    std::fprintf(stderr, "big_library_file: no data set in %s\n", argv[1]);
    return 1;
  }
  const QByteArray json = DesignsJson(BigLibraryDesigns(std::atoi(argv[3])));
  ReleaseDataSet();
  QFile file(QString::fromLocal8Bit(argv[2]));
  if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.flush()) {
    std::fprintf(stderr, "big_library_file: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
