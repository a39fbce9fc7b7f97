#pragma once

namespace zentrova {

// Makes each kind's property pages and dialogs showable: the shared dialog
// views and the Ui know no puzzle, so the application introduces them.
void registerPuzzlePageViews();

} // namespace zentrova
