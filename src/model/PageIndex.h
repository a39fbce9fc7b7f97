#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "foundation/Length.h"

namespace zentrova {

class DocumentModel;
class PageItem;

// Which shown items reach which page, taken from the items' drawn areas when
// made: an output makes one and draws each page from the items it lists, so
// a page costs what it holds, not what the document holds.
class PageIndex {
public:
    explicit PageIndex(const DocumentModel& model);

    // The items that may leave marks on page `page` (0 for the first), in
    // drawing order.
    std::vector<PageItem*> itemsOn(int page) const;

    // How far pens and glyphs may overhang an item's drawn area.
    static constexpr float kSlackMm = 10.0f;

private:
    struct Reach {
        std::size_t item;
        long long first, last; // pages
    };

    const DocumentModel& model;
    // Items reaching a few pages are listed under each; the rare one across
    // many pages (a rectangle from a file may span billions) is kept aside.
    std::unordered_map<long long, std::vector<std::size_t>> byPage;
    std::vector<Reach> tall;
};

} // namespace zentrova
