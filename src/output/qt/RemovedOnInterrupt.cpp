#include "output/qt/RemovedOnInterrupt.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <mutex>
#include <unistd.h>

namespace zentrova {

namespace {

// Fixed storage: a signal handler may only read memory and call unlink.
constexpr int kSlots = 8;
constexpr std::size_t kPathBytes = 4096;
char paths[kSlots][kPathBytes];
std::atomic<bool> inUse[kSlots];

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

void removeAndEnd(int signal)
{
    for (int i = 0; i < kSlots; ++i)
        if (inUse[i].load())
            ::unlink(paths[i]);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void installOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int s : kSignals) {
            struct sigaction old {};
            if (::sigaction(s, nullptr, &old) != 0 || old.sa_handler != SIG_DFL || (old.sa_flags & SA_SIGINFO))
                continue;
            struct sigaction act {};
            act.sa_handler = removeAndEnd;
            sigemptyset(&act.sa_mask);
            ::sigaction(s, &act, nullptr);
        }
    });
}

} // namespace

RemovedOnInterrupt::RemovedOnInterrupt(const std::string& path)
{
    if (path.empty() || path.size() >= kPathBytes)
        return;
    installOnce();
    // A slot's path is written only while the slot is free, so the handler
    // never reads one half-written.
    static std::mutex claim;
    std::lock_guard<std::mutex> lock(claim);
    for (int i = 0; i < kSlots; ++i) {
        if (inUse[i].load())
            continue;
        std::memcpy(paths[i], path.c_str(), path.size() + 1);
        inUse[i].store(true);
        slot = i;
        return;
    }
}

RemovedOnInterrupt::~RemovedOnInterrupt()
{
    if (slot >= 0)
        inUse[slot].store(false);
}

} // namespace zentrova
