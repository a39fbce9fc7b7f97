#include "interchange/PuzLayout.h"

#include "foundation/Utf8.h"

namespace zentrova::puz {

std::uint16_t checksumRegion(std::string_view bytes, std::uint16_t sum)
{
    for (const char c : bytes) {
        sum = static_cast<std::uint16_t>((sum & 1) ? (sum >> 1) | 0x8000 : sum >> 1);
        sum = static_cast<std::uint16_t>(sum + static_cast<unsigned char>(c));
    }
    return sum;
}

namespace {
// Title, author, copyright and notes count with their NUL when not empty;
// clues count without it.
std::uint16_t stringsChecksum(const PuzStrings& s, std::uint16_t sum)
{
    auto withNul = [&sum](const std::string& text) {
        if (!text.empty())
            sum = checksumRegion(std::string_view(text.c_str(), text.size() + 1), sum);
    };
    withNul(s.title);
    withNul(s.author);
    withNul(s.copyright);
    for (const std::string& clue : s.clues)
        sum = checksumRegion(clue, sum);
    withNul(s.notes);
    return sum;
}
} // namespace

PuzChecksums computeChecksums(std::string_view header, std::string_view solution, std::string_view grid,
                              const PuzStrings& strings)
{
    PuzChecksums c;
    c.header = checksumRegion(header.substr(kWidthOffset, 8), 0);
    c.solution = checksumRegion(solution, 0);
    c.grid = checksumRegion(grid, 0);
    c.strings = stringsChecksum(strings, 0);
    std::uint16_t file = c.header;
    file = checksumRegion(solution, file);
    file = checksumRegion(grid, file);
    c.file = stringsChecksum(strings, file);
    const char* mask = "ICHEATED";
    const std::uint16_t parts[4] = {c.header, c.solution, c.grid, c.strings};
    for (int i = 0; i < 4; ++i) {
        c.masked[i] = static_cast<std::uint8_t>(mask[i] ^ (parts[i] & 0xFF));
        c.masked[4 + i] = static_cast<std::uint8_t>(mask[4 + i] ^ (parts[i] >> 8));
    }
    return c;
}

namespace {
// Windows-1252's characters at 0x80..0x9F; 0 where the code page has none.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
} // namespace

std::optional<std::string> toCodePage(std::string_view utf8)
{
    std::string out;
    for (const char32_t c : decodeUtf8(utf8)) {
        if (c == 0 || c == 0xFFFD)
            return std::nullopt;
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        int found = -1;
        for (int i = 0; i < 32; ++i)
            if (kHighControls[i] == c)
                found = i;
        if (found < 0)
            return std::nullopt;
        out += static_cast<char>(0x80 + found);
    }
    return out;
}

std::string fromCodePage(std::string_view bytes)
{
    std::string out;
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u < 0xA0)
            appendUtf8(out, kHighControls[u - 0x80] ? kHighControls[u - 0x80] : char32_t(u));
        else
            appendUtf8(out, u);
    }
    return out;
}

} // namespace zentrova::puz
