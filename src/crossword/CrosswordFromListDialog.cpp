#include "crossword/CrosswordFromListDialog.h"

#include <chrono>

#include "drawing/TextBoxHeight.h"
#include "foundation/Translate.h"

namespace zentrova {

namespace {
// The preview follows each key press: a long list is cut short rather than
// holding up the typing. The dialog keeps the layout it shows.
constexpr std::chrono::milliseconds kPreviewTimeLimit{300};
} // namespace

CrosswordFromListDialog::CrosswordFromListDialog(std::string text, const CrosswordGroupSpace& page,
                                                 std::string language)
    : listText(std::move(text)), page(page), language(std::move(language))
{
    layOut();
}

CrosswordGroupSpace CrosswordFromListDialog::defaultPage()
{
    return CrosswordGroupSpace{LengthRect::mm(10, 287, 10, 200), 297};
}

void CrosswordFromListDialog::setText(std::string text)
{
    if (text == listText)
        return;
    listText = std::move(text);
    layOut();
}

void CrosswordFromListDialog::setBlocks(bool blocks)
{
    if (blocks == emptyAsBlocks)
        return;
    emptyAsBlocks = blocks;
    layOut();
}

void CrosswordFromListDialog::shuffle()
{
    ++layoutSeed;
    layOut();
}

bool CrosswordFromListDialog::openFile(std::string_view bytes, std::string_view name)
{
    AnswerListError error;
    std::optional<std::string> text = answerListFromFile(bytes, answerFileFormat(name), error);
    if (!text) {
        problem = withArgs(ztr("CrosswordFromListDialog", "%1: %2"), {name, error.message});
        return false;
    }
    listText = std::move(*text);
    layOut();
    return true;
}

void CrosswordFromListDialog::layOut()
{
    AnswerListError error;
    entries = parseAnswerList(listText, error);
    if (!entries) {
        problem = error.message;
        result = CrosswordModel();
        result.resize(1, 1);
        result.clear();
        return;
    }
    CrosswordLayoutOptions options;
    options.seed = layoutSeed;
    options.timeLimit = kPreviewTimeLimit;
    // The preview's own measure: the fit of the group placed measures again.
    EstimatedTextMeasure measure;
    const CrosswordLayout layout = layOutForPage(*entries, options, measure, page, language);
    problem = unplacedMessage(*entries, layout);
    result = crosswordFromLayout(*entries, layout, emptyAsBlocks ? EmptySquares::Blocks : EmptySquares::OutsideShape);
}

} // namespace zentrova
