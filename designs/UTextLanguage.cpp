#include "UTextLanguage.h"

namespace {
TLanguage current = TLanguage::Spanish;
}

TLanguage TextLanguage() {
  return current;
}

void SetTextLanguage(TLanguage language) {
  current = language;
}
