/*
 * Finds out from Linux's process status whether a debugger is attached, and can trap into it.
 */
#include "platform/Debugger.h"

#include <csignal>
#include <fstream>
#include <string>

namespace kelvane::platform {

bool IsDebuggerAttached() {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = "TracerPid:";
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0) {
            // The number is the tracer's process id, 0 for none.
            return std::stoi(line.substr(key.size())) != 0;
        }
    }
    return false;
}

void BreakIntoDebugger() {
    std::raise(SIGTRAP);
}

}  // namespace kelvane::platform
