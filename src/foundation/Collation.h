#pragma once

#include <memory>
#include <string>

namespace zentrova {

// Orders words as a language does: case ignored, an accented letter beside its
// base letter, or where the language puts it (Swedish Ä after Z).
class Collation {
public:
    // A locale name such as "de_DE.UTF-8" or "sv"; empty or "C" gives the root order.
    explicit Collation(const std::string& locale);
    ~Collation();
    Collation(const Collation&) = delete;
    Collation& operator=(const Collation&) = delete;

    bool less(const std::string& a, const std::string& b) const;

    // The user's collation: LC_ALL, else LC_COLLATE, else LANG.
    static const Collation& user();
    static std::string userLocaleName();

private:
    struct Collator;
    std::unique_ptr<Collator> collator;
};

} // namespace zentrova
