#include "app/CommandLine.h"

namespace zentrova {

CommandLine parseCommandLine(const std::vector<std::string>& args)
{
    CommandLine c;
    if (args.empty())
        return c;
    const std::string& first = args[0];
    if (first == "--print" && args.size() == 2 && !args[1].empty()) {
        c.action = CommandLine::Print;
        c.file = args[1];
    } else if (first == "--print-to" && args.size() == 3 && !args[1].empty() && !args[2].empty()) {
        c.action = CommandLine::PrintTo;
        c.printer = args[1];
        c.file = args[2];
    } else if (args.size() == 1 && !first.empty() && first[0] != '-') {
        c.action = CommandLine::Open;
        c.file = first;
    } else if (args.size() == 2 && first == "--" && !args[1].empty()) {
        // A document whose name starts with '-'.
        c.action = CommandLine::Open;
        c.file = args[1];
    } else {
        c.action = CommandLine::Invalid;
    }
    return c;
}

} // namespace zentrova
