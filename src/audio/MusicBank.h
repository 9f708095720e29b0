#pragma once

#include <map>
#include <optional>
#include <string>

namespace kelvane {

// A bank file: the music events it offers, each with the file its music
// plays. A strings bank lists event names only and so maps no files.
struct MusicBank {
    std::map<std::string, std::string> eventFiles;
};

// Nothing when the file is missing or is not a bank.
std::optional<MusicBank> ReadMusicBank(const std::string& path);

}  // namespace kelvane
