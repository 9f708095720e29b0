#pragma once

namespace kelvane {

class IDeserializer;

inline constexpr const char* kSoundConfigPath = "Config/SoundConfig.xml";

// The shipped volume settings. The program never writes the file; a player's
// own volumes are kept in their settings file.
struct SoundConfig {
    float bgmVolume = 1.0f;
    float sfxVolume = 1.0f;
    bool bgmMuted = false;
    // Kept for the settings menus; effects play whatever its value.
    bool sfxMuted = false;
};

// Reads the settings from a reader that has loaded the file.
SoundConfig ReadSoundConfig(IDeserializer& reader);

// Loads and reads the settings file of the working directory.
SoundConfig LoadSoundConfig();

}  // namespace kelvane
