#include "app/HeadlessObject.h"

#include <QGuiApplication>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/StderrUi.h"
#include "foundation/AtomicFile.h"
#include "document/CZentrovaDoc.h"
#include "model/Clipboard.h"
#include "output/qt/ObjectPictureWriter.h"
#include "output/qt/PageExporter.h"
#include "output/qt/RasterPicture.h"

namespace zentrova {

namespace {

constexpr int kMaxThumbnailSize = 4096;

// Fonts need a platform, not a window: without a display, draw offscreen.
std::unique_ptr<QGuiApplication> startGui(const char* programName)
{
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static std::string name;
    static char* argv[2];
    name = programName ? programName : "zentrova";
    argv[0] = name.data();
    argv[1] = nullptr;
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    // Qt has switched the C library to the user's locale; documents are read with a '.'.
    std::setlocale(LC_NUMERIC, "C");
    return app;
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
        std::fprintf(stderr, "zentrova: %s: an object picture's name must end in .svg or .png\n", out.c_str());
        return 1;
    }
    const auto app = startGui(programName);
    StderrUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc(ui, clipboard);
    if (!doc.load(in))
        return 1;
    std::string error;
    if (!writeObjectPicture(doc.model(), out, kind, error)) {
        std::fprintf(stderr, "zentrova: the picture could not be written to %s.\n%s\n", out.c_str(), error.c_str());
        return 1;
    }
    return 0;
}

int writeThumbnail(const std::string& in, const std::string& out, const std::string& sizeText, const char* programName)
{
    const std::optional<int> size = parseSize(sizeText);
    if (!size) {
        std::fprintf(stderr, "zentrova: %s: the thumbnail size must be a number of pixels from 1 to %d\n",
                     sizeText.c_str(), kMaxThumbnailSize);
        return 2;
    }
    const auto app = startGui(programName);
    StderrUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc(ui, clipboard);
    if (!doc.load(in))
        return 1;

    // The first page at the resolution that makes its longer side `size` pixels.
    const LengthPoint page = doc.model().pageLayout().getPageSize();
    const double longest = std::max(page.x.millimetres, page.y.millimetres);
    if (!(longest > 0)) {
        std::fprintf(stderr, "zentrova: %s: the page has no size\n", in.c_str());
        return 1;
    }
    PageExporter exporter(double(*size) * 25.4 / longest);
    const std::optional<std::string> png = pngBytes(exporter.renderPageImage(doc.model()));
    std::string error = "The page could not be drawn.";
    if (!png || !writeFileAtomically(out, *png, error)) {
        std::fprintf(stderr, "zentrova: the thumbnail could not be written to %s.\n%s\n", out.c_str(), error.c_str());
        return 1;
    }
    return 0;
}

} // namespace zentrova
