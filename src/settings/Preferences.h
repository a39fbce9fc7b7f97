#pragma once

#include <memory>
#include <string>

#include "settings/ProfileStore.h"

namespace zentrova {

// Kept here as well as beside the fill, which the settings may not include.
inline constexpr int kDefaultFillMinScore = 50;

// The user's own settings, one instance per process, loaded on first use.
class Preferences {
public:
    explicit Preferences(ProfileStore& store);
    virtual ~Preferences() = default;

    virtual int units() const { return unitsValue; }
    virtual std::string unitsName() const { return unitsValue == 1 ? "inches" : "mm"; }
    virtual void setUnits(int u) { unitsValue = u == 1 ? 1 : 0; }
    virtual bool showWizard() const { return wizard; }
    virtual void setShowWizard(bool v) { wizard = v; }
    virtual bool showSolution() const { return solution; }
    virtual void setShowSolution(bool v) { solution = v; }
    // The word list crossword fills use: a file path, empty for the system's default.
    std::string fillWordList() const { return wordList; }
    void setFillWordList(const std::string& path) { wordList = path; }
    // The lowest score a filled word may have (0 to 100).
    int fillMinScore() const { return minScore; }
    void setFillMinScore(int score) { minScore = score < 0 ? 0 : score > 100 ? 100 : score; }
    // A file of words fills leave out beside the offensive words, empty for none.
    std::string fillExcludedWords() const { return excludedWords; }
    void setFillExcludedWords(const std::string& path) { excludedWords = path; }
    // The interface language's code ("de"), empty to follow the desktop's locale.
    std::string interfaceLanguage() const { return language; }
    void setInterfaceLanguage(const std::string& code) { language = code; }
    // The main window's size, position and state as the window system saves
    // them (opaque text), empty until the window first closed.
    std::string windowGeometry() const { return geometry; }
    void setWindowGeometry(const std::string& saved) { geometry = saved; }

    void load();
    void save();

    // The process-wide instance, created and loaded on first call from the
    // installed store (an in-memory one if none was installed).
    static Preferences& instance();
    // Installs the profile store and drops any instance so the next call reloads.
    static void installStore(std::unique_ptr<ProfileStore> store);
    static ProfileStore& store();

private:
    ProfileStore& profile;
    int unitsValue = 0;
    bool wizard = true;
    bool solution = false;
    std::string wordList;
    int minScore = kDefaultFillMinScore;
    std::string excludedWords;
    std::string geometry;
    std::string language;
};

} // namespace zentrova
