#pragma once

#include <optional>

#include "dialogs/FieldExchange.h"
#include "foundation/Translate.h"

namespace zentrova {

// The Units of Measure dialog: unitIndex 0 millimetres, 1 inches.
class UnitsModel {
public:
    enum Control : int { kUnitList = 1005 };
    // As preferences store them; shown translated.
    static constexpr const char* kUnitNames[] = {ZT_NOOP("UnitsModel", "mm"), ZT_NOOP("UnitsModel", "inches")};

    int unitIndex = -1;

    struct Controls {
        int selected = -1;
    } controls;

    void loadControls() { controls.selected = unitIndex == 0 || unitIndex == 1 ? unitIndex : -1; }
    // Either unit will do.
    std::optional<Refusal> validate() const { return std::nullopt; }
    void storeControls() { unitIndex = controls.selected; }
};

} // namespace zentrova
