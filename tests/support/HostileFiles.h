#pragma once

#include <string>
#include <string_view>

#include "model/ObjectPicture.h"
#include "support/CompoundFileBuilder.h"

// Documents crafted to make a reader slow, hungry or crash; shared by the
// tests, which check the outcome, and the benchmarks, which time it.
namespace zentrova::test::hostile {

// A 50 KB entity referenced 20,000 times where an item reads text.
inline std::string entityBomb(std::string_view before, std::string_view after)
{
    std::string refs;
    for (int i = 0; i < 20000; ++i)
        refs += "&big;";
    return "<!DOCTYPE zentrova [<!ENTITY big \"" + std::string(50000, 'x') + "\">]><zentrova><document><items>" +
           std::string(before) + refs + std::string(after) + "</items></document></zentrova>";
}
inline std::string entityBombInText() { return entityBomb("<textbox><text>", "</text></textbox>"); }
inline std::string entityBombInAttribute() { return entityBomb("<textbox><font face=\"", "\"/></textbox>"); }

// That many text boxes, each with its own id when `withIds`.
inline std::string textBoxes(int count, bool withIds = false)
{
    std::string text = "<zentrova><document><items>";
    for (int i = 0; i < count; ++i)
        text += withIds ? "<textbox id=\"" + std::to_string(i + 1) + "\" l=\"10\" r=\"50\" t=\"10\" b=\"20\"><text>box " +
                              std::to_string(i) + "</text></textbox>"
                        : std::string("<textbox/>");
    return text + "</items></document></zentrova>";
}

// A compound file whose directory chains that many entries one below the other.
inline std::string chainedDirectory(int entries) { return CompoundFileBuilder::chain(entries).bytes(); }

// A pasted word list: one paragraph of about `length` characters.
inline std::string wordList(std::size_t length)
{
    std::string text;
    for (int i = 0; text.size() < length; ++i)
        text += (i % 5 == 0 ? "hippopotamus " : "ox ");
    return text;
}

// A word search list that names itself as its puzzle, and an answer grid and
// a clue list that name each other.
inline std::string loopingCompanions()
{
    return "<zentrova><document><items>"
           "<wordsearchclue id=\"3\" wordsearch=\"3\" l=\"10\" r=\"60\" t=\"10\" b=\"40\"/>"
           "<wordsearchanswer id=\"4\" wordsearch=\"5\" l=\"10\" r=\"60\" t=\"50\" b=\"90\"/>"
           "<xwordclue id=\"5\" xword=\"4\" l=\"10\" r=\"60\" t=\"100\" b=\"140\"/>"
           "</items></document></zentrova>";
}

struct BoxMm {
    int left, top, right, bottom;
};

// A page layout as a file may state it, with one text box.
inline std::string pageLayout(std::string_view width, std::string_view height, std::string_view pages,
                              const std::string& text = "first page", BoxMm box = {10, 10, 50, 20})
{
    return "<zentrova><document><pagelayout xsize=\"" + std::string(width) + "\" ysize=\"" + std::string(height) +
           "\" pages=\"" + std::string(pages) + "\" pagesizename=\"Custom\"/><items><textbox l=\"" +
           std::to_string(box.left) + "\" r=\"" + std::to_string(box.right) + "\" t=\"" + std::to_string(box.top) +
           "\" b=\"" + std::to_string(box.bottom) + "\"><text>" + text + "</text></textbox></items></document></zentrova>";
}

// An SVG object picture whose document, a text box and 11 MB of elements
// no reader knows, passes the 10 MB one text node may otherwise hold.
inline std::string hugeObjectSvg()
{
    std::string document = pageLayout("210", "297", "1", "inside a huge picture");
    std::string padding;
    for (int i = 0; i < 11000; ++i)
        padding += "<pad>" + std::string(1000, 'p') + "</pad>";
    document.insert(document.rfind("</document>"), padding);
    return object_picture::embedInSvg("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\"><g/></svg>",
                                      document)
        .value_or(std::string());
}

} // namespace zentrova::test::hostile
