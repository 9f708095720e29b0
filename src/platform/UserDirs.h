#pragma once

#include <filesystem>
#include <optional>

namespace kelvane::platform {

// The folder of the program's per-user settings, kept apart from any data
// folder: $XDG_CONFIG_HOME/kelvane, or ~/.config/kelvane when that variable
// is unset, empty or not an absolute path, where desktops look for such
// files. Nothing when neither it nor HOME gives a folder.
std::optional<std::filesystem::path> UserConfigFolder();
// The folder of what the program keeps for a player that is neither a
// setting nor to be lost, such as how far they got: $XDG_DATA_HOME/kelvane,
// or ~/.local/share/kelvane, on the same terms.
std::optional<std::filesystem::path> UserDataFolder();
// The folder of what the program keeps only to start faster, and may lose:
// $XDG_CACHE_HOME/kelvane, or ~/.cache/kelvane, on the same terms.
std::optional<std::filesystem::path> UserCacheFolder();

}  // namespace kelvane::platform
