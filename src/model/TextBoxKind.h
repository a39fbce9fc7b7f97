#pragma once

namespace zentrova {

inline constexpr int ID_INSERT_TEXTBOX = 32781;

// Text boxes as a registered kind.
void registerTextBoxKind();

} // namespace zentrova
