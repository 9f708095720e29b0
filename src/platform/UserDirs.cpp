/*
 * Works out the per-user folders from the environment: each function tries its XDG variable, then
 * a fixed path below HOME. The variables are read anew on every call, and no folder is created or
 * checked for here.
 */
#include "platform/UserDirs.h"

#include <cstdlib>

namespace kelvane::platform {
namespace {

constexpr const char* kProgramFolder = "kelvane";

// An environment variable naming an absolute path; relative values are
// ignored, since they would depend on where the program was started.
std::optional<std::filesystem::path> AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset, so the caller goes on to its fallback.
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    std::filesystem::path path(value);
    return path.is_absolute() ? std::optional(path) : std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> UserConfigFolder() {
    // With XDG_CONFIG_HOME=/srv/conf the result is /srv/conf/kelvane; with XDG_CONFIG_HOME=conf
    // and HOME=/home/u it is /home/u/.config/kelvane.
    if (const auto config = AbsolutePathIn("XDG_CONFIG_HOME")) {
        return *config / kProgramFolder;
    }
    if (const auto home = AbsolutePathIn("HOME")) {
        return *home / ".config" / kProgramFolder;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> UserDataFolder() {
    if (const auto data = AbsolutePathIn("XDG_DATA_HOME")) {
        return *data / kProgramFolder;
    }
    if (const auto home = AbsolutePathIn("HOME")) {
        return *home / ".local" / "share" / kProgramFolder;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> UserCacheFolder() {
    if (const auto cache = AbsolutePathIn("XDG_CACHE_HOME")) {
        return *cache / kProgramFolder;
    }
    if (const auto home = AbsolutePathIn("HOME")) {
        return *home / ".cache" / kProgramFolder;
    }
    return std::nullopt;
}

}  // namespace kelvane::platform
