#include "app/HeadlessObject.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/BatchArguments.h"
#include "app/StderrUi.h"
#include "foundation/AtomicFile.h"
#include "foundation/Translate.h"
#include "document/CZentrovaDoc.h"
#include "model/Clipboard.h"
#include "output/qt/ObjectPictureWriter.h"
#include "output/qt/PageExporter.h"
#include "output/qt/RasterPicture.h"

namespace zentrova {

namespace {

constexpr int kMaxThumbnailSize = 4096;

// A document read from a file, with what it needs around it: the Qt
// application for its fonts, standard error for its messages and a clipboard
// of its own.
struct LoadedDocument {
    explicit LoadedDocument(const char* programName) : app(makeHeadlessGuiApplication(programName)) {}

    std::unique_ptr<QGuiApplication> app;
    StderrUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc{ui, clipboard};
};

// Nothing when the file could not be read (told on standard error).
std::unique_ptr<LoadedDocument> loadDocument(const std::string& in, const char* programName)
{
    auto loaded = std::make_unique<LoadedDocument>(programName);
    if (!loaded->doc.load(in))
        return nullptr;
    return loaded;
}

std::optional<int> parseSize(const std::string& text)
{
    if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int size = std::atoi(text.c_str());
    if (size < 1 || size > kMaxThumbnailSize)
        return std::nullopt;
    return size;
}

} // namespace

int exportObjectPicture(const std::string& out, const std::string& in, const char* programName)
{
    const object_picture::Kind kind = objectKindForPath(out);
    if (kind == object_picture::Kind::None) {
        return failBatch(
            withArgs(ztr("HeadlessObject", "%1: an object picture's name must end in .svg or .png"), {out}));
    }
    const std::unique_ptr<LoadedDocument> loaded = loadDocument(in, programName);
    if (!loaded)
        return 1;
    std::string error;
    if (!writeObjectPicture(loaded->doc.model(), out, kind, error)) {
        return failBatch(withArgs(ztr("HeadlessExport", "the picture could not be written to %1.\n%2"), {out, error}));
    }
    return 0;
}

int writeThumbnail(const std::string& in, const std::string& out, const std::string& sizeText, const char* programName)
{
    const std::optional<int> size = parseSize(sizeText);
    if (!size) {
        sayError(withArgs(ztr("HeadlessObject", "%1: the thumbnail size must be a number of pixels from 1 to %2"),
                          {sizeText, std::to_string(kMaxThumbnailSize)}));
        return 2;
    }
    const std::unique_ptr<LoadedDocument> loaded = loadDocument(in, programName);
    if (!loaded)
        return 1;

    // The first page at the resolution that makes its longer side `size` pixels.
    const LengthPoint page = loaded->doc.model().pageLayout().getPageSize();
    const double longest = std::max(page.x.millimetres, page.y.millimetres);
    if (!(longest > 0)) {
        return failBatch(withArgs(ztr("HeadlessObject", "%1: the page has no size"), {in}));
    }
    PageExporter exporter(double(*size) * 25.4 / longest);
    const std::optional<std::string> png = pngBytes(exporter.renderPageImage(loaded->doc.model()));
    std::string error = ztr("HeadlessObject", "The page could not be drawn.");
    if (!png || !writeFileAtomically(out, *png, error))
        return failBatch(
            withArgs(ztr("HeadlessObject", "the thumbnail could not be written to %1.\n%2"), {out, error}));
    return 0;
}

} // namespace zentrova
