#include "app/HeadlessCommands.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <string>
#include <string_view>

#include "app/BatchArguments.h"
#include "app/BatchCrossword.h"
#include "app/BatchWordSearch.h"
#include "app/HeadlessExport.h"
#include "app/HeadlessFill.h"
#include "app/HeadlessOptions.h"
#include "interchange/PuzzleFiles.h"
#include "interchange/PuzzleImport.h"
#include "output/qt/ResolutionDialog.h"
#include "app/HeadlessObject.h"
#include "app/StderrUi.h"
#include "document/CZentrovaDoc.h"
#include "foundation/Translate.h"
#include "model/Clipboard.h"

namespace zentrova {

// One option (or the usage block) to a translated paragraph, so translators
// see whole descriptions; the switches and the column they align to stay.
std::string usageText()
{
    return ztr("HeadlessCommands",
               "Usage: zentrova [FILE]\n"
               "       zentrova --convert IN OUT [--puzzle N]\n"
               "       zentrova --export OUT IN [--puzzle N] [--dpi N] [--solution | --no-solution]\n"
               "       zentrova --export-object OUT IN\n"
               "       zentrova --thumbnail IN OUT SIZE\n"
               "       zentrova /Embedding [PICTURE]\n"
               "       zentrova --print FILE\n"
               "       zentrova --print-to PRINTER FILE\n"
               "       zentrova --wordsearch WORDS OUT [options]\n"
               "       zentrova --crossword WORDS OUT [options]\n"
               "       zentrova --fill IN OUT [options]\n"
               "       zentrova --help\n") +
           "\n" + ztr("HeadlessCommands", "  FILE               open a document in the window\n") +
           ztr("HeadlessCommands", "  --print FILE       print every page of FILE on the default printer\n") +
           ztr("HeadlessCommands", "  --print-to PRINTER FILE\n"
                                   "                     print every page of FILE on the printer named PRINTER\n") +
           ztr("HeadlessCommands",
               "  --convert IN OUT   read the document IN (a .zvd file or its XML text, an object\n"
               "                     picture, or a puzzle in .ipuz or .puz) and write OUT: the XML text\n"
               "                     when OUT ends in .xml, the puzzle when it ends in .ipuz or .puz,\n"
               "                     a .zvd file otherwise\n") +
           ztr("HeadlessCommands",
               "  --export OUT IN    write the document IN as OUT, in the format its extension names:\n"
               "                     .bmp or .emf (the first page), .png or .svg (every page, as\n"
               "                     OUT-1.png, OUT-2.png, ... when there are several), .pdf (every\n"
               "                     page), .ipuz or .puz (a puzzle), .html (a web page on which\n"
               "                     pupils solve the puzzles)\n") +
           ztr("HeadlessCommands",
               "  --puzzle N         the N-th crossword or word search of the document, in list\n"
               "                     order, for .ipuz and .puz (default 1) and .html (default all)\n") +
           ztr("HeadlessCommands", "  --dpi N            pixels per inch of PNG pages (default 96)\n") +
           ztr("HeadlessCommands",
               "  --solution, --no-solution\n"
               "                     draw puzzles with or without their solution; without either, the\n"
               "                     preference \"Show Solution\" decides, as in the window\n") +
           ztr("HeadlessCommands",
               "  --export-object OUT IN\n"
               "                     write the whole document IN as an object picture OUT (.svg or .png)\n"
               "                     that carries the document: opening OUT restores IN\n") +
           ztr("HeadlessCommands",
               "  --thumbnail IN OUT SIZE\n"
               "                     write the first page of IN as a PNG of at most SIZE pixels a side\n") +
           ztr("HeadlessCommands",
               "  /Embedding [PICTURE], /Automation [PICTURE]\n"
               "                     edit the object picture PICTURE (a new object when it does not exist)\n") +
           "\n" + ztr("HeadlessCommands", "Options may stand anywhere on the line; -- ends them.\n") +
           ztr("HeadlessCommands", "  --help             show this text\n");
}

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

int convert(const std::string& in, const std::string& out, int puzzle)
{
    StderrUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc(ui, clipboard);
    if (!openAnyDocument(doc, in))
        return 1;
    if (puzzleFormatForPath(out))
        return writeNthPuzzle(doc.model(), out, puzzle);
    const bool saved = endsWithXml(out) ? doc.saveText(out) : doc.save(out);
    return saved ? 0 : 1;
}
// A headless command speaks for itself on standard error. Qt's notes about the
// platform it runs on (no runtime directory, no window manager) mean nothing
// to the user of a script; its critical and fatal messages still get through.
QtMessageHandler qtDefaultHandler = nullptr;

void keepQtQuiet()
{
    qtDefaultHandler = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& where, const QString& text) {
        if ((type == QtCriticalMsg || type == QtFatalMsg) && qtDefaultHandler)
            qtDefaultHandler(type, where, text);
    });
}
} // namespace

