#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kelvane {

// How far a player got: the level last entered, with the health and
// adrenaline the player entered it with, and whether the game was finished.
struct GameProgress {
    std::string level;
    int health = 0;
    float adrenaline = 0.0f;
    bool finished = false;

    bool operator==(const GameProgress&) const = default;
};

inline constexpr const char* kProgressFileName = "progress.xml";

// Nothing when the file is missing. A file that does not read, or whose
// values make no game (a level name that is not plain, a health below 1),
// gives nothing too, and problem receives why, naming the file.
std::optional<GameProgress> ReadProgressFile(const std::filesystem::path& file,
                                             std::string& problem);

// Replaces the file at once, making its folder when needed; false and error
// receives why when it cannot be written.
bool WriteProgressFile(const std::filesystem::path& file, const GameProgress& progress,
                       std::string& error);

}  // namespace kelvane
