#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QGuiApplication;

namespace zentrova {

// Pieces of the batch commands' own argument reading.

// The path, its ASCII letters in lower case.
std::string lowerAscii(std::string s);
// Whether the path ends in this extension (given in lower case, with its dot), in any letter case.
bool endsWithExtension(const std::string& path, const char* ext);
// A whole decimal number in lo..hi.
bool parseNumber(const std::string& text, long long lo, long long hi, long long& value);

// One of a batch command's own options. A flag's apply is given an empty
// value; a refused value returns false with the message in error.
struct BatchOption {
    const char* name;
    bool takesValue;
    std::function<bool(const std::string& value, std::string& error)> apply;
};

// An option taking a whole number in lo..hi, which take is given.
BatchOption numberOption(const char* name, long long lo, long long hi, std::function<void(long long)> take);

// An option without a value, which sets flag.
BatchOption flagOption(const char* name, bool& flag);

// "--seed N", N from 0 to 4294967295, as every command that takes a seed reads it.
BatchOption seedOption(std::uint32_t& seed, bool* given = nullptr);

// The most puzzles one batch makes: each takes a page and its solution a
// quarter of one after them all, within the pages a document holds.
int largestBatchCount();

// What every batch command's line names: "--KIND WORDS OUT [options]".
struct BatchRequest {
    std::string words;
    std::string out;
    bool seedGiven = false;
};

// Reads the arguments after the command's name: WORDS and OUT, "--count N"
// (1 to largestBatchCount()) into count, "--seed N" into seed and the command's own options.
// Nothing on error; the message is in error.
std::optional<BatchRequest> parseBatchArguments(int argc, char** argv, const std::vector<BatchOption>& own, int& count,
                                                std::uint32_t& seed, std::string& error);
// Prints "zentrova: MESSAGE" and the command's usage on standard error; 2,
// a malformed command line's exit status. command is its name ("--crossword").
int batchUsage(const std::string& message, const char* command, const std::string& usage);

// Qt's fonts need a platform, not a window: without a display, an offscreen
// one. Call before making the application object.
void chooseOffscreenWithoutDisplay();
// The application object a headless command needs for fonts, on the platform
// chosen above; numbers stay in the C locale the files are written in.
// programName: argv[0], "zentrova" when null.
std::unique_ptr<QGuiApplication> makeHeadlessGuiApplication(const char* programName = nullptr);
// Prints "zentrova: MESSAGE" on standard error.
void sayError(const std::string& message);
// The same; 1, a failed command's exit status.
int failBatch(const std::string& message);
// A seed from the clock, printed so that the same run can be asked for again.
std::uint32_t seedFromClock();
// Prints "zentrova: " and `pattern` ("%1 of %2 puzzles laid out", translated)
// with the count done and the total, every ten items of a run of ten or more.
std::function<void(int, int)> batchProgress(int total, std::string pattern);

} // namespace zentrova
