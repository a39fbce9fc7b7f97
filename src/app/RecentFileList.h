#pragma once

#include <string>
#include <vector>

namespace zentrova {

class ProfileStore;

// The most recently used documents, newest first, kept in the profile's
// section "Recent File List" as "File1".."File4".
class RecentFileList {
public:
    static constexpr std::size_t kSize = 4;

    explicit RecentFileList(ProfileStore& store);

    const std::vector<std::string>& files() const { return entries; }
    // Puts the file first (once), dropping the oldest beyond the size, and saves.
    void add(const std::string& path);
    // Forgets a file that could not be opened, and saves.
    void remove(const std::string& path);

    // What the menu shows for entry `index`: "&1 name.zvd".
    std::string menuText(std::size_t index) const;

private:
    void load();
    void save();

    ProfileStore& store;
    std::vector<std::string> entries;
};

} // namespace zentrova
