#pragma once

#include "audio/AudioBackend.h"

namespace kelvane {

// Sound through the page's Web Audio. Browsers start a page's audio only
// after the player's first key press or click: until then no effect starts
// (PlaySound answers false), and music that was asked for begins with the
// press. The page's script (web/audio.js) keeps the buffers and the playing
// sources; this side decodes the WAV files and hands over their samples.
class WebAudioBackend : public IAudioBackend {
public:
    std::optional<SoundHandle> LoadSound(const std::string& path, bool loop) override;
    void UnloadSound(SoundHandle sound) override;
    bool PlaySound(SoundHandle sound, int channel, float volume) override;
    bool IsChannelPlaying(int channel) override;
    void StopChannel(int channel) override;
    void SetChannelPaused(int channel, bool paused) override;

    std::optional<MusicHandle> LoadMusic(const std::string& path) override;
    void PlayMusic(MusicHandle music) override;
    void StopMusic(MusicHandle music, bool fade) override;
    bool IsMusicPlaying(MusicHandle music) override;
    void SetMusicVolume(MusicHandle music, float volume) override;
    void SetMusicPaused(MusicHandle music, bool paused) override;

private:
    std::optional<int> LoadBuffer(const std::string& path, bool loop);

    int nextHandle_ = 1;
};

}  // namespace kelvane
