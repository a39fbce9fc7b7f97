#include "wizard/DocumentWizard.h"

#include "document/CZentrovaDoc.h"
#include "wizard/CrosswordWizard.h"
#include "wizard/WizardDialogs.h"
#include "wizard/WordSearchWizard.h"

namespace zentrova {

void DocumentWizard::run(CZentrovaDoc& document)
{
    WizardChoiceDialog choice;
    switch (ask(document.ui(), choice).value_or(WizardChoiceDialog::Blank)) {
    case WizardChoiceDialog::Crossword: CrosswordWizard().run(document); break;
    case WizardChoiceDialog::WordSearch: WordSearchWizard().run(document); break;
    default: break;
    }
}

} // namespace zentrova
