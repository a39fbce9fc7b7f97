#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zentrova {

// A web page checks its answers offline, so it holds them; veiled, they are
// neither read in the page's text nor found by searching it. This keeps a
// pupil from reading them off, not anyone from working them out.

// A key made from the puzzle's own bytes: the same document gives the same page.
std::string veilKeyFor(std::string_view content);
// base64(text XOR key, the key repeated).
std::string veilText(std::string_view text, std::string_view key);
// The text again; nothing for input that is not base64.
std::optional<std::string> unveilText(std::string_view veiled, std::string_view key);

std::string toBase64(std::string_view bytes);
std::optional<std::string> fromBase64(std::string_view text);

} // namespace zentrova
