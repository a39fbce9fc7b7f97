#pragma once

#include "settings/Preferences.h"

namespace zentrova {

// While it lives the puzzle grids draw their answers or not, as asked; then the
// user's own choice comes back. Nothing is saved: printing a pupils' copy or the
// key leaves View > Show Solution as it was.
class SolutionShown {
public:
    explicit SolutionShown(bool show) : before(Preferences::instance().showSolution())
    {
        Preferences::instance().setShowSolution(show);
    }
    ~SolutionShown() { Preferences::instance().setShowSolution(before); }
    SolutionShown(const SolutionShown&) = delete;
    SolutionShown& operator=(const SolutionShown&) = delete;

private:
    bool before;
};

} // namespace zentrova
