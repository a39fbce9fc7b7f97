#pragma once

#include <cstdint>
#include <memory>
#include <string>

class QGuiApplication;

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
// The application object a headless command needs for fonts, on the platform
// chosen above; numbers stay in the C locale the files are written in.
std::unique_ptr<QGuiApplication> makeHeadlessGuiApplication();
// Prints "zentrova: MESSAGE" on standard error; 1, a failed command's exit status.
int failBatch(const std::string& message);
// A seed from the clock, printed so that the same run can be asked for again.
std::uint32_t seedFromClock();

} // namespace zentrova
