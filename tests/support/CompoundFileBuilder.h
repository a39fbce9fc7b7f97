#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace zentrova::test {

// Builds compound files by hand (4096-byte sectors, so no extension of the
// allocation table is needed), to try the reader on directories no library
// would write.
class CompoundFileBuilder {
public:
    static constexpr std::uint32_t kNoStream = 0xFFFFFFFF;

    struct Entry {
        std::string name;
        std::uint8_t type = 2; // 1 storage, 2 stream, 5 root
        std::uint32_t left = kNoStream, right = kNoStream, child = kNoStream;
        std::string data; // a stream's bytes, stored in whole sectors
    };

    std::vector<Entry> entries;

    // A root whose streams hang one below the other through their right link:
    // a directory tree as deep as it is long.
    static CompoundFileBuilder chain(int streams)
    {
        CompoundFileBuilder b;
        b.entries.push_back({"Root Entry", 5, kNoStream, kNoStream, streams > 0 ? 1u : kNoStream, {}});
        for (int i = 1; i <= streams; ++i)
            b.entries.push_back({"s" + std::to_string(i), 2, kNoStream,
                                 i < streams ? static_cast<std::uint32_t>(i + 1) : kNoStream, kNoStream, {}});
        return b;
    }

    std::string bytes() const
    {
        constexpr std::size_t kSector = 4096;
        const std::size_t dirSectors = (entries.size() * 128 + kSector - 1) / kSector;
        std::vector<std::size_t> dataSectors;
        std::size_t next = dirSectors;
        for (const Entry& e : entries) {
            dataSectors.push_back(next);
            next += (e.data.size() + kSector - 1) / kSector;
        }
        const std::size_t fatSectors = (next + 1 + kSector / 4 - 1) / (kSector / 4 - 1) + 1;
        const std::size_t total = next + fatSectors;
        std::vector<std::uint32_t> fat(fatSectors * kSector / 4, kNoStream);
        auto link = [&](std::size_t first, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i)
                fat[first + i] = i + 1 < count ? static_cast<std::uint32_t>(first + i + 1) : 0xFFFFFFFE;
        };
        link(0, dirSectors);
        for (std::size_t i = 0; i < entries.size(); ++i)
            link(dataSectors[i], (entries[i].data.size() + kSector - 1) / kSector);
        for (std::size_t i = next; i < total; ++i)
            fat[i] = 0xFFFFFFFD;

        std::string out(kSector * (total + 1), '\0');
        const unsigned char signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
        out.replace(0, 8, reinterpret_cast<const char*>(signature), 8);
        put16(out, 0x18, 0x3E);
        put16(out, 0x1A, 4);
        put16(out, 0x1C, 0xFFFE);
        put16(out, 0x1E, 12);
        put16(out, 0x20, 6);
        put32(out, 0x28, static_cast<std::uint32_t>(dirSectors));
        put32(out, 0x2C, static_cast<std::uint32_t>(fatSectors));
        put32(out, 0x30, 0);
        put32(out, 0x38, 4096);
        put32(out, 0x3C, 0xFFFFFFFE);
        put32(out, 0x44, 0xFFFFFFFE);
        for (std::size_t i = 0; i < 109; ++i)
            put32(out, 0x4C + 4 * i, i < fatSectors ? static_cast<std::uint32_t>(next + i) : kNoStream);
        for (std::size_t i = 0; i < fat.size(); ++i)
            put32(out, (next + 1) * kSector + 4 * i, fat[i]);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            const std::size_t at = kSector + i * 128;
            for (std::size_t k = 0; k < e.name.size() && k < 31; ++k)
                put16(out, at + 2 * k, static_cast<unsigned char>(e.name[k]));
            put16(out, at + 0x40, static_cast<std::uint16_t>(2 * (std::min<std::size_t>(e.name.size(), 31) + 1)));
            out[at + 0x42] = static_cast<char>(e.type);
            out[at + 0x43] = 1;
            put32(out, at + 0x44, e.left);
            put32(out, at + 0x48, e.right);
            put32(out, at + 0x4C, e.child);
            const bool hasData = !e.data.empty();
            put32(out, at + 0x74, hasData ? static_cast<std::uint32_t>(dataSectors[i]) : 0xFFFFFFFE);
            put32(out, at + 0x78, static_cast<std::uint32_t>(e.data.size()));
            if (hasData)
                out.replace((dataSectors[i] + 1) * kSector, e.data.size(), e.data);
        }
        return out;
    }

private:
    static void put16(std::string& s, std::size_t at, std::uint32_t v)
    {
        s[at] = static_cast<char>(v & 0xFF);
        s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
    }
    static void put32(std::string& s, std::size_t at, std::uint32_t v)
    {
        put16(s, at, v & 0xFFFF);
        put16(s, at + 2, v >> 16);
    }
};

} // namespace zentrova::test
