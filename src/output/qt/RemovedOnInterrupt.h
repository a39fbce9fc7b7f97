#pragma once

#include <string>

namespace zentrova {

// While it lives, the file at `path` is removed should the process be ended
// by Ctrl+C, a kill or a closed terminal (SIGINT, SIGTERM, SIGHUP), so an
// interrupted export leaves no temporary file behind. The process then ends
// as the signal would have ended it. Signals the program handles itself are
// left alone.
class RemovedOnInterrupt {
public:
    explicit RemovedOnInterrupt(const std::string& path);
    ~RemovedOnInterrupt();
    RemovedOnInterrupt(const RemovedOnInterrupt&) = delete;
    RemovedOnInterrupt& operator=(const RemovedOnInterrupt&) = delete;

private:
    int slot = -1;
};

} // namespace zentrova
