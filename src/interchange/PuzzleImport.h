#pragma once

#include <string>
#include <string_view>

#include "interchange/PuzzleFiles.h"

namespace zentrova {

class Clipboard;
class CZentrovaDoc;

// File > Open of an exchange file: a new, untitled document holding the
// puzzle group. A file that cannot be read or is refused is told to the user
// and leaves the open document exactly as it was.
bool openPuzzleDocument(CZentrovaDoc& doc, const std::string& path);

// A document file, or an exchange file by its extension.
bool openAnyDocument(CZentrovaDoc& doc, const std::string& path);

// Insert > From File, and paste of an exchange file's text: adds the group to
// the open document as one undo step ("Add Item"). Refusals change nothing.
bool insertPuzzleFile(CZentrovaDoc& doc, const std::string& path);
bool insertPuzzleBytes(CZentrovaDoc& doc, std::string_view bytes, PuzzleFormat format);

// Whether a text is worth trying as an ipuz puzzle (pasted text, for one).
bool looksLikeIpuz(std::string_view text);

// The clipboard's format for plain text, as other programs put it there.
inline constexpr const char* kPlainTextClipboardFormat = "text/plain";
// Paste when the clipboard holds no items but the text of an ipuz file.
bool clipboardHoldsIpuz(Clipboard& clipboard);
bool pasteIpuz(CZentrovaDoc& doc);

} // namespace zentrova
