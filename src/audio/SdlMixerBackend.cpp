#include "audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "base/Log.h"

namespace kelvane {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSamples = 1024;
// Enough for every effect a busy fight starts before the first ones end.
constexpr int kMixerChannels = 512;
constexpr int kMusicFadeOutMs = 300;
constexpr int kLoopForever = -1;

int MixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

// Data paths may be written with backslashes; the file system wants slashes.
std::string OpenablePath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

void ReportMixerError(const std::string& what) {
    Log()->error("Audio error: {}: {}", what, Mix_GetError());
}

std::uint32_t LittleEndian32(const char* bytes) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    }
    return value;
}

// Whether every chunk of a WAV file fits in the file. The mixer sizes its
// buffer from the data chunk's declared length, so a few hundred bytes that
// claim a gigabyte would have it allocate one. Files of other forms pass.
bool WaveChunksFit(const std::string& file) {
    if (file.size() < 12 || file.compare(0, 4, "RIFF") != 0 || file.compare(8, 4, "WAVE") != 0) {
        return true;
    }
    std::size_t at = 12;
    while (file.size() - at >= 8) {
        const std::size_t length = LittleEndian32(&file[at + 4]);
        if (length > file.size() - at - 8) {
            return false;
        }
        // Chunks are padded to an even length; the last pad byte may be missing.
        at = std::min(file.size(), at + 8 + length + (length & 1));
    }
    return true;
}

}  // namespace

void SdlMixerBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void SdlMixerBackend::MusicDeleter::operator()(Mix_Music* music) const {
    Mix_FreeMusic(music);
}

SdlMixerBackend::SdlMixerBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw AudioDeviceError(std::string("no audio driver: ") + SDL_GetError());
    }
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSamples) != 0) {
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw AudioDeviceError("no audio device: " + reason);
    }
    channelOwners_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kMixerChannels)), -1);
}

SdlMixerBackend::~SdlMixerBackend() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    sounds_.clear();
    musics_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<IAudioBackend::SoundHandle> SdlMixerBackend::LoadSound(const std::string& path,
                                                                     bool loop) {
    std::string bytes;
    try {
        bytes = platform::ReadFileText(OpenablePath(path), std::numeric_limits<int>::max());
    } catch (const platform::FileReadError& unread) {
        Log()->error("Audio error: sound '{}' could not be loaded: {}", path, unread.what());
        return std::nullopt;
    }
    if (bytes.empty()) {
        Log()->error("Audio error: sound '{}' could not be loaded: the file is empty", path);
        return std::nullopt;
    }
    if (!WaveChunksFit(bytes)) {
        Log()->error("Audio error: sound '{}' could not be loaded: a chunk runs past its end",
                     path);
        return std::nullopt;
    }
    // Decoded from the bytes already read: the mixer leaves the file of some
    // inputs it refuses open, and a file of its own would leak a descriptor.
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) {
        ReportMixerError("sound '" + path + "' could not be loaded");
        return std::nullopt;
    }
    const SoundHandle handle = nextHandle_++;
    sounds_[handle] = Sound{std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk), loop};
    return handle;
}

void SdlMixerBackend::UnloadSound(SoundHandle sound) {
    // Freeing a chunk halts the channels that play it.
    sounds_.erase(sound);
}

bool SdlMixerBackend::PlaySound(SoundHandle sound, int channel, float volume) {
    const auto found = sounds_.find(sound);
    if (found == sounds_.end()) {
        return false;
    }
    // The volume is set before the channel starts, so no sample of the new
    // sound is heard at the previous effect's volume.
    const int mixerChannel = Mix_GroupAvailable(-1);
    if (mixerChannel < 0) {
        Log()->error("Audio error: every mixer channel is busy");
        return false;
    }
    Mix_Volume(mixerChannel, MixerVolume(volume));
    if (Mix_PlayChannel(mixerChannel, found->second.chunk.get(),
                        found->second.loop ? kLoopForever : 0) < 0) {
        ReportMixerError("sound could not be played");
        return false;
    }
    int& owner = channelOwners_[static_cast<std::size_t>(mixerChannel)];
    mixerChannels_.erase(owner);
    owner = channel;
    mixerChannels_[channel] = mixerChannel;
    return true;
}

