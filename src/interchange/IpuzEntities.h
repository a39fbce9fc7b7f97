#pragma once

#include <string>
#include <string_view>

namespace zentrova {

// ipuz text fields may hold HTML: '&', '<' and '>' travel as entities.
std::string escapeIpuzText(std::string_view text);
// The named entities of escapeIpuzText plus &quot;, &apos;, a few of
// typography and numeric character references; the markup tags ipuz allows
// (<i>, <b>, <em>, <strong>, <sup>, <sub>, <br>...) are taken out and their text
// kept, as our text drawing has no styled runs. Anything else stays as written.
std::string unescapeIpuzText(std::string_view text);

} // namespace zentrova
