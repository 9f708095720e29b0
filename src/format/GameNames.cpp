/*
 * Fixed lists of scenes, cutscenes and reserved animation-state names, together with the functions
 * that give access to them. The two scene lists go out as spans over constant arrays, so nothing
 * is copied and a span stays valid for the whole run. The tag list stays private and is asked only
 * through a membership test. Nothing here changes at run time, so the functions can be called in
 * any order.
 */
#include "format/GameNames.h"

#include <algorithm>
#include <array>

namespace kelvane {
namespace {

// One index may stand for several scenes: the five intro cutscenes share 6, and NEWCRYSTALMAP4 and
// FinalLava02 share 3, so an index cannot be turned back into one name. The array size has to move
// with the list; a size left too large would add entries with an empty name and index 0.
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

// Positions count from 0, so NewCutsceneIntro1 is kind 0 and NewCutsceneEnding1 is kind 5; a name
// put in the middle shifts the kinds after it. The names also stand in kScenes, so renaming a
// cutscene means changing both lists.
constexpr std::array<std::string_view, 7> kCutscenes = {
    "NewCutsceneIntro1", "NewCutsceneIntro2",  "NewCutsceneIntro3", "NewCutsceneIntro4",
    "NewCutsceneIntro5", "NewCutsceneEnding1", "NewCutsceneEnding2"};

// Names an AnimationState holds that are no animation on purpose: the tags
// the button registry, the HUD and the sliders read, and the resting states
// that keep a sprite on its stored frame until a script asks for a clip.
constexpr std::array<std::string_view, 22> kAnimationTags = {"Boundary01",
                                                             "Boundary02",
                                                             "Boundary03",
                                                             "Boundary04",
                                                             "Boundary05",
                                                             "Boundary11",
                                                             "Boundary12",
                                                             "Boundary13",
                                                             "Boundary14",
                                                             "SwitchChannel",
                                                             "YesBoundary",
                                                             "NoBoundary",
                                                             "BGMSlider",
                                                             "SFXSlider",
                                                             "StartHealthBuffer",
                                                             "EndHealthBuffer",
                                                             "StartAdrenalineBuffer",
                                                             "EndAdrenalineBuffer",
                                                             "UIButton",
                                                             "Hidden",
                                                             "PauseHidden",
                                                             "Standing"};

}  // namespace

// A linear search through the 22 names that compares exact bytes: "Hidden" is a tag, "hidden" is
// not. An empty state gives false as long as the array's size matches its list, since a spare slot
// would hold an empty name.
bool IsAnimationTag(std::string_view state) {
    return std::find(kAnimationTags.begin(), kAnimationTags.end(), state) != kAnimationTags.end();
}

std::span<const GameScene> GameScenes() {
    return kScenes;
}

std::span<const std::string_view> Cutscenes() {
    return kCutscenes;
}

}  // namespace kelvane
