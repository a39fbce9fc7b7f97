// Every page as a picture file of its own.
#include <algorithm>

#include "foundation/AtomicFile.h"
#include "output/qt/PageExporter.h"
#include "output/PageFileNames.h"
#include "model/PageIndex.h"

namespace zentrova {

bool PageExporter::writePageSeries(DocumentModel& model, const std::string& path, PageRenderer render,
                                   std::string& error)
{
    const int pages = std::max(1, model.pageLayout().getPageCount());
    const PageIndex index(model);
    for (int page = 0; page < pages; ++page) {
        const std::optional<std::string> bytes = (this->*render)(model, page, &index);
        if (!bytes) {
            error = kPageTooLarge;
            return false;
        }
        if (!writeFileAtomically(pageFileName(path, page + 1, pages), *bytes, error))
            return false;
    }
    return true;
}

} // namespace zentrova
