#include "app/BatchArguments.h"

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QGuiApplication>

namespace zentrova {

std::string lowerAscii(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool endsWithExtension(const std::string& path, const char* ext)
{
    const std::string lower = lowerAscii(path);
    const std::size_t n = std::strlen(ext);
    return lower.size() > n && lower.compare(lower.size() - n, n, ext) == 0;
}

bool parseNumber(const std::string& text, long long lo, long long hi, long long& value)
{
    if (text.empty() || text.size() > 12)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    value = std::stoll(text);
    return value >= lo && value <= hi;
}

void chooseOffscreenWithoutDisplay()
{
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

std::unique_ptr<QGuiApplication> makeHeadlessGuiApplication()
{
    chooseOffscreenWithoutDisplay();
    // Qt keeps these for the application's life.
    static int argc = 1;
    static char name[] = "zentrova";
    static char* argv[] = {name, nullptr};
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    return app;
}

int failBatch(const std::string& message)
{
    std::fprintf(stderr, "zentrova: %s\n", message.c_str());
    return 1;
}

std::uint32_t seedFromClock()
{
    const auto seed =
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1));
    std::fprintf(stderr, "zentrova: seed %u\n", seed);
    return seed;
}

} // namespace zentrova
