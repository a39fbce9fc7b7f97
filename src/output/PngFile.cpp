#include "output/PngFile.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

namespace zentrova {

namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
// Compressed data is cut into chunks of this size; any size up to 2^31 - 1 would do.
constexpr std::size_t kMaxDataChunk = std::size_t(1) << 20;
// Filtered rows are handed to zlib in blocks of about this size.
constexpr std::size_t kDeflateBlock = std::size_t(1) << 16;

constexpr std::uint32_t kNoColour = 0xFFFFFFFFu; // never a colour once the alpha byte is masked off

enum ColourType : unsigned char { kGrey = 0, kRgb = 2, kPalette = 3 };
enum Filter : unsigned char { kNone = 0, kSub = 1, kUp = 2 };

void appendBigEndian(std::string& out, std::uint32_t v)
{
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(bytes, 4);
}

void appendChunk(std::string& out, const char (&type)[5], std::string_view data)
{
    appendBigEndian(out, std::uint32_t(data.size()));
    const std::size_t start = out.size();
    out.append(type, 4);
    out.append(data);
    const auto* checked = reinterpret_cast<const Bytef*>(out.data() + start);
    appendBigEndian(out, std::uint32_t(crc32(0L, checked, uInt(out.size() - start))));
}

std::uint32_t colourAt(const unsigned char* row, int x)
{
    std::uint32_t pixel;
    std::memcpy(&pixel, row + std::size_t(x) * 4, 4);
    return pixel & 0xFFFFFFu;
}

bool isGrey(std::uint32_t c) { return (c >> 16 & 0xFF) == (c & 0xFF) && (c >> 8 & 0xFF) == (c & 0xFF); }

// A picture's colours in the order they are first met, up to 256 of them.
class Palette {
public:
    Palette() { keys.fill(kNoColour); }

    // The index of `colour`, added when new; -1 once 256 colours are taken.
    int indexOf(std::uint32_t colour)
    {
        for (std::size_t slot = (colour * 2654435761u) >> 22;; slot = (slot + 1) % kSlots) {
            if (keys[slot] == colour)
                return indices[slot];
            if (keys[slot] == kNoColour) {
                if (colours.size() == 256)
                    return -1;
                keys[slot] = colour;
                indices[slot] = std::uint8_t(colours.size());
                colours.push_back(colour);
                return indices[slot];
            }
        }
    }

    std::vector<std::uint32_t> colours;

private:
    static constexpr std::size_t kSlots = 1024; // four times the most colours kept: probes stay short
    std::array<std::uint32_t, kSlots> keys;
    std::array<std::uint8_t, kSlots> indices{};
};

// Which rows are the same as the one above: those need no second look, and
// pages are mostly such rows.
std::vector<bool> repeatedRows(const OpaqueRows& rows)
{
    std::vector<bool> repeated(std::size_t(rows.height), false);
    for (int y = 1; y < rows.height; ++y)
        repeated[std::size_t(y)] = std::memcmp(rows.top + rows.stride * std::size_t(y),
                                               rows.top + rows.stride * std::size_t(y - 1),
                                               std::size_t(rows.width) * 4) == 0;
    return repeated;
}

// False when the picture has more than 256 colours.
bool collectColours(const OpaqueRows& rows, const std::vector<bool>& repeated, Palette& palette)
{
    for (int y = 0; y < rows.height; ++y) {
        if (repeated[std::size_t(y)])
            continue;
        const unsigned char* row = rows.top + rows.stride * std::size_t(y);
        std::uint32_t last = kNoColour;
        for (int x = 0; x < rows.width; ++x) {
            const std::uint32_t c = colourAt(row, x);
            if (c != last && palette.indexOf(c) < 0)
                return false;
            last = c;
        }
    }
    return true;
}

// How pixels are stored: grey and palette pixels take a byte, or less for a
// palette of up to 16 colours; RGB pixels three bytes.
struct Layout {
    ColourType type;
    int bitDepth;

