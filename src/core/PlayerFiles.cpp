/*
 * Picks the folders a run may use from its launch options, then loads and saves the player's
 * settings and progress in them. Loads and saves first ask for their file's path; an empty path
 * means the run keeps none, so a load falls back and a save does nothing. What goes wrong ends up
 * in the log, and the caller carries on with the defaults or without progress.
 */
#include "core/PlayerFiles.h"

#include "base/Log.h"
#include "platform/UserDirs.h"

namespace kelvane {

UserFolders UserFoldersFor(const LaunchOptions& options) {
    // Tested before the user folder, so a headless run given one still keeps nothing.
    if (options.headless || options.playback || options.fixedStep) {
        return {};
    }
    if (options.userDir) {
        return {*options.userDir, *options.userDir};
    }
    return {platform::UserConfigFolder(), platform::UserDataFolder()};
}

std::optional<std::filesystem::path> PlayerFiles::SettingsFile() const {
    return folders_.config ? std::optional(*folders_.config / kPlayerSettingsFileName)
                           : std::nullopt;
}

std::optional<std::filesystem::path> PlayerFiles::ProgressFile() const {
    return folders_.data ? std::optional(*folders_.data / kProgressFileName) : std::nullopt;
}

PlayerSettings PlayerFiles::LoadSettings(const PlayerSettings& defaults) const {
    const auto file = SettingsFile();
    if (!file) {
        return defaults;
    }
    std::string problem;
    PlayerSettings settings = ReadPlayerSettingsFile(*file, defaults, problem);
    if (!problem.empty()) {
        Log()->warn("{}; the game starts with the shipped settings", problem);
    }
    return settings;
}

void PlayerFiles::SaveSettings(const PlayerSettings& settings) const {
    const auto file = SettingsFile();
    std::string error;
    // The test of file comes first: it skips the write when there is no path and makes the
    // dereferences here and in the log line valid.
    if (file && !WritePlayerSettingsFile(*file, settings, error)) {
        Log()->error("The settings could not be kept in {}: {}", file->string(), error);
    }
}

std::optional<GameProgress> PlayerFiles::LoadProgress(
    const std::function<bool(const std::string&)>& isLevel) const {
    const auto file = ProgressFile();
    if (!file) {
        return std::nullopt;
    }
    std::string problem;
    auto progress = ReadProgressFile(*file, problem);
    // isLevel must hold a function once progress was read, since calling an empty one throws. A
    // refused level sets problem, so it shares the warning below.
    if (progress && !isLevel(progress->level)) {
        problem = file->string() + ": Progress Level '" + progress->level + "' is no level";
        progress.reset();
    }
    if (!problem.empty()) {
        Log()->warn("{}; the game starts without it", problem);
    }
    return progress;
}

void PlayerFiles::SaveProgress(const GameProgress& progress) const {
    const auto file = ProgressFile();
    std::string error;
    if (file && !WriteProgressFile(*file, progress, error)) {
        Log()->error("The progress could not be kept in {}: {}", file->string(), error);
    }
}

}  // namespace kelvane
