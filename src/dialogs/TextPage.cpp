#include "dialogs/TextPage.h"

namespace zentrova {

std::string TextPage::toEditorText(const std::string& stored)
{
    std::string out;
    out.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (stored[i] == '\r' && i + 1 < stored.size() && stored[i + 1] == '\n')
            continue;
        out += stored[i];
    }
    return out;
}

std::string TextPage::fromEditorText(const std::string& edited)
{
    std::string out;
    out.reserve(edited.size() + edited.size() / 8);
    for (std::size_t i = 0; i < edited.size(); ++i) {
        if (edited[i] == '\n' && (i == 0 || edited[i - 1] != '\r'))
            out += '\r';
        out += edited[i];
    }
    return out;
}

} // namespace zentrova
