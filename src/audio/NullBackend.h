#pragma once

#include "audio/AudioBackend.h"

namespace kelvane {

// Silence, for runs without a sound device: every request succeeds and
// nothing is ever playing.
class NullBackend : public IAudioBackend {
public:
    std::optional<SoundHandle> LoadSound(const std::string&, bool) override { return 0; }
    void UnloadSound(SoundHandle) override {}
    bool PlaySound(SoundHandle, int, float) override { return true; }
    bool IsChannelPlaying(int) override { return false; }
    void StopChannel(int) override {}
    void SetChannelPaused(int, bool) override {}

    std::optional<MusicHandle> LoadMusic(const std::string&) override { return 0; }
    void PlayMusic(MusicHandle) override {}
    void StopMusic(MusicHandle, bool) override {}
    bool IsMusicPlaying(MusicHandle) override { return false; }
    void SetMusicVolume(MusicHandle, float) override {}
    void SetMusicPaused(MusicHandle, bool) override {}
};

}  // namespace kelvane
