#pragma once

#include <filesystem>
#include <optional>

namespace kelvane::platform {

// The running program's own file, links resolved, so that an installed
// program finds what was installed beside it however it was started.
// Nothing where the system does not say.
std::optional<std::filesystem::path> ExecutablePath();

}  // namespace kelvane::platform
