/*
 * Draws the word list of the parent word search inside its framed box, in as many equal columns as
 * fit, with a placeholder word when the list is empty. drawnArea estimates how far below its
 * rectangle that list can reach. writeTo and readXml keep the colour, the justification and the
 * box style. The words come from the parent on each call; nothing is cached here.
 */
#include "wordsearch/WordSearchClue.h"

#include <algorithm>
#include <cstdlib>

#include "drawing/TextPainter.h"
#include "foundation/BoxStyleXml.h"
#include "foundation/Translate.h"
#include "foundation/XmlAttributes.h"
#include "wordsearch/GridPainter.h"
#include "foundation/UnicodeLetters.h"
#include "foundation/Utf8.h"
#include "wordsearch/WordSearch.h"

namespace zentrova {

namespace {

// Each long long edge sum below goes through this before it becomes a DeviceRect field.
int saturate(long long v) { return saturatingTrunc(static_cast<double>(v)); }
} // namespace

WordSearchClue::WordSearchClue(DocumentModel* owner, int id) : CompanionItem(owner, id)
{
    // Qualified: during construction only this class's version can run anyway.
    WordSearchClue::setDefaults();
}

void WordSearchClue::setDefaults()
{
    PageItem::setDefaults();
    rect = LengthRect::mm(0.0f, 25.4f, 0.0f, 25.4f);
    // The box style goes back to a default-constructed one, so readXml, which starts here, forgets
    // any earlier style.
    static_cast<BoxStyle&>(*this) = BoxStyle{};
}

const WordSearch* WordSearchClue::puzzle() const { return dynamic_cast<const WordSearch*>(getParent()); }

LengthRect WordSearchClue::drawnArea() const
{
    // Row k of the columns starts 1.25 lines below row k - 1; at worst every
    // word has a row of its own.
    const WordSearch* parent = puzzle();
    std::size_t wordLines = 1;
    if (parent)
        for (const PlacedWord& w : parent->words)
            wordLines = std::max(wordLines, wrappedLinesBound(w.text));
    const std::size_t rows = parent ? parent->words.size() : 1;
    // (rows * 5 + 3) / 4 rounds rows × 1.25 up, e.g. 6 words, longest wrapping to 2 lines: 33 / 4
    // = 8, plus 2 gives 10 lines; with no parent, (5 + 3) / 4 + 1 = 3.
    const std::size_t lines = (rows * 5 + 3) / 4 + wordLines;
    return withLinesBelow(rect, lines, static_cast<float>(font.lfHeight));
}

void WordSearchClue::draw(DrawingContext& dc, const ViewTransform& t)
{
    const DeviceRect frame = t.toDeviceRect(rect);
    const int b = t.toDeviceLength(borderWidth.millimetres);
    // A sized copy is selected, so the stored font keeps its document height.
    FontSpec sized = font;
    const int h = deviceFontHeight(t, static_cast<float>(font.lfHeight));
    sized.lfHeight = h;

    ScopedFont selectedFont(dc, sized);
    // The frame is drawn even when there is no word search to list.
    drawFrameAndFill(dc, frame, b, borderColour, borderShown, fillColour, fillShown);
    const WordSearch* parent = puzzle();
    if (!parent)
        return;

    std::vector<std::string> texts;
    texts.reserve(parent->words.size());
    for (const PlacedWord& w : parent->words)
        texts.push_back(parent->forcelowercase ? lowerCase(w.text) : upperCase(w.text));

    // Starting at 1 keeps columnWidth above zero even when every word measures nothing.
    int widest = 1;
    for (const std::string& text : texts)
        widest = std::max(widest, dc.textExtent(text).width);
    const TextMetrics metrics = dc.textMetrics();
    const long long step = 5LL * metrics.height / 4;
    const long long columnWidth = static_cast<long long>(widest) + metrics.averageCharWidth;

    // Border plus a fifth of the font height, rounded up, e.g. h = -20, b = 2: 2 + 24 / 5 = 6.
    const long long margin = static_cast<long long>(b) + (std::abs(static_cast<long long>(h)) + 4) / 5;
    const DeviceRect area{saturate(frame.left + margin), saturate(frame.top - margin), saturate(frame.right - margin),
                          saturate(frame.bottom + margin)};
    const long long areaWidth = static_cast<long long>(area.right) - area.left;
    // Whole columns that fit, at least one, e.g. 500 units of width and 120-unit columns give 4,
    // each pitch 125 wide, sharing out the spare width.
    const long long columns = std::max(1LL, columnWidth > 0 ? areaWidth / columnWidth : 1LL);
    const long long pitch = areaWidth / columns;

    dc.setTransparentBackground(true);
    const Colour previousText = dc.setTextColour(textColour);
    TextPainter painter;
    const int flags = DT_WORDBREAK | DT_NOPREFIX;
    if (texts.empty())
        painter.drawTextBlock(dc, documentWord(ZT_NOOP("Puzzle", "<<Words>>")), area, flags);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const long long column = static_cast<long long>(i) % columns;
        // Word i sits in column i % columns, row i / columns; with 4 columns, word 5 is in column
        // 1 of row 1, moved one step of 1.25 lines down.
        const long long down = (static_cast<long long>(i) / columns) * step;
        const long long left = area.left + column * pitch;
        const DeviceRect cell{saturate(left), saturate(area.top - down), saturate(left + pitch),
                              saturate(area.bottom - down)};
        painter.drawTextBlock(dc, texts[i], cell, flags);
    }
    // The caller's text colour is put back.
    dc.setTextColour(previousText);
}

void WordSearchClue::writeTo(XmlOut& out)
{
    writeCompanionAttributes(out, "wordsearchclue", "wordsearch");
    // The colour is written twice; readXml reads the attribute first, then the text child, so the
    // child's value wins.
    setColourAttr(out, "textcolor", textColour);
    out.open("text");
    setColourAttr(out, "color", textColour);
    setIntAttr(out, "justify", justify);
    out.close();
    writeBoxStyle(out, *this);
    out.close();
}

void WordSearchClue::readXml(xmlDocPtr, xmlNodePtr e)
{
    // Defaults first, so attributes absent from the file don't keep values from before.
    setDefaults();
    readCompanionAttributes(e, "wordsearch");
    textColour = getColourAttr(e, "textcolor", textColour);
    for (xmlNodePtr child = e->children; child; child = child->next) {
        if (hasName(child, "text")) {
            textColour = getColourAttr(child, "color", textColour);
            justify = getIntAttr(child, "justify", justify);
        } else {
            // Every other child element is offered to the box style reader.
            readBoxStyleChild(child, *this);
        }
    }
}

} // namespace zentrova