std::optional<int> runHeadlessCommand(int argc, char** argv)
{
    if (argc < 2)
        return std::nullopt;
    // The batch command reads its own options.
    if (std::string_view(argv[1]) == "--wordsearch") {
        keepQtQuiet();
        return runWordSearchBatch(argc, argv);
    }
    if (std::string_view(argv[1]) == "--crossword") {
        keepQtQuiet();
        return runCrosswordBatch(argc, argv);
    }
    const HeadlessLine line = parseHeadlessLine(std::vector<std::string>(argv + 1, argv + argc));
    const std::string& command = line.command;
    if (command.empty())
        return std::nullopt;
    keepQtQuiet();
    if (command == "--help" || command == "-h") {
        const std::string help = usageText() + wordSearchBatchUsage() + crosswordBatchUsage() + fillUsage();
        std::fputs(help.c_str(), stdout);
        return 0;
    }
    const std::optional<int> puzzle = intSwitch(line, "--puzzle", 1, 1, 32767);
    const std::optional<int> dpi = intSwitch(line, "--dpi", kDefaultExportDpi, kMinExportDpi, kMaxExportDpi);
    const std::size_t operands = command == "--thumbnail" ? 3 : 2;
    const bool solution = line.values.count("--solution") > 0;
    const bool noSolution = line.values.count("--no-solution") > 0;
    if (solution && noSolution) {
        sayError(ztr("HeadlessCommands", "--solution and --no-solution exclude each other"));
        return 2;
    }
    if (!line.error.empty() || !puzzle || !dpi || line.operands.size() != operands) {
        if (!line.error.empty())
            sayError(line.error);
        else if (!puzzle)
            sayError(ztr("HeadlessCommands", "--puzzle needs a whole number from 1"));
        else if (!dpi)
            sayError(withArgs(ztr("HeadlessCommands", "--dpi needs a whole number from %1 to %2"),
                              {std::to_string(kMinExportDpi), std::to_string(kMaxExportDpi)}));
        std::fputs(usageText().c_str(), stderr);
        return 2;
    }
    if (command == "--fill")
        return runFillCommand(line, argv[0]);
    if (command == "--convert")
        return convert(line.operands[0], line.operands[1], *puzzle);
    if (command == "--export") {
        const std::optional<bool> shown = solution || noSolution ? std::optional<bool>(solution) : std::nullopt;
        const std::optional<int> chosen = line.values.count("--puzzle") ? puzzle : std::nullopt;
        return exportDocument(line.operands[0], line.operands[1], argv[0], ExportOptions{*dpi, chosen, shown});
    }
    if (command == "--export-object")
        return exportObjectPicture(line.operands[0], line.operands[1], argv[0]);
    if (command == "--thumbnail")
        return writeThumbnail(line.operands[0], line.operands[1], line.operands[2], argv[0]);
    return std::nullopt;
}

} // namespace zentrova
