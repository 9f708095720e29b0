#include "audio/SoundConfig.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "serialization/TextDeserializer.h"

namespace kelvane {
namespace {

void EnterSetting(IDeserializer& reader, const char* element) {
    reader.Reset();
    reader.EnterChild("SoundConfig");
    reader.EnterChild(element);
}

// A volume outside 0 to 1 would reach the settings sliders and the mixer as
// it stands; it is brought back into range (a value that is no number at all
// counts as full volume).
void ReadVolume(IDeserializer& reader, const char* element, float& volume) {
    EnterSetting(reader, element);
    reader.ReadFloat("Value", volume);
    if (volume >= 0.0f && volume <= 1.0f) {
        return;
    }
    const float kept = std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f);
    Log()->warn("{}: {} {} is outside 0 to 1; {} is used", kSoundConfigPath, element, volume, kept);
    volume = kept;
}

}  // namespace

SoundConfig ReadSoundConfig(IDeserializer& reader) {
    SoundConfig config;
    ReadVolume(reader, "BGMVolume", config.bgmVolume);
    ReadVolume(reader, "SFXVolume", config.sfxVolume);
    EnterSetting(reader, "isBGMMute");
    reader.ReadBool("Bool", config.bgmMuted);
    EnterSetting(reader, "isSFXMute");
    reader.ReadBool("Bool", config.sfxMuted);
    reader.Reset();
    return config;
}

SoundConfig LoadSoundConfig() {
    TextDeserializer reader;
    reader.LoadFile(kSoundConfigPath);
    return ReadSoundConfig(reader);
}

}  // namespace kelvane
