#include "model/CompoundFileCheck.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace zentrova::compound_file {

namespace {
constexpr std::uint32_t kNoStream = 0xFFFFFFFF;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kMaxRegularSector = 0xFFFFFFFA;
constexpr std::size_t kHeaderFatSlots = 109;
constexpr std::size_t kEntrySize = 128;

std::uint32_t le32(std::string_view b, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t le16(std::string_view b, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

class Layout {
public:
    explicit Layout(std::string_view b) : bytes(b) {}

    bool readHeader()
    {
        if (bytes.size() < 512)
            return false;
        const unsigned shift = le16(bytes, 0x1E);
        if (shift != 9 && shift != 12)
            return false;
        sectorSize = std::size_t{1} << shift;
        if (bytes.size() < sectorSize)
            return false;
        // Sectors follow the header, which takes one sector; a partial last sector still counts.
        sectorCount = (bytes.size() - sectorSize + sectorSize - 1) / sectorSize;
        return true;
    }

    // The allocation table, gathered from the header's slots and the chain of
    // extension sectors; each sector of it used once.
    bool readFat()
    {
        const std::uint32_t fatSectors = le32(bytes, 0x2C);
        if (fatSectors > sectorCount)
            return false;
        std::vector<std::uint32_t> fatLocations;
        for (std::size_t i = 0; i < kHeaderFatSlots && fatLocations.size() < fatSectors; ++i)
            fatLocations.push_back(le32(bytes, 0x4C + 4 * i));
        std::uint32_t ext = le32(bytes, 0x44);
        const std::size_t perExt = sectorSize / 4 - 1;
        std::vector<bool> seen(sectorCount);
        while (fatLocations.size() < fatSectors) {
            if (ext >= sectorCount || seen[ext])
                return false;
            seen[ext] = true;
            const std::size_t at = offsetOf(ext);
            for (std::size_t i = 0; i < perExt && fatLocations.size() < fatSectors; ++i)
                fatLocations.push_back(wordAt(at + 4 * i));
            ext = wordAt(at + 4 * perExt);
        }
        fat.reserve(fatLocations.size() * (sectorSize / 4));
        for (std::uint32_t s : fatLocations) {
            if (s >= sectorCount || seen[s])
                return false;
            seen[s] = true;
            const std::size_t at = offsetOf(s);
            for (std::size_t i = 0; i < sectorSize / 4; ++i)
                fat.push_back(wordAt(at + 4 * i));
        }
        return true;
    }

    // The directory's sectors in order: a chain that ends properly, never
    // loops and stays inside the file.
    bool readDirectoryChain()
    {
        std::vector<bool> seen(sectorCount);
        for (std::uint32_t s = le32(bytes, 0x30); s != kEndOfChain;) {
            if (s > kMaxRegularSector || s >= sectorCount || s >= fat.size() || seen[s])
                return false;
            seen[s] = true;
            directory.push_back(s);
            s = fat[s];
        }
        return !directory.empty();
    }

    // Walks the tree from the root entry as a reader does: siblings through the
    // left and right links, storages through their child link.
    bool walkDirectory() const
    {
        const std::size_t perSector = sectorSize / kEntrySize;
        const std::size_t entryCount = directory.size() * perSector;
        std::vector<bool> visited(entryCount);
        std::vector<std::pair<std::uint32_t, int>> pending{{0, 1}};
        int reached = 0;
        while (!pending.empty()) {
            const auto [entry, depth] = pending.back();
            pending.pop_back();
            if (entry >= entryCount || visited[entry] || depth > kMaxDirectoryDepth ||
                ++reached > kMaxDirectoryEntries)
                return false;
            visited[entry] = true;
            const std::size_t at = offsetOf(directory[entry / perSector]) + (entry % perSector) * kEntrySize;
            if (at + kEntrySize > bytes.size())
                return false;
            const auto type = static_cast<unsigned char>(bytes[at + 0x42]);
            if (type != 1 && type != 2 && type != 5)
                return false;
            if (entry == 0 && type != 5)
                return false;
            for (std::size_t link : {std::size_t{0x44}, std::size_t{0x48}, std::size_t{0x4C}}) {
                const std::uint32_t next = le32(bytes, at + link);
                if (next == kNoStream)
                    continue;
                // The root has no siblings; a stream has no children.
                if ((entry == 0 && link != 0x4C) || (type == 2 && link == 0x4C))
                    return false;
                pending.emplace_back(next, depth + 1);
            }
        }
        return true;
    }

private:
    std::size_t offsetOf(std::uint32_t sector) const { return (std::size_t{sector} + 1) * sectorSize; }
    // A word of a sector that may be cut short at the end of the file reads as unused.
    std::uint32_t wordAt(std::size_t at) const { return at + 4 <= bytes.size() ? le32(bytes, at) : kNoStream; }

    std::string_view bytes;
    std::size_t sectorSize = 512;
    std::size_t sectorCount = 0;
    std::vector<std::uint32_t> fat;
    std::vector<std::uint32_t> directory;
};
} // namespace

bool hasSoundStructure(std::string_view fileBytes)
{
    Layout layout(fileBytes);
    return layout.readHeader() && layout.readFat() && layout.readDirectoryChain() && layout.walkDirectory();
}

} // namespace zentrova::compound_file