int SdlMixerBackend::MixerChannelOf(int channel) const {
    const auto found = mixerChannels_.find(channel);
    return found == mixerChannels_.end() ? -1 : found->second;
}

bool SdlMixerBackend::IsChannelPlaying(int channel) {
    const int mixerChannel = MixerChannelOf(channel);
    return mixerChannel >= 0 && Mix_Playing(mixerChannel) != 0;
}

void SdlMixerBackend::StopChannel(int channel) {
    if (const int mixerChannel = MixerChannelOf(channel); mixerChannel >= 0) {
        Mix_HaltChannel(mixerChannel);
    }
}

void SdlMixerBackend::SetChannelPaused(int channel, bool paused) {
    const int mixerChannel = MixerChannelOf(channel);
    if (mixerChannel < 0) {
        return;
    }
    if (paused) {
        Mix_Pause(mixerChannel);
    } else {
        Mix_Resume(mixerChannel);
    }
}

std::optional<IAudioBackend::MusicHandle> SdlMixerBackend::LoadMusic(const std::string& path) {
    // Streamed from memory: the mixer would open a named pipe in its place
    // and wait on it for ever.
    platform::FileBytes bytes;
    try {
        bytes = platform::ReadFileBytes(OpenablePath(path), std::numeric_limits<int>::max());
    } catch (const platform::FileReadError& unread) {
        Log()->error("Audio error: music '{}' could not be loaded: {}", path, unread.what());
        return std::nullopt;
    }
    Mix_Music* stream =
        Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes.data.get(), static_cast<int>(bytes.size)), 1);
    if (!stream) {
        ReportMixerError("music '" + path + "' could not be loaded");
        return std::nullopt;
    }
    const MusicHandle handle = nextHandle_++;
    musics_[handle] = Music{std::move(bytes), std::unique_ptr<Mix_Music, MusicDeleter>(stream)};
    return handle;
}

bool SdlMixerBackend::OwnsMusicStream(MusicHandle music) const {
    return streamOwner_ == music;
}

void SdlMixerBackend::PlayMusic(MusicHandle music) {
    const auto found = musics_.find(music);
    if (found == musics_.end()) {
        return;
    }
    // Starting music while another fades out would wait for the fade on this
    // thread; the new event takes over the stream at once instead.
    Mix_HaltMusic();
    Mix_VolumeMusic(MixerVolume(found->second.volume));
    if (Mix_PlayMusic(found->second.stream.get(), kLoopForever) != 0) {
        ReportMixerError("music could not be played");
        streamOwner_.reset();
        return;
    }
    streamOwner_ = music;
}

void SdlMixerBackend::StopMusic(MusicHandle music, bool fade) {
    if (!OwnsMusicStream(music)) {
        return;
    }
    if (!fade || Mix_FadeOutMusic(kMusicFadeOutMs) == 0) {
        Mix_HaltMusic();
    }
}

bool SdlMixerBackend::IsMusicPlaying(MusicHandle music) {
    return OwnsMusicStream(music) && Mix_PlayingMusic() != 0 && Mix_FadingMusic() != MIX_FADING_OUT;
}

void SdlMixerBackend::SetMusicVolume(MusicHandle music, float volume) {
    const auto found = musics_.find(music);
    if (found == musics_.end()) {
        return;
    }
    found->second.volume = volume;
    // A fading stream sets its own volume; the new one applies at the next start.
    if (IsMusicPlaying(music)) {
        Mix_VolumeMusic(MixerVolume(volume));
    }
}

void SdlMixerBackend::SetMusicPaused(MusicHandle music, bool paused) {
    if (!OwnsMusicStream(music)) {
        return;
    }
    if (paused) {
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}

}  // namespace kelvane
