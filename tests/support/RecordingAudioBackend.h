/*
 * Implements the audio interface in memory, so that audio code runs without sound output and a
 * test can read back what it asked for. Each load appends a record and returns its index as the
 * handle, and later calls index the list with that handle unchecked. Effect starts go to their own
 * list and mark the channel as playing, while unloads, stops, pauses and music starts share one
 * log that keeps their order.
 */
#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/AudioBackend.h"

namespace kelvane::test {

// Stands in for the sound library: remembers what was loaded and started,
// and lists every stop, pause and music call in order. Effects play until
// stopped or until the test lets them finish.
class RecordingAudioBackend : public IAudioBackend {
public:
    struct SoundLoad {
        std::string path;
        bool loop = false;
    };
    struct SoundPlay {
        SoundHandle sound = 0;
        int channel = 0;
        float volume = 0.0f;
    };
    struct Music {
        std::string file;
        bool playing = false;
        // Stays negative until SetMusicVolume is called, which tells "never set" apart from a
        // volume of 0.
        float volume = -1.0f;
    };

    std::optional<SoundHandle> LoadSound(const std::string& path, bool loop) override {
        if (missingFiles.contains(path)) {
            return std::nullopt;
        }
        soundLoads.push_back({path, loop});
        // The first load returns 0 and the second 1; loading the same path twice gives two records
        // and two handles.
        return static_cast<SoundHandle>(soundLoads.size() - 1);
    }
    // The record stays in the list, since erasing it would shift the indices that other handles
    // stand for.
    void UnloadSound(SoundHandle sound) override {
        log.push_back("unload " + soundLoads[sound].path);
    }
    bool PlaySound(SoundHandle sound, int channel, float volume) override {
        soundPlays.push_back({sound, channel, volume});
        playingChannels.insert(channel);
        return true;
    }
    bool IsChannelPlaying(int channel) override { return playingChannels.contains(channel); }
    void StopChannel(int channel) override {
        playingChannels.erase(channel);
        log.push_back("stop channel " + std::to_string(channel));
    }
    // A paused channel still counts as playing, because playingChannels is left alone.
    void SetChannelPaused(int channel, bool paused) override {
        log.push_back((paused ? "pause channel " : "resume channel ") + std::to_string(channel));
    }

    std::optional<MusicHandle> LoadMusic(const std::string& path) override {
        if (missingFiles.contains(path)) {
            return std::nullopt;
        }
        musics.push_back({path});
        return static_cast<MusicHandle>(musics.size() - 1);
    }
    void PlayMusic(MusicHandle music) override {
        musics[music].playing = true;
        log.push_back("play " + musics[music].file);
    }
    void StopMusic(MusicHandle music, bool fade) override {
        // A fade has no duration here: the music counts as stopped at once.
        musics[music].playing = false;
        log.push_back((fade ? "fade " : "halt ") + musics[music].file);
    }
    bool IsMusicPlaying(MusicHandle music) override { return musics[music].playing; }
    void SetMusicVolume(MusicHandle music, float volume) override { musics[music].volume = volume; }
    void SetMusicPaused(MusicHandle music, bool paused) override {
        log.push_back((paused ? "pause " : "resume ") + musics[music].file);
    }

    // The music loaded from `file`, which must have been loaded.
    const Music& MusicOf(const std::string& file) const {
        // If a file was loaded twice, the first load is returned. A later LoadMusic may reallocate
        // the list and invalidate the reference.
        for (const Music& music : musics) {
            if (music.file == file) {
                return music;
            }
        }
        throw std::out_of_range("no music loaded from " + file);
    }

    // Files that cannot be loaded.
    std::set<std::string> missingFiles;
    std::vector<SoundLoad> soundLoads;
    std::vector<SoundPlay> soundPlays;
    std::set<int> playingChannels;
    std::vector<Music> musics;
    std::vector<std::string> log;
};

}  // namespace kelvane::test
