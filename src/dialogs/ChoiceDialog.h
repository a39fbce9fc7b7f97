#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zentrova {

// A question answered by picking one of a few options (radio buttons, the
// first selected at the start). The caller runs it through the Ui and reads
// `selected` after OK.
class ChoiceDialog {
public:
    ChoiceDialog(std::string caption, std::string question, std::vector<std::string> options)
        : title(std::move(caption)), text(std::move(question)), labels(std::move(options))
    {
    }
    virtual ~ChoiceDialog() = default;

    const std::string& caption() const { return title; }
    const std::string& question() const { return text; }
    // Option labels, a '&' before a character marking its mnemonic.
    const std::vector<std::string>& options() const { return labels; }
    int optionCount() const { return static_cast<int>(labels.size()); }

    // The 0-based position of the selected option.
    int selected() const { return choice; }
    // An index that names no option is ignored.
    void select(int index)
    {
        if (index >= 0 && index < optionCount())
            choice = index;
    }

private:
    std::string title;
    std::string text;
    std::vector<std::string> labels;
    int choice = 0;
};

} // namespace zentrova
