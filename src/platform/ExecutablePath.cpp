/*
 * Reads the Linux link that names the running program, giving nothing if it cannot be read.
 */
#include "platform/ExecutablePath.h"

namespace kelvane::platform {

std::optional<std::filesystem::path> ExecutablePath() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::nullopt;
    }
    return path;
}

}  // namespace kelvane::platform
