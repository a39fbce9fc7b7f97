// Reads arbitrary bytes as an ipuz and as a .puz file; whatever is accepted is
// placed in a document and written out again in both formats.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "crossword/XWord.h"
#include "drawing/TextBoxHeight.h"
#include "interchange/IpuzFormat.h"
#include "interchange/PuzFormat.h"
#include "interchange/PuzzlePlacement.h"
#include "model/DocumentModel.h"
#include "model/DocumentText.h"
#include "wordsearch/WordSearch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const zentrova::ImportOutcome& in : {zentrova::readIpuz(bytes), zentrova::readPuz(bytes)}) {
        if (!in.puzzle)
            continue;
        zentrova::DocumentModel model;
        model.random().seed(1);
        zentrova::EstimatedTextMeasure measure;
        zentrova::PageItem* item = zentrova::placeImportedPuzzle(model, *in.puzzle, measure);
        if (auto* x = dynamic_cast<zentrova::XWord*>(item)) {
            std::string error;
            (void)zentrova::writeIpuzCrossword(x->model);
            (void)zentrova::writePuz(x->model, error);
        } else if (auto* ws = dynamic_cast<zentrova::WordSearch*>(item)) {
            (void)zentrova::writeIpuzWordSearch(*ws);
        }
        (void)zentrova::documentText(model);
    }
    return 0;
}
