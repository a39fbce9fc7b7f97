#include "crossword/FillCrosswords.h"

#include <algorithm>

#include "crossword/XWord.h"
#include "foundation/Translate.h"
#include "foundation/Utf8.h"

namespace zentrova {

namespace {
// Whether some word still lacks its answer, or part of it.
bool hasOpenWord(const CrosswordModel& model)
{
    return std::any_of(model.words.begin(), model.words.end(), [](const CrosswordWord& w) {
        return w.length > 0 && characterCount(w.answer) != w.length;
    });
}

// A message about the crossword at `index` among several.
std::string ofCrossword(std::size_t index, const std::string& message)
{
    return withArgs(ztr("FillCrosswords", "Crossword %1: %2"), {std::to_string(index + 1), message});
}
} // namespace

CrosswordsFill fillCrosswords(const std::vector<XWord*>& crosswords, const WordList& list, const FillOptions& options)
{
    if (crosswords.empty())
        return {FillStatus::BadInput, ztr("FillCrosswords", "The document holds no crossword to fill"), {}};
    // A crossword already complete is left as it is.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < crosswords.size(); ++i)
        if (hasOpenWord(crosswords[i]->model))
            open.push_back(i);
    if (open.empty()) {
        if (crosswords.size() > 1)
            return {FillStatus::BadInput,
                    ztr("FillCrosswords", "Nothing to fill: every word of every crossword already has its answer"), {}};
        open.push_back(0); // the fill says why, as for a crossword chosen alone
    }
    std::vector<FillResult> fills;
    for (const std::size_t i : open) {
        FillResult fill = fillCrossword(crosswords[i]->model, list, options);
        if (!fill.filled()) {
            return {fill.status, crosswords.size() > 1 ? ofCrossword(i, fill.message) : fill.message, {}};
        }
        fills.push_back(std::move(fill));
    }
    CrosswordsFill done{FillStatus::Filled, "", {}};
    for (std::size_t k = 0; k < open.size(); ++k) {
        applyFill(crosswords[open[k]]->model, fills[k]);
        crosswords[open[k]]->updateClueLists();
        std::string quality = fillQuality(fills[k]);
        done.qualities.push_back(crosswords.size() > 1 ? ofCrossword(open[k], quality) : quality);
    }
    return done;
}

} // namespace zentrova
