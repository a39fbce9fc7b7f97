#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "crossword/XWordClue.h"
#include "foundation/ViewTransform.h"
#include "model/PageLayout.h"
#include "support/RecordingContext.h"

namespace zentrova::test {

inline bool overlap(const LengthRect& a, const LengthRect& b)
{
    return a.left.millimetres < b.right.millimetres && b.left.millimetres < a.right.millimetres &&
           a.top.millimetres < b.bottom.millimetres && b.top.millimetres < a.bottom.millimetres;
}

// Each item inside the width of the page and the height of the page it starts
// on, and no two over each other.
inline void expectOnPagesWithoutOverlap(const std::vector<const PageItem*>& items, const PageLayout& pages)
{
    const float pageWidth = pages.getPageSize().x.millimetres;
    const float pageHeight = pages.getPageSize().y.millimetres;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const LengthRect r = items[i]->getRect();
        const int page = int(r.top.millimetres / pageHeight);
        EXPECT_GE(r.left.millimetres, 0);
        EXPECT_LE(r.right.millimetres, pageWidth);
        EXPECT_LE(r.bottom.millimetres, float(page + 1) * pageHeight) << items[i]->typeName() << " runs off its page";
        EXPECT_LT(page, pages.getPageCount());
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(overlap(r, items[j]->getRect())) << items[i]->typeName() << " over " << items[j]->typeName();
    }
}

// The lines of a clue list as it draws them with the recording context's
// metrics; each one is expected to end inside the list's box.
inline std::vector<std::string> expectClueLinesInside(XWordClue& list)
{
    RecordingContext dc;
    list.draw(dc, ViewTransform{});
    const DeviceRect box = ViewTransform{}.toDeviceRect(list.getRect());
    std::vector<std::string> lines;
    for (const DrawCall& line : dc.ofKind(DrawCall::TextOut)) {
        EXPECT_GE(line.point.y - std::abs(line.font.lfHeight), box.bottom) << line.text;
        lines.push_back(line.text);
    }
    return lines;
}

} // namespace zentrova::test
