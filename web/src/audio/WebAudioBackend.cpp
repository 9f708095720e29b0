/*
 * Plays sound by passing each call on to the page's Module.audio through small JavaScript bridges.
 * Loading is where this side does the work: LoadBuffer reads and decodes a file, hands over the
 * samples and returns an integer handle, which later calls use to name the buffer. Effects are
 * started by handle but then queried, paused and stopped by channel, while music is addressed by
 * its handle throughout.
 */
#include "audio/WebAudioBackend.h"

#include <emscripten.h>

#include <algorithm>

#include "audio/WaveFile.h"
#include "base/Log.h"
#include "platform/FileRead.h"

namespace kelvane {
namespace {

// HEAPF32 is indexed in floats, so the byte address is divided by four: 4096 becomes 1024. The
// subarray is a view of the program's memory, not a copy, and the samples are freed when
// LoadBuffer returns, so the page must not rely on it after the call.
EM_JS(void, JsLoadBuffer,
      (int handle, bool loop, int channels, int sampleRate, int frames, const float* planar), {
          Module.audio.load(handle, loop, channels, sampleRate,
                            HEAPF32.subarray(planar >> 2, (planar >> 2) + channels * frames));
      });
EM_JS(void, JsUnload, (int handle), { Module.audio.unload(handle); });
EM_JS(bool, JsPlay, (int handle, int channel, float volume),
      { return Module.audio.play(handle, channel, volume); });
EM_JS(bool, JsIsPlaying, (int channel), { return Module.audio.isPlaying(channel); });
EM_JS(void, JsStop, (int channel), { Module.audio.stop(channel); });
EM_JS(void, JsSetPaused, (int channel, bool paused), { Module.audio.setPaused(channel, paused); });
EM_JS(void, JsPlayMusic, (int handle), { Module.audio.playMusic(handle); });
EM_JS(void, JsStopMusic, (int handle, bool fade), { Module.audio.stopMusic(handle, fade); });
EM_JS(bool, JsIsMusicPlaying, (int handle), { return Module.audio.isMusicPlaying(handle); });
EM_JS(void, JsSetMusicVolume, (int handle, float volume),
      { Module.audio.setMusicVolume(handle, volume); });
EM_JS(void, JsSetMusicPaused, (int handle, bool paused),
      { Module.audio.setMusicPaused(handle, paused); });

// Data paths may be written with backslashes; the file system wants slashes.
std::string OpenablePath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace

// Serves both effects and music. A file that can't be read or decoded is logged and gives nothing.
std::optional<int> WebAudioBackend::LoadBuffer(const std::string& path, bool loop) {
    std::optional<WaveSamples> wave;
    try {
        // The file's bytes last only to the end of this statement, which is enough because the
        // decoded samples are held in a vector of their own.
        wave = DecodeWave(platform::ReadFileBytes(OpenablePath(path)).View());
    } catch (const platform::FileReadError& error) {
        Log()->error("Audio error: {}", error.what());
        return std::nullopt;
    }
    if (!wave) {
        Log()->error("Audio error: '{}' is not a PCM WAV file", path);
        return std::nullopt;
    }
    // Taken only after decoding succeeds, so a failed load uses up no number. Sounds and music
    // share the counter, so their handles never coincide.
    const int handle = nextHandle_++;
    JsLoadBuffer(handle, loop, wave->channels, wave->sampleRate, static_cast<int>(wave->frames),
                 wave->planar.data());
    return handle;
}

std::optional<IAudioBackend::SoundHandle> WebAudioBackend::LoadSound(const std::string& path,
                                                                     bool loop) {
    return LoadBuffer(path, loop);
}

void WebAudioBackend::UnloadSound(SoundHandle sound) {
    JsUnload(sound);
}

bool WebAudioBackend::PlaySound(SoundHandle sound, int channel, float volume) {
    return JsPlay(sound, channel, std::clamp(volume, 0.0f, 1.0f));
}

bool WebAudioBackend::IsChannelPlaying(int channel) {
    return JsIsPlaying(channel);
}

void WebAudioBackend::StopChannel(int channel) {
    JsStop(channel);
}

void WebAudioBackend::SetChannelPaused(int channel, bool paused) {
    JsSetPaused(channel, paused);
}

std::optional<IAudioBackend::MusicHandle> WebAudioBackend::LoadMusic(const std::string& path) {
    // Music is always loaded as looping.
    return LoadBuffer(path, true);
}

void WebAudioBackend::PlayMusic(MusicHandle music) {
    JsPlayMusic(music);
}

void WebAudioBackend::StopMusic(MusicHandle music, bool fade) {
    JsStopMusic(music, fade);
}

bool WebAudioBackend::IsMusicPlaying(MusicHandle music) {
    return JsIsMusicPlaying(music);
}

void WebAudioBackend::SetMusicVolume(MusicHandle music, float volume) {
    // Limits the volume as PlaySound does: 1.5 is passed on as 1.
    JsSetMusicVolume(music, std::clamp(volume, 0.0f, 1.0f));
}

void WebAudioBackend::SetMusicPaused(MusicHandle music, bool paused) {
    JsSetMusicPaused(music, paused);
}

}  // namespace kelvane
