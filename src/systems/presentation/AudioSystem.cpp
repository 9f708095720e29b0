/*
 * Keeps one music event going for the current scene and plays effects on numbered channels, all
 * through a replaceable back end. An event path is looked up in the loaded banks to find its music
 * file, and the resulting handle is kept for reuse; effects load straight from their path. Each
 * update first settles the volume, then stops everything or corrects the scene's music, and last
 * forgets finished channels. Banks must be loaded before an event is first played, because an
 * event that fails once stays refused until shutdown.
 */
#include "systems/presentation/AudioSystem.h"

#include <algorithm>

#include "audio/SoundConfig.h"
#include "base/Log.h"
#include "world/World.h"

namespace kelvane {

void AudioSystem::Start(std::unique_ptr<IAudioBackend> backend) {
    // A restart begins from nothing: handles of the old back end mean
    // nothing to the new one.
    Shutdown();
    backend_ = std::move(backend);
    nextChannelId_ = 0;
    const SoundConfig config = LoadSoundConfig();
    bgmVolume_ = config.bgmVolume;
    // Equal to the volume just read, so the first update sees no change; each event gets its
    // volume when it is played.
    appliedBgmVolume_ = config.bgmVolume;
    sfxVolume_ = config.sfxVolume;
    bgmMuted_ = config.bgmMuted;
    LoadBank(kMasterBankPath);
    LoadBank(kMasterStringsBankPath);
}

void AudioSystem::Shutdown() {
    // Needs both the channel set and the old back end, so it comes before either is dropped.
    StopAllSounds();
    channels_.clear();
    throughSceneChange_.clear();
    sounds_.clear();
    events_.clear();
    unavailableEvents_.clear();
    banks_.clear();
    backend_ = std::make_unique<NullBackend>();
}

void AudioSystem::Update() {
    // Compares the raw value, then stores the clamped one: a request for 1.5 becomes 1.0 in both
    // fields, and the next update does nothing.
    if (bgmVolume_ != appliedBgmVolume_) {
        bgmVolume_ = std::clamp(bgmVolume_, 0.0f, 1.0f);
        ApplyMusicVolume();
        appliedBgmVolume_ = bgmVolume_;
    }
    if (!world_.IsSimulating()) {
        StopAllSounds();
        for (const auto& [path, music] : events_) {
            backend_->StopMusic(music, false);
        }
    } else {
        // Asked again on each simulating update, so music that has ended by itself is started
        // again.
        PlaySceneMusic(world_.currentScene);
    }
    PruneFinishedChannels();
}

void AudioSystem::PlaySceneMusic(const std::string& scene) {
    const std::string& wanted = world_.sceneTraits.Of(scene).music;
    // The other music leaves first, so the order of the table's rows never
    // decides which of two events holds the one music stream.
    for (const std::string& path : world_.sceneTraits.MusicEvents()) {
        if (path != wanted && IsEventPlaying(path)) {
            StopEvent(path, StopMode::FadeOut);
        }
    }
    if (!wanted.empty() && !IsEventPlaying(wanted)) {
        PlayEvent(wanted);
    }
}

void AudioSystem::PruneFinishedChannels() {
    std::erase_if(channels_, [&](int channel) { return !backend_->IsChannelPlaying(channel); });
    // Must follow the pruning above, since it keeps just the ids still in channels_. This also
    // drops an id let through whose sound never started.
    std::erase_if(throughSceneChange_, [&](int channel) { return !channels_.contains(channel); });
}

bool AudioSystem::OnSetPausedAudio(SetPausedAudio event) {
    for (const int channel : channels_) {
        backend_->SetChannelPaused(channel, event.paused);
    }
    for (const auto& [path, music] : events_) {
        backend_->SetMusicPaused(music, event.paused);
    }
    return false;
}

void AudioSystem::LoadBank(const std::string& path) {
    if (banks_.contains(path)) {
        return;
    }
    std::optional<MusicBank> bank = ReadMusicBank(path);
    if (!bank) {
        // The failure is not remembered, so a later call for the same path tries the read again.
        Log()->error("Audio error: bank '{}' could not be read", path);
        return;
    }
    banks_.emplace(path, std::move(*bank));
}

const std::string* AudioSystem::FindEventFile(const std::string& eventPath) const {
    // Banks are walked in path order, so the first path wins if two hold the event. The pointer
    // returned stays good until banks_ is cleared.
    for (const auto& [path, bank] : banks_) {
        if (const auto found = bank.eventFiles.find(eventPath); found != bank.eventFiles.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

void AudioSystem::PlayEvent(const std::string& eventPath) {
    auto instance = events_.find(eventPath);
    if (instance == events_.end()) {
        if (unavailableEvents_.contains(eventPath)) {
            return;
        }
        const std::string* file = FindEventFile(eventPath);
        if (!file) {
            Log()->error("Audio error: no loaded bank has the event '{}'", eventPath);
        }
        const auto music = file ? backend_->LoadMusic(*file) : std::nullopt;
        if (!music) {
            // Covers both an event in no bank and a file the back end could not load.
            unavailableEvents_.insert(eventPath);
            return;
        }
        instance = events_.emplace(eventPath, *music).first;
    }
    // Set before playing, so an event started while muted begins at volume 0.
    backend_->SetMusicVolume(instance->second, MusicVolume());
    backend_->PlayMusic(instance->second);
}

void AudioSystem::StopEvent(const std::string& eventPath, StopMode mode) {
    // The instance stays in events_, so playing the event again needs no second load.
    if (const auto instance = events_.find(eventPath); instance != events_.end()) {
        backend_->StopMusic(instance->second, mode == StopMode::FadeOut);
    }
}

bool AudioSystem::IsEventPlaying(const std::string& eventPath) const {
    const auto instance = events_.find(eventPath);
    return instance != events_.end() && backend_->IsMusicPlaying(instance->second);
}

void AudioSystem::ApplyMusicVolume() {
    for (const auto& [path, music] : events_) {
        backend_->SetMusicVolume(music, MusicVolume());
    }
}

void AudioSystem::SetBgmMuted(bool muted) {
    bgmMuted_ = muted;
    ApplyMusicVolume();
}

std::optional<IAudioBackend::SoundHandle> AudioSystem::FindOrLoadSound(const std::string& path,
                                                                       bool loop) {
    const SoundKey key{path, loop};
    if (const auto found = sounds_.find(key); found != sounds_.end()) {
        return found->second;
    }
    const auto sound = backend_->LoadSound(path, loop);
    // A failed load is not stored, so the next request for this sound tries again.
    if (sound) {
        sounds_.emplace(key, *sound);
    }
    return sound;
}

int AudioSystem::PlaySound(const std::string& path, float volume, bool loop) {
    // The id is used up even on failure: if the sound for id 4 fails, the next gets 5, and 4 never
    // enters channels_.
    const int channel = nextChannelId_++;
    const auto sound = FindOrLoadSound(path, loop);
    if (sound && backend_->PlaySound(*sound, channel, volume > 0.0f ? volume : sfxVolume_)) {
        channels_.insert(channel);
    }
    return channel;
}

void AudioSystem::StopAllSounds() {
    // Stopped ids stay in the set until the next pruning, so the set is not changed while it is
    // walked.
    for (const int channel : channels_) {
        if (backend_->IsChannelPlaying(channel)) {
            backend_->StopChannel(channel);
        }
    }
}

void AudioSystem::StopSceneSounds() {
    for (const int channel : channels_) {
        if (!throughSceneChange_.contains(channel) && backend_->IsChannelPlaying(channel)) {
            backend_->StopChannel(channel);
        }
    }
    // Being let through lasts for one change: a sound still playing at the next one is stopped
    // unless it is let through again.
    throughSceneChange_.clear();
}

void AudioSystem::UnloadSound(const std::string& path) {
    for (const bool loop : {false, true}) {
        if (const auto found = sounds_.find({path, loop}); found != sounds_.end()) {
            backend_->UnloadSound(found->second);
            sounds_.erase(found);
        }
    }
}

}  // namespace kelvane