    std::size_t rowBytes(int width) const { return (std::size_t(width) * pixelBits() + 7) / 8; }
    // The filters look back a whole pixel, or a byte when pixels are smaller.
    std::size_t filterStep() const { return (std::size_t(pixelBits()) + 7) / 8; }
    int pixelBits() const { return type == kRgb ? 3 * bitDepth : bitDepth; }
};

Layout layoutFor(bool fewColours, const std::vector<std::uint32_t>& colours)
{
    if (!fewColours)
        return {kRgb, 8};
    const std::size_t n = colours.size();
    if (n <= 16)
        return {kPalette, n <= 2 ? 1 : n <= 4 ? 2 : 4};
    if (std::all_of(colours.begin(), colours.end(), isGrey))
        return {kGrey, 8};
    return {kPalette, 8};
}

// One row in the file's pixel layout, before filtering.
void packRow(const unsigned char* row, int width, Layout layout, Palette& palette, unsigned char* out)
{
    switch (layout.type) {
    case kGrey:
        for (int x = 0; x < width; ++x)
            out[x] = static_cast<unsigned char>(colourAt(row, x));
        break;
    case kPalette: {
        const int depth = layout.bitDepth;
        if (depth < 8)
            std::memset(out, 0, layout.rowBytes(width));
        std::uint32_t last = kNoColour;
        unsigned index = 0;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = colourAt(row, x);
            if (c != last) {
                index = unsigned(palette.indexOf(c));
                last = c;
            }
            if (depth == 8) {
                out[x] = static_cast<unsigned char>(index);
            } else {
                // The leftmost pixel in the highest bits.
                const int bit = x * depth;
                out[bit >> 3] |= static_cast<unsigned char>(index << (8 - depth - (bit & 7)));
            }
        }
        break;
    }
    case kRgb:
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = colourAt(row, x);
            *out++ = static_cast<unsigned char>(c >> 16);
            *out++ = static_cast<unsigned char>(c >> 8);
            *out++ = static_cast<unsigned char>(c);
        }
        break;
    }
}

unsigned changes(const unsigned char* bytes, std::size_t n)
{
    unsigned count = bytes[0] != 0;
    for (std::size_t i = 1; i < n; ++i)
        count += bytes[i] != bytes[i - 1];
    return count;
}

// A row filtered three ways, and the way that leaves the fewest changes from
// byte to byte, as deflate codes a run of equal bytes cheaply: Up for rows
// like the one above, Sub for even colour along the row, None for palette
// rows of changing colours.
class RowFilters {
public:
    RowFilters(std::size_t rowBytes, std::size_t step) : n(rowBytes), step(step), sub(rowBytes), up(rowBytes) {}

    void appendCheapest(const unsigned char* cur, const unsigned char* above, std::vector<unsigned char>& out)
    {
        for (std::size_t i = 0; i < n; ++i)
            sub[i] = static_cast<unsigned char>(cur[i] - (i >= step ? cur[i - step] : 0));
        for (std::size_t i = 0; i < n; ++i)
            up[i] = static_cast<unsigned char>(cur[i] - above[i]);
        const unsigned byNone = changes(cur, n), bySub = changes(sub.data(), n), byUp = changes(up.data(), n);
        const Filter filter = byUp <= bySub && byUp <= byNone ? kUp : bySub <= byNone ? kSub : kNone;
        const unsigned char* chosen = filter == kUp ? up.data() : filter == kSub ? sub.data() : cur;
        out.push_back(filter);
        out.insert(out.end(), chosen, chosen + n);
    }

private:
    std::size_t n;
    std::size_t step;
    std::vector<unsigned char> sub, up;
};

