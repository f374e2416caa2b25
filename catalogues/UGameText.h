#pragma once
// Texts as the game stores them: single bytes in the Windows-1252 code page. They stay
// bytes until they are shown; Cp1252ToUtf8 is the one conversion for display.

#include <string>
#include <string_view>

// "¡¡¡ Error !!!": what a name query answers when there is no name to read.
inline constexpr std::string_view kErrorText = "\xA1\xA1\xA1 Error !!!";

// The UTF-8 form of Windows-1252 bytes. The five bytes the code page leaves undefined
// are shown as the C1 control characters of the same value.
std::string Cp1252ToUtf8(std::string_view bytes);
