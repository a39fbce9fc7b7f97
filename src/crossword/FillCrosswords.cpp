#include "crossword/FillCrosswords.h"

#include "crossword/XWord.h"

namespace zentrova {

CrosswordsFill fillCrosswords(const std::vector<XWord*>& crosswords, const WordList& list, const FillOptions& options)
{
    if (crosswords.empty())
        return {FillStatus::BadInput, "The document holds no crossword to fill"};
    std::vector<FillResult> fills;
    for (std::size_t i = 0; i < crosswords.size(); ++i) {
        FillResult fill = fillCrossword(crosswords[i]->model, list, options);
        if (!fill.filled()) {
            const std::string which = crosswords.size() > 1 ? "Crossword " + std::to_string(i + 1) + ": " : "";
            return {fill.status, which + fill.message};
        }
        fills.push_back(std::move(fill));
    }
    for (std::size_t i = 0; i < crosswords.size(); ++i) {
        applyFill(crosswords[i]->model, fills[i]);
        crosswords[i]->updateClueLists();
    }
    return {FillStatus::Filled, ""};
}

} // namespace zentrova