// A zlib stream whose output grows in a string.
class Deflater {
public:
    Deflater()
    {
        // The fastest level, looking only for runs: page pictures are long
        // runs of white, and filtered rows long runs of zeros.
        ok = deflateInit2(&stream, 1, Z_DEFLATED, 15, 8, Z_RLE) == Z_OK;
    }
    ~Deflater() { deflateEnd(&stream); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    bool add(const std::vector<unsigned char>& bytes, bool last)
    {
        if (!ok)
            return false;
        stream.next_in = const_cast<Bytef*>(bytes.data());
        stream.avail_in = uInt(bytes.size());
        const int flush = last ? Z_FINISH : Z_NO_FLUSH;
        for (;;) {
            if (stream.avail_out == 0)
                grow();
            const int result = deflate(&stream, flush);
            produced = out.size() - stream.avail_out;
            if (result == Z_STREAM_END)
                break;
            if (result != Z_OK && result != Z_BUF_ERROR)
                return ok = false;
            if (!last && stream.avail_in == 0 && stream.avail_out > 0)
                break;
        }
        if (last)
            out.resize(produced);
        return true;
    }

    std::string out;

private:
    void grow()
    {
        out.resize(std::max<std::size_t>(out.size() * 2, kDeflateBlock));
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
        stream.avail_out = uInt(out.size() - produced);
    }

    z_stream stream{};
    std::size_t produced = 0;
    bool ok = false;
};

// The pixels packed, filtered and compressed.
std::optional<std::string> compressedPixels(const OpaqueRows& rows, const std::vector<bool>& repeated, Layout layout,
                                            Palette& palette)
{
    const std::size_t rowBytes = layout.rowBytes(rows.width);
    std::vector<unsigned char> above(rowBytes, 0), cur(rowBytes);
    RowFilters filters(rowBytes, layout.filterStep());
    std::vector<unsigned char> block;
    block.reserve(kDeflateBlock + rowBytes + 1);
    Deflater deflater;
    for (int y = 0; y < rows.height; ++y) {
        if (repeated[std::size_t(y)]) {
            block.push_back(kUp);
            block.resize(block.size() + rowBytes, 0);
        } else {
            packRow(rows.top + rows.stride * std::size_t(y), rows.width, layout, palette, cur.data());
            filters.appendCheapest(cur.data(), above.data(), block);
            above.swap(cur);
        }
        const bool last = y + 1 == rows.height;
        if ((block.size() >= kDeflateBlock || last) && !deflater.add(block, last))
            return std::nullopt;
        if (block.size() >= kDeflateBlock)
            block.clear();
    }
    return std::move(deflater.out);
}

} // namespace

std::optional<std::string> pngFileBytes(const OpaqueRows& rows)
{
    if (rows.width <= 0 || rows.height <= 0 || !rows.top || rows.stride < std::size_t(rows.width) * 4)
        return std::nullopt;
    const std::vector<bool> repeated = repeatedRows(rows);
    Palette palette;
    const bool fewColours = collectColours(rows, repeated, palette);
    const Layout layout = layoutFor(fewColours, palette.colours);
    std::optional<std::string> pixels = compressedPixels(rows, repeated, layout, palette);
    if (!pixels)
        return std::nullopt;

    std::string png(kSignature);
    std::string header;
    appendBigEndian(header, std::uint32_t(rows.width));
    appendBigEndian(header, std::uint32_t(rows.height));
    // Deflate, adaptive filters, no interlacing.
    header += {char(layout.bitDepth), char(layout.type), char(0), char(0), char(0)};
    appendChunk(png, "IHDR", header);
    if (layout.type == kPalette) {
        std::string entries;
        for (std::uint32_t c : palette.colours)
            entries += {char(c >> 16), char(c >> 8), char(c)};
        appendChunk(png, "PLTE", entries);
    }
    if (rows.dotsPerMetreX > 0 || rows.dotsPerMetreY > 0) {
        std::string resolution;
        appendBigEndian(resolution, std::uint32_t(std::max(rows.dotsPerMetreX, 0)));
        appendBigEndian(resolution, std::uint32_t(std::max(rows.dotsPerMetreY, 0)));
        resolution += char(1); // per metre
        appendChunk(png, "pHYs", resolution);
    }
    for (std::size_t at = 0; at < pixels->size(); at += kMaxDataChunk)
        appendChunk(png, "IDAT", std::string_view(*pixels).substr(at, kMaxDataChunk));
    appendChunk(png, "IEND", {});
    return png;
}

} // namespace zentrova
