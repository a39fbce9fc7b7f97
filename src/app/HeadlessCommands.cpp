#include "app/HeadlessCommands.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "app/ExportArguments.h"
#include "app/HeadlessExport.h"
#include "app/StderrUi.h"
#include "model/CZentrovaDoc.h"
#include "model/Clipboard.h"

namespace zentrova {

namespace {
constexpr const char* kUsage =
    "Usage: zentrova [FILE]\n"
    "       zentrova --convert IN OUT\n"
    "       zentrova --export [--solution | --no-solution] OUT IN\n"
    "       zentrova --print FILE\n"
    "       zentrova --print-to PRINTER FILE\n"
    "       zentrova --help\n"
    "\n"
    "  FILE               open a document in the window\n"
    "  --print FILE       print every page of FILE on the default printer\n"
    "  --print-to PRINTER FILE\n"
    "                     print every page of FILE on the printer named PRINTER\n"
    "  --convert IN OUT   read the document IN (a .zvd file or its XML text) and write OUT:\n"
    "                     the XML text when OUT ends in .xml, a .zvd file otherwise\n"
    "  --export OUT IN    write the first page of the document IN as a picture OUT, in the\n"
    "                     format its extension names: .bmp, .emf, .png, .svg, or .pdf\n"
    "                     (every page); puzzles show their solution as the preference\n"
    "                     \"Show Solution\" says, unless --solution or --no-solution is given\n"
    "  --help             show this text\n";

} // namespace

const char* usageText() { return kUsage; }

namespace {

bool endsWithXml(const std::string& path)
{
    if (path.size() < 4)
        return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return ext == ".xml";
}

int convert(const std::string& in, const std::string& out)
{
    StderrUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc(ui, clipboard);
    if (!doc.load(in))
        return 1;
    const bool saved = endsWithXml(out) ? doc.saveText(out) : doc.save(out);
    return saved ? 0 : 1;
}
} // namespace

std::optional<int> runHeadlessCommand(int argc, char** argv)
{
    if (argc < 2)
        return std::nullopt;
    const std::string_view command = argv[1];
    if (command == "--help" || command == "-h") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (command == "--convert") {
        if (argc != 4) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        return convert(argv[2], argv[3]);
    }
    if (command == "--export") {
        const std::optional<ExportArguments> parsed = parseExportArguments({argv + 2, argv + argc});
        if (!parsed) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        return exportDocument(*parsed, argv[0]);
    }
    return std::nullopt;
}

} // namespace zentrova
