#include "app/HeadlessCommands.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "app/HeadlessExport.h"
#include "app/HeadlessObject.h"
#include "app/StderrUi.h"
#include "model/CZentrovaDoc.h"
#include "model/Clipboard.h"

namespace zentrova {

namespace {
constexpr const char* kUsage =
    "Usage: zentrova [FILE]\n"
    "       zentrova --convert IN OUT\n"
    "       zentrova --export OUT IN\n"
    "       zentrova --export-object OUT IN\n"
    "       zentrova --thumbnail IN OUT SIZE\n"
    "       zentrova /Embedding [PICTURE]\n"
    "       zentrova --print FILE\n"
    "       zentrova --print-to PRINTER FILE\n"
    "       zentrova --help\n"
    "\n"
    "  FILE               open a document in the window\n"
    "  --print FILE       print every page of FILE on the default printer\n"
    "  --print-to PRINTER FILE\n"
    "                     print every page of FILE on the printer named PRINTER\n"
    "  --convert IN OUT   read the document IN (a .zvd file, its XML text or an object\n"
    "                     picture) and write OUT:\n"
    "                     the XML text when OUT ends in .xml, a .zvd file otherwise\n"
    "  --export OUT IN    write the first page of the document IN as a picture OUT, in the\n"
    "                     format its extension names: .bmp, .emf, .png, .svg, or .pdf\n"
    "                     (every page)\n"
    "  --export-object OUT IN\n"
    "                     write the whole document IN as an object picture OUT (.svg or .png)\n"
    "                     that carries the document: opening OUT restores IN\n"
    "  --thumbnail IN OUT SIZE\n"
    "                     write the first page of IN as a PNG of at most SIZE pixels a side\n"
    "  /Embedding [PICTURE], /Automation [PICTURE]\n"
    "                     edit the object picture PICTURE (a new object when it does not exist)\n"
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
        if (argc != 4) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        return exportDocument(argv[2], argv[3], argv[0]);
    }
    if (command == "--export-object") {
        if (argc != 4) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        return exportObjectPicture(argv[2], argv[3], argv[0]);
    }
    if (command == "--thumbnail") {
        if (argc != 5) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        return writeThumbnail(argv[2], argv[3], argv[4], argv[0]);
    }
    return std::nullopt;
}

} // namespace zentrova
