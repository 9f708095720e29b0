/*
 * Holds the scene names as compile-time tables and hands them out as spans, so callers share one
 * copy that lasts for the whole program and must not be changed. The cutscene and level lists
 * repeat names from the scene table, and nothing in the code ties them together, so a renamed
 * scene has to be changed in each list it appears in.
 */
#include "format/GameNames.h"

#include <algorithm>
#include <array>

namespace kelvane {
namespace {

// Script indices are not unique: the five intro cutscenes share 6, and NEWCRYSTALMAP4 and
// FinalLava02 share 3. An index therefore cannot be turned back into one scene.
constexpr std::array<GameScene, 19> kScenes{{{"NorhallLogo", 10},
                                             {"FMODLogo", 10},
                                             {"CorvikLogo", 10},
                                             {"NEWESTMAINMENU", 1},
                                             {"Credits", 2},
                                             {"NewCutsceneIntro1", 6},
                                             {"NewCutsceneIntro2", 6},
                                             {"NewCutsceneIntro3", 6},
                                             {"NewCutsceneIntro4", 6},
                                             {"NewCutsceneIntro5", 6},
                                             {"Transition", 11},
                                             {"FORESTSTAGE", 7},
                                             {"DUNGEONSTAGE", 8},
                                             {"NEWCRYSTALMAP4", 3},
                                             {"FinalLava02", 3},
                                             {"NewCutsceneEnding1", 9},
                                             {"NewCutsceneEnding2", 9},
                                             {"NEWNEWVICTORY2", 5},
                                             {"NEWDEFEAT2", 4}}};

// Inserting a name before the end shifts the kind of those after it: NewCutsceneEnding1 is 5
// because five intro names precede it.
constexpr std::array<std::string_view, 7> kCutscenes = {
    "NewCutsceneIntro1", "NewCutsceneIntro2",  "NewCutsceneIntro3", "NewCutsceneIntro4",
    "NewCutsceneIntro5", "NewCutsceneEnding1", "NewCutsceneEnding2"};

// The size must match the names given. A larger one pads the array with empty names, and
// IsLevelScene would then accept an empty scene name.
constexpr std::array<std::string_view, 4> kLevels = {"FORESTSTAGE", "DUNGEONSTAGE",
                                                     "NEWCRYSTALMAP4", "FinalLava02"};

}  // namespace

std::span<const GameScene> GameScenes() {
    return kScenes;
}

std::span<const std::string_view> Cutscenes() {
    return kCutscenes;
}

std::span<const std::string_view> LevelScenes() {
    return kLevels;
}

bool IsLevelScene(std::string_view scene) {
    // The match is exact and case-sensitive, so "ForestStage" is not a level.
    return std::find(kLevels.begin(), kLevels.end(), scene) != kLevels.end();
}

}  // namespace kelvane
