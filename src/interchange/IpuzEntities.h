#pragma once

#include <string>
#include <string_view>

namespace zentrova {

// ipuz text fields may hold HTML: '&', '<' and '>' travel as entities.
std::string escapeIpuzText(std::string_view text);
// The named entities of escapeIpuzText plus &quot;, &apos; and numeric
// character references; anything else stays as written.
std::string unescapeIpuzText(std::string_view text);

} // namespace zentrova
