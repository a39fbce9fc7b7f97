#pragma once

class QWidget;

namespace zentrova {

class GridSettingsModel;
class PageSetupModel;
class UnitsModel;

// The Page Setup, Units of Measure and Grid settings dialogs, modal to
// `parent`. Each loads its model's members into the fields, refuses OK while
// a field is unusable (telling why and going back to that field), and stores
// the fields into the members on OK. True on OK.
bool runPageSetupDialog(PageSetupModel& model, QWidget* parent);
bool runUnitsDialog(UnitsModel& model, QWidget* parent);
bool runGridSettingsDialog(GridSettingsModel& model, QWidget* parent);

} // namespace zentrova
