#include <gtest/gtest.h>

#include "output/PageFileNames.h"

using namespace zentrova;

TEST(PageFileNames, NumberGoesBeforeTheExtensionOfTheNameOnly)
{
    const struct {
        const char* path;
        int page, count;
        const char* expected;
    } cases[] = {
        {"out/page.png", 1, 1, "out/page.png"},
        {"out/page.png", 1, 3, "out/page-1.png"},
        {"out/page.png", 3, 3, "out/page-3.png"},
        {"my.pages/page", 2, 2, "my.pages/page-2"},
        {"dir/.hidden", 1, 2, "dir/.hidden-1"},
        {"a.b.svg", 10, 12, "a.b-10.svg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pageFileName(c.path, c.page, c.count), c.expected) << c.path;
}
