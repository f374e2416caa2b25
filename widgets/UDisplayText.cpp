/*
 * Converts Windows-1252 bytes from the game's files to a QString, passing through UTF-8.
 */
#include "UDisplayText.h"

#include "catalogues/UGameText.h"

QString GameText(std::string_view bytes) {
  return QString::fromStdString(Cp1252ToUtf8(bytes));
}
