#include "wordsearch/WordSearch.h"

#include <algorithm>

#include "foundation/BlockPool.h"
#include "foundation/XmlAttributes.h"
#include "model/DocumentModel.h"
#include "settings/Preferences.h"
#include "wordsearch/GridPainter.h"
#include "foundation/GridStyleXml.h"
#include "foundation/Utf8.h"

namespace zentrova {

namespace {
int clampSize(int n) { return std::clamp(n, 1, kMaxGridCells); }

// XML 1.0 has no place for most control characters nor for U+FFFE and
// U+FFFF: the writer would drop them, and every later cell of the grid text
// would shift. The readers refuse them; one that comes by another road is
// saved as U+FFFD in its own place.
char32_t savedCharacter(char32_t c)
{
    const bool carried = c >= 0x20 ? c != 0xFFFE && c != 0xFFFF : c == U'\t' || c == U'\n' || c == U'\r';
    return carried ? c : U'\uFFFD';
}

// A word's text as saved: its characters in their places, as the grid's.
std::string savedText(const std::string& text)
{
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
        return text;
    std::string saved;
    for (const char32_t c : decodeUtf8(text))
        appendUtf8(saved, savedCharacter(c));
    return saved;
}

BlockPool& wordSearchBlocks()
{
    // Never destroyed: a puzzle may outlive other statics.
    static BlockPool* const pool = new BlockPool(sizeof(WordSearch));
    return *pool;
}
} // namespace

void* WordSearch::operator new(std::size_t size) { return wordSearchBlocks().allocate(size); }

void WordSearch::operator delete(void* block, std::size_t size) noexcept { wordSearchBlocks().release(block, size); }

WordSearch::WordSearch(DocumentModel* owner, int id) : PageItem(owner, id) { WordSearch::setDefaults(); }

void WordSearch::setDefaults()
{
    PageItem::setDefaults();
    rect = LengthRect::mm(0.0f, 25.4f, 0.0f, 25.4f);
    style = GridStyle{};
    charwidth = 10;
    charheight = 10;
    difficulty = Medium;
    forcelowercase = false;
    autofont = true;
    message.clear();
    for (auto& column : letters)
        column.fill(U'a');
    for (auto& column : inPuzzle)
        column.fill(true);
    words.clear();
    generate();
}

void WordSearch::setSize(int columns, int rows)
{
    charwidth = clampSize(columns);
    charheight = clampSize(rows);
}

bool WordSearch::recalc()
{
    generate();
    return true;
}

bool WordSearch::supportsCommand(int command) const { return command >= 0 && command <= 6; }

void WordSearch::draw(DrawingContext& dc, const ViewTransform& transform)
{
    drawLetterGrid(dc, transform, rect, style, this, Preferences::instance().showSolution());
}

void WordSearch::writeTo(XmlOut& out)
{
    writeCommonAttributes(out, "wordsearch");
    setIntAttr(out, "charwidth", charwidth);
    setIntAttr(out, "charheight", charheight);
    setIntAttr(out, "difficulty", difficulty);
    setBoolAttr(out, "forcelowercase", forcelowercase);
    setBoolAttr(out, "autofont", autofont);
    if (!message.empty())
        setStringAttr(out, "message", message);
    setIntAttr(out, "wordsearchclue", childIds[0]);
    setIntAttr(out, "wordsearchanswer", childIds[1]);
    setBoolAttr(out, "show", shown);
    // Kept so that a chosen letter colour survives saving, undo and redo.
    setColourAttr(out, "textcolor", style.textColour);

    writeGridStyle(out, style);
    for (const PlacedWord& w : words) {
        out.open("word");
        setStringAttr(out, "text", savedText(w.text));
        setIntAttr(out, "x", w.x);
        setIntAttr(out, "y", w.y);
        setIntAttr(out, "xdir", w.xdir);
        setIntAttr(out, "ydir", w.ydir);
        out.close();
    }

    writeTextChild(out, "content", gridContent());
    out.close();
}

std::string WordSearch::gridContent() const
{
    bool ascii = true; // and no control character, which savedCharacter replaces
    for (int x = 0; x < charwidth; ++x)
        for (int y = 0; y < charheight; ++y)
            ascii &= letters[x][y] >= 0x20 && letters[x][y] < 0x80;
    std::string content;
    if (ascii) {
        // Most grids: two bytes a cell, written in place.
        content.resize(static_cast<std::size_t>(2 * charwidth * charheight));
        std::size_t i = 0;
        for (int x = 0; x < charwidth; ++x)
            for (int y = 0; y < charheight; ++y) {
                content[i++] = static_cast<char>(letters[x][y]);
                content[i++] = inPuzzle[x][y] ? '1' : '0';
            }
        return content;
    }
    for (int x = 0; x < charwidth; ++x)
        for (int y = 0; y < charheight; ++y) {
            appendUtf8(content, savedCharacter(letters[x][y]));
            content.push_back(inPuzzle[x][y] ? '1' : '0');
        }
    return content;
}

void WordSearch::readXml(xmlDocPtr doc, xmlNodePtr e)
{
    setDefaults();
    readCommonAttributes(e);
    // The store holds 50 x 50 cells; a size beyond it in a file is brought into range.
    charwidth = clampSize(getIntAttr(e, "charwidth", charwidth));
    charheight = clampSize(getIntAttr(e, "charheight", charheight));
    difficulty = getIntAttr(e, "difficulty", difficulty);
    forcelowercase = getBoolAttr(e, "forcelowercase", forcelowercase);
    autofont = getBoolAttr(e, "autofont", autofont);
    message = getStringAttr(e, "message", message);
    childIds[0] = getIntAttr(e, "wordsearchclue", childIds[0]);
    childIds[1] = getIntAttr(e, "wordsearchanswer", childIds[1]);
    shown = getBoolAttr(e, "show", shown);
    style.textColour = getColourAttr(e, "textcolor", style.textColour);

    for (xmlNodePtr child = e->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE || readGridStyleChild(child, style))
            continue;
        if (hasName(child, "word")) {
            PlacedWord w;
            w.text = getStringAttr(child, "text", "");
            w.x = getIntAttr(child, "x", 0);
            w.y = getIntAttr(child, "y", 0);
            w.xdir = getIntAttr(child, "xdir", 0);
            w.ydir = getIntAttr(child, "ydir", 0);
            words.push_back(std::move(w));
        } else if (hasName(child, "content")) {
            const std::u32string cells = decodeUtf8(elementText(doc, child));
            // A text too short for the grid is ignored as a whole.
            if (cells.size() < static_cast<std::size_t>(2 * charwidth * charheight))
                continue;
            std::size_t i = 0;
            for (int x = 0; x < charwidth; ++x)
                for (int y = 0; y < charheight; ++y) {
                    letters[x][y] = cells[i++];
                    inPuzzle[x][y] = cells[i++] != U'0';
                }
        }
    }
}

} // namespace zentrova
