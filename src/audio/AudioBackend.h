#pragma once

#include <optional>
#include <string>

namespace kelvane {

// The sound library under the audio system. Effects play on channels that the
// audio system numbers itself; each music event owns one loaded music stream.
// Failures are reported by the back end and never stop the program.
class IAudioBackend {
public:
    using SoundHandle = int;
    using MusicHandle = int;

    virtual ~IAudioBackend() = default;

    // A sound loaded for looping always loops when played, and a one-shot
    // sound never does, as with sound libraries that fix the mode at load.
    virtual std::optional<SoundHandle> LoadSound(const std::string& path, bool loop) = 0;
    virtual void UnloadSound(SoundHandle sound) = 0;
    // Starts the sound on a free channel that is known as `channel` from now
    // on; false when it could not start.
    virtual bool PlaySound(SoundHandle sound, int channel, float volume) = 0;
    // A paused channel still counts as playing.
    virtual bool IsChannelPlaying(int channel) = 0;
    virtual void StopChannel(int channel) = 0;
    virtual void SetChannelPaused(int channel, bool paused) = 0;

    virtual std::optional<MusicHandle> LoadMusic(const std::string& path) = 0;
    // Starts the music from the beginning, looping.
    virtual void PlayMusic(MusicHandle music) = 0;
    // With fade, the music fades out briefly and no longer counts as playing
    // from the moment the fade begins.
    virtual void StopMusic(MusicHandle music, bool fade) = 0;
    virtual bool IsMusicPlaying(MusicHandle music) = 0;
    virtual void SetMusicVolume(MusicHandle music, float volume) = 0;
    virtual void SetMusicPaused(MusicHandle music, bool paused) = 0;
};

}  // namespace kelvane
