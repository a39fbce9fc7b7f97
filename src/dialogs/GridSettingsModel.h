#pragma once

#include <optional>
#include <string>

#include "dialogs/FieldExchange.h"

namespace zentrova {

// The Grid settings dialog as a value holder: the caller sets unitName and
// gridValue (the step in that unit) and reads gridValue back after OK.
class GridSettingsModel {
public:
    enum Control : int { kUnitLabel = 1005, kGridEdit = 1008 };
    static constexpr float kMinStep = 0.01f;
    static constexpr float kMaxStep = 20.0f;

    float gridValue = 0;
    std::string unitName;

    struct Controls {
        std::string gridText;
    } controls;

    void loadControls() { controls.gridText = formatShortFloat(gridValue); }
    std::optional<Refusal> validate() const;
    // Only after validate() has passed.
    void storeControls();
};

} // namespace zentrova
