#include "Generica.h"

QString DirBitmaps;
