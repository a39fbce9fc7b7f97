#include "app/HeadlessOptions.h"

#include <algorithm>
#include <charconv>

#include "foundation/Translate.h"

namespace zentrova {

HeadlessLine parseHeadlessLine(const std::vector<std::string>& args)
{
    HeadlessLine line;
    const auto& words = headlessCommandWords();
    for (const std::string& a : args)
        if (a == "--")
            break;
        else if (std::find(words.begin(), words.end(), a) != words.end()) {
            line.command = a;
            break;
        }
    if (line.command.empty())
        return line;

    bool commandSeen = false, switchesEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (switchesEnded || a.size() < 2 || a[0] != '-') {
            line.operands.push_back(a);
            continue;
        }
        if (a == "--") {
            switchesEnded = true;
            continue;
        }
        if (a == line.command && !commandSeen) {
            commandSeen = true;
            continue;
        }
        const auto& switches = headlessSwitches();
        const auto known = std::find_if(switches.begin(), switches.end(),
                                        [&a](const HeadlessSwitch& s) { return a == s.name; });
        if (known == switches.end()) {
            line.error = withArgs(ztr("HeadlessOptions", "unknown option %1"), {a});
            return line;
        }
        if (!known->takesValue) {
            line.values[a] = "";
            continue;
        }
        if (i + 1 >= args.size()) {
            line.error = withArgs(ztr("HeadlessOptions", "%1 needs a value"), {a});
            return line;
        }
        line.values[a] = args[++i];
    }
    return line;
}

std::optional<int> intSwitch(const HeadlessLine& line, const std::string& name, int fallback, int lo, int hi)
{
    const auto it = line.values.find(name);
    if (it == line.values.end())
        return fallback;
    const std::string& s = it->second;
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty() || v < lo || v > hi)
        return std::nullopt;
    return v;
}

} // namespace zentrova
