#pragma once

#include <string_view>

namespace zentrova::compound_file {

// Whether the compound file's header, allocation table and directory are built
// soundly enough to be handed to the library that reads it: every chain and
// link within the file, no sector or entry reached twice, and a directory of a
// size and depth a document can have. The library walks the directory
// recursively, so a crafted chain of many thousands of entries would exhaust
// the stack; such a file is refused here instead, in time linear in its size.
bool hasSoundStructure(std::string_view fileBytes);

// Limits of the directory walk: far beyond anything a document file holds.
inline constexpr int kMaxDirectoryEntries = 4096;
inline constexpr int kMaxDirectoryDepth = 64;

} // namespace zentrova::compound_file
