#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zentrova {

// Document files: a compound file whose root storage carries our class id and
// holds one stream "Contents" with the document text.
namespace compound_file {

// {910548A2-EE6D-4FB9-AA37-98EA041877B1} as stored: Data1..3 little-endian, then Data4.
inline constexpr unsigned char kClassId[16] = {0xA2, 0x48, 0x05, 0x91, 0x6D, 0xEE, 0xB9, 0x4F,
                                               0xAA, 0x37, 0x98, 0xEA, 0x04, 0x18, 0x77, 0xB1};
inline constexpr const char* kStreamName = "Contents";

// The document text held by a file's bytes. Bytes that are not a compound
// file are the text themselves; a compound file without a readable
// "Contents" stream (any letter case) gives nothing.
std::optional<std::string> readContents(std::string_view fileBytes);

// Writes a compound file holding the contents, atomically: a temporary file
// beside the target is renamed over it only once everything was written.
// On failure the target is untouched and error says why.
bool writeContents(const std::string& path, std::string_view contents, std::string& error);

// Gives each piece of the contents to its argument in order; false when a
// piece was refused or the contents could not be made.
using ContentsWriter = std::function<bool(const std::function<bool(std::string_view)>& piece)>;
// The same, the contents handed over in pieces: a large document is never
// held whole.
bool writeContents(const std::string& path, const ContentsWriter& write, std::string& error);

} // namespace compound_file
} // namespace zentrova
