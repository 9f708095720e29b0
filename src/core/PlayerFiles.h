#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/CommandLine.h"
#include "core/PlayerSettingsFile.h"
#include "format/ProgressFile.h"

namespace kelvane {

// Where this run keeps a player's own files: settings with the desktop's
// settings, progress with its data, or both in the folder of --user-dir.
// Runs meant to repeat (headless, replays, fixed steps) have neither, so that
// what a player chose never changes a replay, a test or a benchmark.
struct UserFolders {
    std::optional<std::filesystem::path> config;
    std::optional<std::filesystem::path> data;
};

UserFolders UserFoldersFor(const LaunchOptions& options);

// Reads and writes the player's settings and progress in the run's folders,
// and does nothing where the run has none. A file that does not read is
// reported once and left as it is until there is something new to write.
class PlayerFiles {
public:
    PlayerFiles() = default;
    explicit PlayerFiles(UserFolders folders) : folders_(std::move(folders)) {}

    const UserFolders& Folders() const { return folders_; }
    bool KeepsSettings() const { return folders_.config.has_value(); }
    bool KeepsProgress() const { return folders_.data.has_value(); }

    // The file's settings over the defaults; the defaults when the run keeps
    // none or the file does not read.
    PlayerSettings LoadSettings(const PlayerSettings& defaults) const;
    // Logs why when the file cannot be written.
    void SaveSettings(const PlayerSettings& settings) const;

    // The file's progress, unless it stands at a scene that is no level.
    std::optional<GameProgress> LoadProgress(
        const std::function<bool(const std::string&)>& isLevel) const;
    void SaveProgress(const GameProgress& progress) const;

private:
    std::optional<std::filesystem::path> SettingsFile() const;
    std::optional<std::filesystem::path> ProgressFile() const;

    UserFolders folders_;
};

}  // namespace kelvane
