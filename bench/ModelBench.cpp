// Saving, loading, recording and undoing a document of 200 text boxes; each
// should stay well under 5 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "document/CZentrovaDoc.h"
#include "model/Clipboard.h"
#include "model/TextBox.h"
#include "dialogs/Ui.h"

using namespace zentrova;

namespace {

// Builds a document of 200 text boxes in a fresh temporary folder and removes the saved file and
// the folder when it goes out of scope.
class Document {
public:
    Document()
    {
        char pattern[] = "/tmp/zentrova-bench-XXXXXX";
        dir = mkdtemp(pattern);
        path = dir + "/bench.zvd";
        for (int i = 0; i < 200; ++i) {
            // The boxes run 20 to a column, 14 mm apart down and 20 mm apart across; for example,
            // i = 47 gives top 7 * 14 = 98 and left 2 * 20 = 40, so a box from 98 to 110 mm down
            // and 40 to 58 mm across.
            const float top = static_cast<float>(i % 20) * 14.0f, left = static_cast<float>(i / 20) * 20.0f;
            auto* t = static_cast<TextBox*>(doc.model().createPuzzle("textbox", LengthRect::mm(top, top + 12, left, left + 18)));
            t->text = "Text box number " + std::to_string(i) + "\r\nwith a second line & <markup>";
        }
        // Resetting only after all boxes exist means the measured record and undo start from the
        // finished document, not from its building steps.
        doc.history().reset();
    }
    ~Document()
    {
        // The file goes first because rmdir removes only an empty folder.
        std::remove(path.c_str());
        rmdir(dir.c_str());
    }

    // These come before doc because doc is built with references to them, and members are set up
    // in the order they are declared.
    SilentUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc{ui, clipboard};
    std::string dir;
    std::string path;
};

void BM_Save(benchmark::State& state)
{
    Document d;
    for (auto _ : state)
        if (!d.doc.save(d.path))
            state.SkipWithError("save failed");
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state)
{
    Document d;
    // Load needs a file on disk, so one untimed save comes before the loop.
    d.doc.save(d.path);
    for (auto _ : state)
        if (!d.doc.load(d.path))
            state.SkipWithError("load failed");
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

void BM_Record(benchmark::State& state)
{
    Document d;
    for (auto _ : state)
        d.doc.history().record("Move");
}
BENCHMARK(BM_Record)->Unit(benchmark::kMillisecond);

void BM_Undo(benchmark::State& state)
{
    Document d;
    // Moving the first box and recording it makes one step to undo; the paused redo puts it back,
    // so every iteration undoes the same move.
    d.doc.model().itemAt(0)->setRect(LengthRect::mm(100, 110, 100, 110));
    d.doc.history().record("Move");
    for (auto _ : state) {
        d.doc.history().undo();
        state.PauseTiming();
        d.doc.history().redo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Undo)->Unit(benchmark::kMillisecond);

} // namespace
