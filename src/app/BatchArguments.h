#pragma once

#include <string>

namespace zentrova {

// Pieces of the batch commands' own argument reading.

// The path, its ASCII letters in lower case.
std::string lowerAscii(std::string s);
// Whether the path ends in this extension (given in lower case, with its dot), in any letter case.
bool endsWithExtension(const std::string& path, const char* ext);
// A whole decimal number in lo..hi.
bool parseNumber(const std::string& text, long long lo, long long hi, long long& value);
// Qt's fonts need a platform, not a window: without a display, an offscreen
// one. Call before making the application object.
void chooseOffscreenWithoutDisplay();

} // namespace zentrova
