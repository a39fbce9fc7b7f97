// Pasting into a crowded document: 30,000 text boxes, then a copy of 2,000 of
// them pasted (the click's whole work: the items and the undo step), and a
// copy of 5,000 that cannot fit and is refused.
#include <benchmark/benchmark.h>

#include <string>

#include "document/CZentrovaDoc.h"
#include "model/Clipboard.h"
#include "model/CommandIds.h"
#include "model/TextBox.h"
#include "dialogs/Ui.h"
#include "document/PlacementRequest.h"

using namespace zentrova;

namespace {

// Items in the crowded document; the paste check counts against this figure.
constexpr int kItems = 30000;

class CrowdedDocument {
public:
    explicit CrowdedDocument(int copied)
    {
        DocumentModel& m = doc.model();
        for (int i = 0; i < kItems; ++i) {
            // Column i / 20 % 10 wraps after ten, so 200 positions repeat; i = 4567 gives top 7 *
            // 14 = 98 and left (228 % 10) * 20 = 160.
            const float top = static_cast<float>(i % 20) * 14.0f, left = static_cast<float>(i / 20 % 10) * 20.0f;
            auto* t = static_cast<TextBox*>(m.createItem("textbox", LengthRect::mm(top, top + 12, left, left + 18), 0));
            t->text = "Text box " + std::to_string(i);
            // Only the first `copied` boxes are selected, copied, and then deselected before the
            // history is reset and a paste is made pending.
            t->setSelected(i < copied);
        }
        m.copySelection();
        m.selectOnly(-1);
        doc.history().reset();
        doc.pending = PlacementRequest::paste(ID_EDIT_PASTE);
    }

    SilentUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc{ui, clipboard};
};

void BM_PasteIntoACrowdedDocument(benchmark::State& state)
{
    CrowdedDocument d(2000);
    for (auto _ : state) {
        d.doc.placeItem(LengthRect::mm(100, 110, 100, 110));
        state.PauseTiming();
        // A whole paste of 2,000 leaves 32,000 items; deleting the selection with timing paused
        // keeps each iteration pasting into a document of the same size.
        if (d.doc.model().itemCount() != kItems + 2000)
            state.SkipWithError("the paste was not whole");
        d.doc.model().deleteSelection();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PasteIntoACrowdedDocument)->Unit(benchmark::kMillisecond);

void BM_PasteRefusedForRoom(benchmark::State& state)
{
    // A copy of 5,000 should be refused, so the count staying at 30,000 is the check and nothing
    // needs clearing between iterations.
    CrowdedDocument d(5000);
    for (auto _ : state) {
        d.doc.placeItem(LengthRect::mm(100, 110, 100, 110));
        if (d.doc.model().itemCount() != kItems)
            state.SkipWithError("the paste was not refused");
    }
}
BENCHMARK(BM_PasteRefusedForRoom)->Unit(benchmark::kMillisecond);

} // namespace
