// Every page as a picture file of its own.
#include <algorithm>

#include "output/qt/PageExporter.h"
#include "output/FileSeries.h"
#include "output/PageFileNames.h"
#include "model/PageIndex.h"

namespace zentrova {

bool PageExporter::writePageSeries(DocumentModel& model, const std::string& path, PageRenderer render,
                                   std::string& error)
{
    const int pages = std::max(1, model.pageLayout().getPageCount());
    const PageIndex index(model);
    std::vector<std::string> names;
    for (int page = 0; page < pages; ++page)
        names.push_back(pageFileName(path, page + 1, pages));
    // All pages or none: a series cut short would pass for a whole one.
    return writeFileSeries(
        names,
        [&](std::size_t page, std::string& why) {
            std::optional<std::string> bytes = (this->*render)(model, int(page), &index);
            if (!bytes)
                why = ztr("PageExporter", kPageTooLarge);
            return bytes;
        },
        error);
}

} // namespace zentrova
