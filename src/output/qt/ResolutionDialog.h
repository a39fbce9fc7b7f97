#pragma once

#include <optional>

class QWidget;

namespace zentrova {

// Resolutions offered for bitmap pages; 96 is the screen's and the default.
inline constexpr int kDefaultExportDpi = 96;
inline constexpr int kMinExportDpi = 24;
inline constexpr int kMaxExportDpi = 1200;

// Asks for the pixels per inch of exported bitmap pages; nothing on Cancel.
std::optional<int> askExportResolution(QWidget* parent, int current);

} // namespace zentrova
