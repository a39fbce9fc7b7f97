#pragma once

#include <string>
#include <vector>

namespace zentrova {

// What the window's command line asks for (the headless commands are handled before).
struct CommandLine {
    enum Action { NewDocument, Open, Print, PrintTo, Invalid, Embedding };
    Action action = NewDocument;
    std::string file;
    std::string printer;
};

// The arguments after the program name: none, FILE, "--print FILE" or
// "--print-to PRINTER FILE", or "/Embedding [PICTURE]" ("/Automation" alike;
// '-' in place of '/', any letter case). Anything else is Invalid.
CommandLine parseCommandLine(const std::vector<std::string>& args);

} // namespace zentrova
