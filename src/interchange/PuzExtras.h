#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zentrova::puz {

// The sections that may follow a .puz file's notes, each a four-letter name,
// a 16-bit length and checksum, the data and a NUL: "GRBS" marks rebus
// squares (a byte per square, its entry in "RTBL" plus one), "RTBL" lists
// their texts (" 1:STAR;"), "GEXT" holds flags per square (0x80 circled).
struct PuzRebus {
    int x = 0, y = 0; // the first rebus square, from 0
    std::string text; // as the table gives it, or a description
};

struct PuzExtras {
    std::optional<PuzRebus> rebus;
    bool circles = false;
};

// What the sections in `tail` say about a width x height grid; damaged or
// unknown sections end the reading, as solving programs do.
PuzExtras readExtras(std::string_view tail, int width, int height);

} // namespace zentrova::puz
