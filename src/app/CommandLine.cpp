#include "app/CommandLine.h"

#include <strings.h>

namespace zentrova {

namespace {
// Started by another program to edit an object: no wizard, the object's window.
bool isServerSwitch(const std::string& arg)
{
    if (arg.size() < 2 || (arg[0] != '/' && arg[0] != '-'))
        return false;
    const char* name = arg.c_str() + 1;
    return strcasecmp(name, "Embedding") == 0 || strcasecmp(name, "Automation") == 0;
}
} // namespace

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
    } else if (isServerSwitch(first) && args.size() <= 2 && (args.size() == 1 || !args[1].empty())) {
        c.action = CommandLine::Embedding;
        if (args.size() == 2)
            c.file = args[1];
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
