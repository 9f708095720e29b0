#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace kelvane {

inline constexpr const char* kGameScriptPath = "Game/GameScript.xml";
inline constexpr const char* kCutsceneScriptPath = "Game/CutsceneIntroScript.xml";

// "Game/GameScript.xml": the start scene and each scene's game-script index,
// which selects the input bindings of the scene.
struct GameScript {
    std::string startScene;
    std::unordered_map<std::string, std::uint64_t> indices;
};

GameScript ReadGameScript();

// "Game/CutsceneIntroScript.xml": each cutscene's position (from 1) in the
// intro.
std::unordered_map<std::string, std::uint64_t> ReadCutsceneOrder();

// The scene names of a folder listing: the ".xml" files' names without folder
// and suffix, in listing order.
std::vector<std::string> SceneNamesOf(const std::vector<std::string>& listedFiles);

}  // namespace kelvane
