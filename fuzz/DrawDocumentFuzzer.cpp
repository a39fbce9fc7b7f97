// Opens arbitrary bytes as a document file, then does what a user does with
// it: draws every item in every context, exports the first page as a bitmap
// and a metafile in memory, undoes and redoes, and checks that saving and
// reading again gives back the same document.
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "document/CZentrovaDoc.h"
#include "model/Clipboard.h"
#include "dialogs/Ui.h"
#include "output/qt/BitmapFile.h"
#include "output/qt/PageExporter.h"
#include "support/RecordingContext.h"
#include "output/PageExport.h"
#include "settings/Preferences.h"

namespace {
using namespace zentrova;

// Pictures of a low resolution keep each run quick; the page still goes
// through every step of the real export.
constexpr double kDpi = 12.0;
// A bigger picture is refused by the exporter's own size limit; it is not
// rendered here so that one input cannot take the run's memory.
constexpr long long kMaxPixels = 4'000'000;

void drawEverything(DocumentModel& model)
{
    for (int context = 0; context < 4; ++context) {
        test::RecordingContext dc;
        model.draw(dc, context);
        // Hidden items are drawn by nobody in the document, but their own
        // drawing must hold up too.
        for (int i = 0; i < model.itemCount(); ++i)
            model.itemAt(i)->draw(dc, model.transform(context));
    }
}

void exportFirstPage(DocumentModel& model)
{
    PageExporter exporter(kDpi);
    const DeviceSize size = pagePixelSize(model, kDpi);
    if (static_cast<long long>(size.width) * size.height <= kMaxPixels) {
        const QImage image = exporter.renderPageImage(model);
        if (std::optional<Dib> dib = exporter.bitmapToDib(image, 0))
            (void)bitmapFileBytes(*dib);
    }
    (void)exporter.renderEnhancedMetafile(model);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "DrawDocumentFuzzer";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static SilentUi ui;
    static MemoryClipboard clipboard;
    CZentrovaDoc doc(ui, clipboard);
    doc.model().random().seed(1);
    if (!doc.loadBytes(std::string_view(reinterpret_cast<const char*>(data), size)))
        return 0;

    // The answers are drawn or not as the preference says; both ways are tried.
    Preferences::instance().setShowSolution(size % 2 == 1);
    drawEverything(doc.model());
    exportFirstPage(doc.model());

    // What was read is saved; reading that back must give the same text.
    const std::string saved = doc.contents();
    CZentrovaDoc again(ui, clipboard);
    again.model().random().seed(2);
    if (!again.loadBytes(saved) || again.contents() != saved) {
        std::fprintf(stderr, "saving and reading again changed the document:\n%s\n---\n%s\n", saved.c_str(),
                     again.contents().c_str());
        std::abort();
    }

    doc.commit("Edit");
    doc.undo();
    doc.redo();
    if (doc.contents() != saved)
        std::abort();

    // A new layout of every word search, also asked through its companions
    // (whose links a file may have pointed anywhere), drawn again.
    for (int i = 0; i < doc.model().itemCount(); ++i)
        if (doc.model().itemAt(i)->supportsCommand(CmdRecalc))
            doc.model().itemAt(i)->recalc();
    drawEverything(doc.model());
    return 0;
}
