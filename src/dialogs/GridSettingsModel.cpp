#include "dialogs/GridSettingsModel.h"

namespace zentrova {

std::optional<Refusal> GridSettingsModel::validate() const
{
    auto parsed = parseFloatField(controls.gridText, kMinStep, kMaxStep, kGridEdit);
    if (auto* refusal = std::get_if<Refusal>(&parsed))
        return *refusal;
    return std::nullopt;
}

void GridSettingsModel::storeControls()
{
    auto parsed = parseFloatField(controls.gridText, kMinStep, kMaxStep, kGridEdit);
    if (auto* value = std::get_if<float>(&parsed))
        gridValue = *value;
}

} // namespace zentrova
