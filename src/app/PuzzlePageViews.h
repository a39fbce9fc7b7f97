#pragma once

namespace zentrova {

// Makes the word search's and the crossword's property pages showable: the
// shared dialog views know no puzzle, so the application introduces them.
void registerPuzzlePageViews();

} // namespace zentrova
