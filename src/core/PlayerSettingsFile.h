#pragma once

#include <filesystem>
#include <string>

#include "input/KeyBindings.h"
#include "world/PlayerOptions.h"

namespace kelvane {

// Everything a player sets that the next run keeps.
struct PlayerSettings {
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
    // The window's size when it is not full screen.
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullScreen = false;
    bool vsync = false;
    KeyBindings keys = DefaultKeyBindings();
    PlayerOptions options;

    bool operator==(const PlayerSettings&) const = default;
};

inline constexpr const char* kPlayerSettingsFileName = "settings.xml";

// The settings of the file over the defaults: a value the file does not hold
// keeps its default. A missing file gives the defaults. So does a file that
// does not read or holds a value that does not (a volume outside 0 to 1, an
// unknown action, two actions on one key), and problem receives why, naming
// the file.
PlayerSettings ReadPlayerSettingsFile(const std::filesystem::path& file,
                                      const PlayerSettings& defaults, std::string& problem);

// Replaces the file at once, making its folder when needed; false and error
// receives why when it cannot be written.
bool WritePlayerSettingsFile(const std::filesystem::path& file, const PlayerSettings& settings,
                             std::string& error);

}  // namespace kelvane
