// Reading the crafted files of the hostile-files test, and a document near the
// item limit. Each refusal should take well under a second; loading and
// saving 30,000 items should grow about linearly with the count (compare the
// 10,000 and 30,000 rows).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "document/CZentrovaDoc.h"
#include "model/Clipboard.h"
#include "dialogs/Ui.h"
#include "support/HostileFiles.h"

using namespace zentrova;
namespace hostile = zentrova::test::hostile;

namespace {

struct Reader {
    SilentUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc{ui, clipboard};
};

void refuse(benchmark::State& state, const std::string& bytes)
{
    Reader r;
    for (auto _ : state)
        if (r.doc.loadBytes(bytes))
            state.SkipWithError("the file was not refused");
}

void BM_RefuseChainedDirectory(benchmark::State& state) { refuse(state, hostile::chainedDirectory(60000)); }
BENCHMARK(BM_RefuseChainedDirectory)->Unit(benchmark::kMillisecond);

void BM_RefuseEntityBombInText(benchmark::State& state) { refuse(state, hostile::entityBombInText()); }
BENCHMARK(BM_RefuseEntityBombInText)->Unit(benchmark::kMillisecond);

void BM_RefuseEntityBombInAttribute(benchmark::State& state) { refuse(state, hostile::entityBombInAttribute()); }
BENCHMARK(BM_RefuseEntityBombInAttribute)->Unit(benchmark::kMillisecond);

void BM_RefuseTooManyItems(benchmark::State& state)
{
    refuse(state, hostile::textBoxes(DocumentModel::kMaxItems + 1));
}
BENCHMARK(BM_RefuseTooManyItems)->Unit(benchmark::kMillisecond);

// Reading stops at the size limit instead of filling the memory.
void BM_RefuseEndlessInput(benchmark::State& state)
{
    Reader r;
    for (auto _ : state)
        if (r.doc.load("/dev/zero"))
            state.SkipWithError("the endless input was not refused");
}
BENCHMARK(BM_RefuseEndlessInput)->Unit(benchmark::kMillisecond);

void BM_LoadClampedPages(benchmark::State& state)
{
    Reader r;
    const std::string bytes = hostile::pageLayout("5000", "0", "2000000000");
    for (auto _ : state)
        if (!r.doc.loadBytes(bytes))
            state.SkipWithError("load failed");
}
BENCHMARK(BM_LoadClampedPages)->Unit(benchmark::kMillisecond);

// Items with their own ids and without: the second draws an id for each.
void BM_LoadItems(benchmark::State& state)
{
    Reader r;
    const std::string bytes = hostile::textBoxes(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
        if (!r.doc.loadBytes(bytes))
            state.SkipWithError("load failed");
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadItems)->Args({10000, 1})->Args({30000, 1})->Args({10000, 0})->Args({30000, 0})
    ->Unit(benchmark::kMillisecond);

void BM_SaveItems(benchmark::State& state)
{
    Reader r;
    r.doc.loadBytes(hostile::textBoxes(static_cast<int>(state.range(0)), true));
    char pattern[] = "/tmp/zentrova-bench-XXXXXX";
    const std::string dir = mkdtemp(pattern);
    const std::string path = dir + "/items.zvd";
    for (auto _ : state)
        if (!r.doc.save(path))
            state.SkipWithError("save failed");
    std::remove(path.c_str());
    rmdir(dir.c_str());
}
BENCHMARK(BM_SaveItems)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

} // namespace
