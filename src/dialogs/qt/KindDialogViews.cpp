/*
 * Keeps one runner per dialog type. Running a type finds its runner and passes it the dialog and
 * the window.
 */
#include "dialogs/qt/KindDialogViews.h"

#include <unordered_map>

namespace zentrova {

namespace {
std::unordered_map<std::type_index, KindDialogRunner>& runners()
{
    static std::unordered_map<std::type_index, KindDialogRunner> table;
    return table;
}
} // namespace

void registerKindDialog(std::type_index dialogType, KindDialogRunner runner)
{
    // Registering a type again replaces its runner.
    runners()[dialogType] = std::move(runner);
}

bool runKindDialogView(std::type_index dialogType, void* dialog, QWidget* window)
{
    const auto it = runners().find(dialogType);
    return it != runners().end() && it->second(dialog, window);
}

} // namespace zentrova
