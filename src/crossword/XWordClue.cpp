/*
 * Clue lists as companions of a crossword. The crossword hands each list its words and heading
 * through updateClueLists, and the list turns them into one text block: its drawn area follows the
 * wrapped lines, and it draws with the parent's clue style. Only the companion link is saved; the
 * content is rebuilt from the parent once both have been read.
 */
#include "crossword/XWordClue.h"

#include <cstdint>
#include <cstdlib>

#include "crossword/XWord.h"
#include "drawing/TextPainter.h"
#include "foundation/Translate.h"

namespace zentrova {

namespace {

// Narrows a 64-bit coordinate to int through saturatingTrunc; the margin sums below are done in 64
// bits before this narrowing.
int saturated(std::int64_t v) { return saturatingTrunc(static_cast<double>(v)); }
} // namespace

XWordClue::XWordClue(DocumentModel* owner, int id) : CompanionItem(owner, id) { setDefaults(); }

void XWordClue::setDefaults()
{
    PageItem::setDefaults();
    rect = LengthRect::mm(0, 25.4f, 0, 25.4f);
}

std::string clueListHeading(std::string_view language, bool down)
{
    return down ? ztrIn(language, "Puzzle", ZT_NOOP("Puzzle", "Down"))
                : ztrIn(language, "Puzzle", ZT_NOOP("Puzzle", "Across"));
}

std::string clueListText(const std::string& heading, const std::vector<CrosswordWord>& words)
{
    // Lines are joined by "\n\r": heading "Across" with word 3, clue "Cat", length 3 gives
    // "Across\n\r3. Cat (3)".
    std::string text = heading;
    for (const auto& w : words)
        text += "\n\r" + std::to_string(w.number) + ". " + w.clue + " (" + std::to_string(w.length) + ")";
    return text;
}

std::string XWordClue::listText() const { return clueListText(heading, words); }

LengthRect XWordClue::drawnArea() const
{
    const auto* crossword = dynamic_cast<const XWord*>(getParent());
    if (!crossword)
        return rect;
    const CrosswordClueStyle& s = *crossword;
    // With a parent, the area is worked out from the wrapped line bound of the list text at the
    // clue font height, not from the frame alone.
    return withLinesBelow(rect, wrappedLinesBound(listText()), static_cast<float>(s.clueFont.lfHeight));
}

void XWordClue::draw(DrawingContext& dc, const ViewTransform& t)
{
    const DeviceRect r = t.toDeviceRect(rect);
    const auto* crossword = dynamic_cast<const XWord*>(getParent());
    if (!crossword) {
        // Neither style nor words without the crossword: a plain frame shows where the list is.
        const CrosswordClueStyle s;
        ScopedPen pen(dc, Pen::solid(t.toDeviceLength(s.clueBorderWidth.millimetres), s.clueBorderColour));
        ScopedBrush brush(dc, Brush::none());
        dc.rectangle(r);
        return;
    }
    const CrosswordClueStyle& s = *crossword;

    const int b = t.toDeviceLength(s.clueBorderWidth.millimetres);
    FontSpec font = s.clueFont;
    // The stored height is in document terms; the selected font needs it in device units for this
    // view.
    font.lfHeight = deviceFontHeight(t, float(s.clueFont.lfHeight));

    ScopedFont selectedFont(dc, font);
    ScopedPen pen(dc, s.clueBorderShown ? Pen::solid(b, s.clueBorderColour) : Pen::none());
    ScopedBrush brush(dc, s.clueFillShown ? Brush::solid(s.clueFillColour) : Brush::none());
    if (s.clueBorderShown || s.clueFillShown)
        dc.rectangle(r);

    // The text inset is the border width plus a fifth of the font height, rounded up: border 2 and
    // height -23 give 2 + (23 + 4) / 5 = 7.
    const std::int64_t m = std::int64_t(b) + (std::llabs(font.lfHeight) + 4) / 5;
    const DeviceRect textRect{saturated(r.left + m), saturated(r.top - m), saturated(r.right - m),
                              saturated(r.bottom + m)};
    // No background box behind the text, so the clue fill, when shown, stays visible under it.
    dc.setTransparentBackground(true);
    dc.setTextColour(s.clueTextColour);
    TextPainter().drawTextBlock(dc, listText(), textRect, DT_WORDBREAK | DT_NOPREFIX);
}

void XWordClue::writeXml(xmlDocPtr, xmlNodePtr parent) { writeCompanionAttributes(parent, "xwordclue", "xword"); }

void XWordClue::readXml(xmlDocPtr, xmlNodePtr e)
{
    setDefaults();
    readCompanionAttributes(e, "xword");
    // A list read before its crossword is filled when the crossword is read.
    if (auto* crossword = dynamic_cast<XWord*>(getParent()))
        crossword->updateClueLists();
}

} // namespace zentrova
