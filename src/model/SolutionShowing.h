#pragma once

namespace zentrova {

class DocumentModel;
class PageItem;

// Shows or hides a puzzle's solution. A solution shown now goes where it
// covers nothing, when there is a document (owner) to place it in.
void setSolutionShown(PageItem& solution, bool shown, DocumentModel* owner);

} // namespace zentrova
