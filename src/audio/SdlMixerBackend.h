#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "audio/AudioBackend.h"
#include "platform/FileRead.h"

// SDL2_mixer's types, so that only the back end's own file needs its headers.
struct Mix_Chunk;
struct _Mix_Music;

namespace kelvane {

// The sound device could not be opened; the program carries on silently.
class AudioDeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// SDL2_mixer: effects on mixer channels, music on the mixer's one music
// stream, which the event being started takes over.
class SdlMixerBackend : public IAudioBackend {
public:
    // Opens the default sound device; throws AudioDeviceError without one.
    SdlMixerBackend();
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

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
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicDeleter {
        void operator()(_Mix_Music* music) const;
    };
    struct Sound {
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
        bool loop = false;
    };
    struct Music {
        // What the stream plays from; freed after it.
        platform::FileBytes bytes;
        std::unique_ptr<_Mix_Music, MusicDeleter> stream;
        float volume = 1.0f;
    };

    // The mixer channel now playing our channel, or -1.
    int MixerChannelOf(int channel) const;
    bool OwnsMusicStream(MusicHandle music) const;

    std::map<SoundHandle, Sound> sounds_;
    std::map<MusicHandle, Music> musics_;
    int nextHandle_ = 0;
    // Our channel id on each mixer channel, -1 for none; a mixer channel
    // passes to the next effect once its sound has finished.
    std::vector<int> channelOwners_;
    std::map<int, int> mixerChannels_;
    std::optional<MusicHandle> streamOwner_;
};

}  // namespace kelvane
