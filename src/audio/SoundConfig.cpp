#include "audio/SoundConfig.h"

#include "serialization/TextDeserializer.h"

namespace kelvane {
namespace {

void EnterSetting(IDeserializer& reader, const char* element) {
    reader.Reset();
    reader.EnterChild("SoundConfig");
    reader.EnterChild(element);
}

}  // namespace

SoundConfig ReadSoundConfig(IDeserializer& reader) {
    SoundConfig config;
    EnterSetting(reader, "BGMVolume");
    reader.ReadFloat("Value", config.bgmVolume);
    EnterSetting(reader, "SFXVolume");
    reader.ReadFloat("Value", config.sfxVolume);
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
