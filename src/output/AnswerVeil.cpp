#include "output/AnswerVeil.h"

#include <array>
#include <cstdint>

namespace zentrova {

namespace {
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kKeyBytes = 16;

std::string xorWithKey(std::string_view text, std::string_view key)
{
    std::string out(text);
    if (key.empty())
        return out;
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char>(static_cast<unsigned char>(out[i]) ^ static_cast<unsigned char>(key[i % key.size()]));
    return out;
}
} // namespace

std::string veilKeyFor(std::string_view content)
{
    // FNV-1a, stirred once more for each further byte of the key.
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : content)
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    std::string key;
    for (std::size_t i = 0; i < kKeyBytes; ++i) {
        h = (h ^ (h >> 29)) * 0xbf58476d1ce4e5b9ull;
        key.push_back(static_cast<char>((h >> 32) & 0xff));
    }
    return key;
}

std::string veilText(std::string_view text, std::string_view key) { return toBase64(xorWithKey(text, key)); }

std::optional<std::string> unveilText(std::string_view veiled, std::string_view key)
{
    std::optional<std::string> bytes = fromBase64(veiled);
    if (!bytes)
        return std::nullopt;
    return xorWithKey(*bytes, key);
}

std::string toBase64(std::string_view bytes)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size())
            n |= static_cast<unsigned char>(bytes[i + 2]);
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=');
        out.push_back(i + 2 < bytes.size() ? kAlphabet[n & 63] : '=');
    }
    return out;
}

std::optional<std::string> fromBase64(std::string_view text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::string out;
    std::uint32_t n = 0;
    int bits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '=') {
            // Padding ends the text: one or two, in the last group only.
            if (i + 2 < text.size() || text.find_first_not_of('=', i) != std::string_view::npos)
                return std::nullopt;
            break;
        }
        const std::size_t value = kAlphabet.find(text[i]);
        if (value == std::string_view::npos)
            return std::nullopt;
        n = (n << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((n >> bits) & 0xff));
        }
    }
    return out;
}

} // namespace zentrova
