#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "foundation/TableRow.h"
#include "foundation/Translate.h"
#include "interchange/PuzzleFormat.h"

namespace zentrova {

// One format File > Export and "--export" write. The key stays when the label
// is translated; the Qt half finds the row's picture writer by it.
struct ExportFormatRow {
    std::string_view key;
    std::string_view label;     // the Export dialog's filter, translated where shown
    std::string_view extension; // given to a name typed without one
    // Why a file name's extension never picks this row; empty when it does.
    std::string_view notPickedByExtension = {};
    // Puzzle file rows write the chosen puzzle in this format rather than a picture.
    std::optional<PuzzleFormat> puzzle = std::nullopt;
    // Drawn at a resolution the user picks: the dialog asks, "--dpi" says.
    bool pickedResolution = false;
};

inline constexpr std::string_view kObjectPictureByFilter =
    "a .svg or .png name is a page picture; object pictures come by their filter";

// Every export format, in the order the Export dialog offers their filters;
// the first two are the classic ones.
inline constexpr ExportFormatRow kExportFormats[] = {
    {.key = "bmp", .label = ZT_NOOP("ExportFormat", "Bitmap Files (*.bmp)"), .extension = "bmp"},
    {.key = "emf", .label = ZT_NOOP("ExportFormat", "Enhanced Metafiles (*.emf)"), .extension = "emf"},
    {.key = "pdf", .label = ZT_NOOP("ExportFormat", "PDF Files (*.pdf)"), .extension = "pdf"},
    {.key = "png", .label = ZT_NOOP("ExportFormat", "PNG Images (*.png)"), .extension = "png", .pickedResolution = true},
    {.key = "svg", .label = ZT_NOOP("ExportFormat", "SVG Images (*.svg)"), .extension = "svg"},
    {.key = "ipuz",
     .label = ZT_NOOP("ExportFormat", "ipuz Puzzles (*.ipuz)"),
     .extension = "ipuz",
     .puzzle = PuzzleFormat::Ipuz},
    {.key = "puz",
     .label = ZT_NOOP("ExportFormat", "PUZ Crosswords (*.puz)"),
     .extension = "puz",
     .puzzle = PuzzleFormat::Puz},
    {.key = "html", .label = ZT_NOOP("ExportFormat", "Web Pages (*.html)"), .extension = "html"},
    {.key = "object-svg",
     .label = ZT_NOOP("ExportFormat", "Zentrova Object Pictures, SVG (*.svg)"),
     .extension = "svg",
     .notPickedByExtension = kObjectPictureByFilter},
    {.key = "object-png",
     .label = ZT_NOOP("ExportFormat", "Zentrova Object Pictures, PNG (*.png)"),
     .extension = "png",
     .notPickedByExtension = kObjectPictureByFilter},
};

// A row of the export format table, passed by value.
class ExportFormat : public TableRow<ExportFormatRow> {
public:
    using TableRow::TableRow;
    // The formats code names; the others are reached through the table.
    static const ExportFormat Bitmap;
    static const ExportFormat EnhancedMetafile;
    static const ExportFormat Pdf;
    static const ExportFormat Png;
    static const ExportFormat Svg;
    // Puzzles to solve in a browser; written without drawing, so without a platform.
    static const ExportFormat WebPage;
};

consteval const ExportFormatRow& exportFormatRow(std::string_view key) { return rowWithKey(kExportFormats, key); }

inline constexpr ExportFormat ExportFormat::Bitmap{exportFormatRow("bmp")};
inline constexpr ExportFormat ExportFormat::EnhancedMetafile{exportFormatRow("emf")};
inline constexpr ExportFormat ExportFormat::Pdf{exportFormatRow("pdf")};
inline constexpr ExportFormat ExportFormat::Png{exportFormatRow("png")};
inline constexpr ExportFormat ExportFormat::Svg{exportFormatRow("svg")};
inline constexpr ExportFormat ExportFormat::WebPage{exportFormatRow("html")};

// The format of the dialog's filter at `position`; the first for a position
// the table has not (the dialog reports none chosen).
ExportFormat formatOfFilter(std::ptrdiff_t position);

// The format a file name's extension stands for, in any letter case.
std::optional<ExportFormat> formatForPath(std::string_view path);

} // namespace zentrova
