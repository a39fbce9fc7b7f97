#pragma once

#include <optional>
#include <string>

class QWidget;

namespace zentrova {

// View > Language: "System default", then the offered languages each in its
// own words, `current` (a language code, empty for the system's) chosen.
// The code chosen, empty for the system's; nothing when cancelled.
std::optional<std::string> runLanguageDialog(const std::string& current, QWidget* parent);

} // namespace zentrova
