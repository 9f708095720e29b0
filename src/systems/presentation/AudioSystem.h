#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "audio/AudioBackend.h"
#include "audio/MusicBank.h"
#include "audio/NullBackend.h"
#include "events/Events.h"
#include "systems/WorldSystem.h"

namespace kelvane {

inline constexpr const char* kMasterBankPath = "Assets/Audio/Master Bank.bank";
inline constexpr const char* kMasterStringsBankPath = "Assets/Audio/Master Bank.strings.bank";

enum class StopMode { FadeOut, Immediate };

// Owns all sound: music events chosen each frame from the scene's name, and
// effects played by path for the scripts and systems that own them. Until it
// is started it plays into silence with default volumes.
class AudioSystem : public WorldSystem {
public:
    using WorldSystem::WorldSystem;

    // Begins again on `backend`: reads the sound settings and loads the
    // master banks of the working directory.
    void Start(std::unique_ptr<IAudioBackend> backend);
    // Stops every sound and releases the back end, leaving silence.
    void Shutdown();

    void Update() override;
    bool OnSetPausedAudio(SetPausedAudio event);

    // A bank already loaded is not read again.
    void LoadBank(const std::string& path);
    // Creates the event's one instance on first use, then (re)starts it.
    void PlayEvent(const std::string& eventPath);
    void StopEvent(const std::string& eventPath, StopMode mode);
    bool IsEventPlaying(const std::string& eventPath) const;

    // Volume 0 means the effects volume. Returns a fresh channel id even
    // when the sound cannot be played.
    int PlaySound(const std::string& path, float volume = 0.0f, bool loop = false);
    void StopAllSounds();
    // A scene change stops the old scene's effects, all but those let
    // through it: the click of the choice that asked for the change is
    // heard to its end.
    void LetThroughSceneChange(int channel) { throughSceneChange_.insert(channel); }
    void StopSceneSounds();
    void UnloadSound(const std::string& path);

    // Set freely; the next update clamps it to 0..1 and applies it.
    void SetBgmVolume(float volume) { bgmVolume_ = volume; }
    float BgmVolume() const { return bgmVolume_; }
    void SetSfxVolume(float volume) { sfxVolume_ = volume; }
    float SfxVolume() const { return sfxVolume_; }
    void SetBgmMuted(bool muted);

private:
    // Looping and one-shot loads of one path are kept apart and reused.
    using SoundKey = std::pair<std::string, bool>;

    std::optional<IAudioBackend::SoundHandle> FindOrLoadSound(const std::string& path, bool loop);
    const std::string* FindEventFile(const std::string& eventPath) const;
    float MusicVolume() const { return bgmMuted_ ? 0.0f : bgmVolume_; }
    void ApplyMusicVolume();
    void PlaySceneMusic(const std::string& scene);
    void PruneFinishedChannels();

    std::unique_ptr<IAudioBackend> backend_ = std::make_unique<NullBackend>();
    int nextChannelId_ = 0;
    float bgmVolume_ = 1.0f;
    float appliedBgmVolume_ = 1.0f;
    float sfxVolume_ = 1.0f;
    bool bgmMuted_ = false;
    std::map<SoundKey, IAudioBackend::SoundHandle> sounds_;
    // Effects started and not yet found finished.
    std::set<int> channels_;
    // Of those, the ones the next scene change leaves playing.
    std::set<int> throughSceneChange_;
    std::map<std::string, IAudioBackend::MusicHandle> events_;
    // Events that could not be created, reported once rather than every frame.
    std::set<std::string> unavailableEvents_;
    std::map<std::string, MusicBank> banks_;
};

}  // namespace kelvane
