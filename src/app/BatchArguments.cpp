#include "app/BatchArguments.h"

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QGuiApplication>

#include "foundation/Translate.h"
#include "model/PageLayout.h"

namespace zentrova {

std::string lowerAscii(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool endsWithExtension(const std::string& path, const char* ext)
{
    const std::string lower = lowerAscii(path);
    const std::size_t n = std::strlen(ext);
    return lower.size() > n && lower.compare(lower.size() - n, n, ext) == 0;
}

bool parseNumber(const std::string& text, long long lo, long long hi, long long& value)
{
    if (text.empty() || text.size() > 12)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    value = std::stoll(text);
    return value >= lo && value <= hi;
}

BatchOption numberOption(const char* name, long long lo, long long hi, std::function<void(long long)> take)
{
    return {name, true, [name, lo, hi, take](const std::string& value, std::string& refusal) {
                long long n = 0;
                if (!parseNumber(value, lo, hi, n)) {
                    refusal = withArgs(ztr("BatchArguments", "%1 must be a whole number from %2 to %3"),
                                       {name, std::to_string(lo), std::to_string(hi)});
                    return false;
                }
                take(n);
                return true;
            }};
}

BatchOption flagOption(const char* name, bool& flag)
{
    return {name, false, [&flag](const std::string&, std::string&) {
                flag = true;
                return true;
            }};
}

BatchOption seedOption(std::uint32_t& seed, bool* given)
{
    return numberOption("--seed", 0, 4294967295LL, [&seed, given](long long n) {
        seed = static_cast<std::uint32_t>(n);
        if (given)
            *given = true;
    });
}

int largestBatchCount()
{
    constexpr int kSolutionsPerPage = 4;
    int count = kMaxPageCount;
    while (count + (count + kSolutionsPerPage - 1) / kSolutionsPerPage > kMaxPageCount)
        --count;
    return count;
}

std::optional<BatchRequest> parseBatchArguments(int argc, char** argv, const std::vector<BatchOption>& own, int& count,
                                                std::uint32_t& seed, std::string& error)
{
    BatchRequest r;
    std::vector<BatchOption> options = own;
    BatchOption countOption =
        numberOption("--count", 1, largestBatchCount(), [&count](long long n) { count = static_cast<int>(n); });
    countOption.apply = [apply = countOption.apply](const std::string& value, std::string& refusal) {
        if (apply(value, refusal))
            return true;
        refusal = withArgs(ztr("BatchArguments", "--count must be a whole number from 1 to %1 (each puzzle takes a "
                                                 "page and four solutions another; a document holds at most %2 pages)"),
                           {std::to_string(largestBatchCount()), std::to_string(kMaxPageCount)});
        return false;
    };
    options.push_back(countOption);
    options.push_back(seedOption(seed, &r.seedGiven));
    std::vector<std::string> positional;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto option =
            std::find_if(options.begin(), options.end(), [&arg](const BatchOption& o) { return arg == o.name; });
        if (option == options.end()) {
            if (arg.size() > 1 && arg[0] == '-') {
                error = withArgs(ztr("BatchArguments", "unknown option %1"), {arg});
                return std::nullopt;
            }
            positional.push_back(arg);
            continue;
        }
        std::string value;
        if (option->takesValue) {
            if (i + 1 >= argc) {
                error = withArgs(ztr("BatchArguments", "%1 needs a value"), {arg});
                return std::nullopt;
            }
            value = argv[++i];
        }
        if (!option->apply(value, error))
            return std::nullopt;
    }
    if (positional.size() != 2) {
        error = ztr("BatchArguments", "give the word list and the output file");
        return std::nullopt;
    }
    r.words = positional[0];
    r.out = positional[1];
    return r;
}

int batchUsage(const std::string& message, const char* command, const std::string& usage)
{
    sayError(message);
    const std::string line = withArgs(ztr("BatchArguments", "Usage: zentrova %1 WORDS OUT [options]\n"), {command});
    std::fputs((line + usage).c_str(), stderr);
    return 2;
}

void chooseOffscreenWithoutDisplay()
{
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

std::unique_ptr<QGuiApplication> makeHeadlessGuiApplication(const char* programName)
{
    chooseOffscreenWithoutDisplay();
    // Qt keeps these for the application's life.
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

void sayError(const std::string& message) { std::fprintf(stderr, "zentrova: %s\n", message.c_str()); }

int failBatch(const std::string& message)
{
    sayError(message);
    return 1;
}

std::uint32_t seedFromClock()
{
    const auto seed =
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1));
    sayError(withArgs(ztr("BatchArguments", "seed %1"), {std::to_string(seed)}));
    return seed;
}

std::function<void(int, int)> batchProgress(int total, std::string pattern)
{
    return [total, pattern = std::move(pattern)](int done, int) {
        if (total >= 10 && (done % 10 == 0 || done == total))
            sayError(withArgs(pattern, {std::to_string(done), std::to_string(total)}));
    };
}

} // namespace zentrova
