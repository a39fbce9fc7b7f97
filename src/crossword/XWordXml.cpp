/*
 * Reads and writes a crossword as an xword element. Size, autofont, companion ids, visibility and
 * text colours are attributes; then come style child elements, one word element per word, and a
 * content element holding the grid shape. Reading starts from defaults, so anything the file
 * leaves out keeps its default, and it ends by handing the clue lists their words.
 */
#include <string>

#include "foundation/GridStyleXml.h"
#include "foundation/Utf8.h"
#include "crossword/XWord.h"
#include "foundation/XmlAttributes.h"

namespace zentrova {

namespace {
void writeWord(xmlNodePtr parent, const CrosswordWord& w)
{
    xmlNodePtr e = xmlNewChild(parent, nullptr, reinterpret_cast<const xmlChar*>("word"), nullptr);
    setStringAttr(e, "clue", w.clue);
    setStringAttr(e, "answer", w.answer);
    setIntAttr(e, "x", w.x);
    setIntAttr(e, "y", w.y);
    setIntAttr(e, "length", w.length);
    setBoolAttr(e, "down", w.down);
    // Only where a fill gave the answer, so files without fills read as before.
    if (w.filled)
        setBoolAttr(e, "filled", true);
}

CrosswordWord readWord(xmlNodePtr e)
{
    // Missing attributes read as empty text, zero or false, so a bare word element yields an empty
    // across word at 0,0.
    CrosswordWord w;
    w.clue = getStringAttr(e, "clue", "");
    w.answer = getStringAttr(e, "answer", "");
    w.x = getIntAttr(e, "x", 0);
    w.y = getIntAttr(e, "y", 0);
    w.length = getIntAttr(e, "length", 0);
    w.down = getBoolAttr(e, "down", false);
    w.filled = getBoolAttr(e, "filled", false);
    return w;
}

// The shape, column by column, "1" for a cell in the shape and "0" for a void one.
std::string shapeText(const CrosswordModel& m)
{
    // Column-major order: a grid of 2 columns and 3 rows writes (0,0), (0,1), (0,2), (1,0), (1,1),
    // (1,2).
    std::string s;
    for (int x = 0; x < m.columns(); ++x)
        for (int y = 0; y < m.rows(); ++y)
            s.push_back(m.inPuzzle[x][y] ? '1' : '0');
    return s;
}

// A text too short for the grid leaves the shape alone.
void readShape(const std::string& text, CrosswordModel& m)
{
    // Decoded as UTF-8, so the length check counts characters rather than bytes.
    const std::u32string cells = decodeUtf8(text);
    const std::size_t needed = std::size_t(m.columns()) * std::size_t(m.rows());
    if (cells.size() < needed)
        return;
    std::size_t i = 0;
    for (int x = 0; x < m.columns(); ++x)
        for (int y = 0; y < m.rows(); ++y)
            m.inPuzzle[x][y] = cells[i++] != U'0';
}
} // namespace

void XWord::writeXml(xmlDocPtr, xmlNodePtr parent)
{
    xmlNodePtr e = writeCommonAttributes(parent, "xword");
    setIntAttr(e, "charwidth", model.charwidth);
    setIntAttr(e, "charheight", model.charheight);
    setBoolAttr(e, "autofont", autofont);
    // Companions are stored by id under one attribute per slot: 0 across, 1 down, 2 solution;
    // readXml restores them into the same slots.
    setIntAttr(e, "xwordclueacross", childIds[0]);
    setIntAttr(e, "xwordcluedown", childIds[1]);
    setIntAttr(e, "xwordanswer", childIds[2]);
    setBoolAttr(e, "show", shown);
    // Text colours follow the other attributes; a file without them reads black.
    setColourAttr(e, "textcolor", textColour);
    setColourAttr(e, "cluetextcolor", clueTextColour);

    writeGridStyle<CrosswordGridStyle>(e, *this);
    writeLineStyle(e, "clueborder", clueBorderColour, clueBorderWidth, clueBorderShown);
    writeFillStyle(e, "cluefill", clueFillColour, clueFillShown);
    writeFontElement(e, "cluefont", clueFont);
    for (const auto& w : model.words)
        writeWord(e, w);
    newTextChild(e, "content", shapeText(model));
}

void XWord::readXml(xmlDocPtr doc, xmlNodePtr e)
{
    setDefaults();
    // Words are cleared after setDefaults, so reading again never appends to the words already
    // held.
    model.words.clear();
    readCommonAttributes(e);
    // Out-of-range sizes are clamped to 1..50; cells joining the default grid are in the shape.
    model.resize(getIntAttr(e, "charwidth", model.charwidth), getIntAttr(e, "charheight", model.charheight));
    autofont = getBoolAttr(e, "autofont", autofont);
    childIds[0] = getIntAttr(e, "xwordclueacross", childIds[0]);
    childIds[1] = getIntAttr(e, "xwordcluedown", childIds[1]);
    childIds[2] = getIntAttr(e, "xwordanswer", childIds[2]);
    shown = getBoolAttr(e, "show", shown);
    textColour = getColourAttr(e, "textcolor", textColour);
    clueTextColour = getColourAttr(e, "cluetextcolor", clueTextColour);

    for (xmlNodePtr c = e->children; c; c = c->next) {
        // Grid style children are tried first; once one is consumed, the other names are not
        // tested.
        if (readGridStyleChild<CrosswordGridStyle>(c, *this))
            continue;
        if (hasName(c, "clueborder"))
            readLineStyle(c, clueBorderColour, clueBorderWidth, clueBorderShown);
        else if (hasName(c, "cluefill"))
            readFillStyle(c, clueFillColour, clueFillShown);
        else if (hasName(c, "cluefont"))
            readFont(c, clueFont);
        else if (hasName(c, "word"))
            model.words.push_back(readWord(c));
        else if (hasName(c, "content"))
            readShape(elementText(doc, c), model);
    }
    // Clue lists already read get their words here; lists read later update themselves once they
    // find this parent.
    updateClueLists();
}

} // namespace zentrova
