/*
 * Works out the next scene from the last two and requests it in Init. The routes live in a
 * function of two strings, apart from the script that supplies them.
 */
#include "scripts/TransitionScript.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "scripts/ScriptHelpers.h"

namespace kelvane {
namespace {

bool IsIntroCutscene(const std::string& scene) {
    constexpr std::array<std::string_view, 5> kIntro{"NewCutsceneIntro1", "NewCutsceneIntro2",
                                                     "NewCutsceneIntro3", "NewCutsceneIntro4",
                                                     "NewCutsceneIntro5"};
    return std::find(kIntro.begin(), kIntro.end(), scene) != kIntro.end();
}

}  // namespace

std::string TransitionTarget(const std::string& previous, const std::string& beforePrevious) {
    // After a defeat the previous scene is the defeat screen, so the level to return to is the one
    // before it: NEWDEFEAT2 after DUNGEONSTAGE gives DUNGEONSTAGE again.
    const bool retried = previous == "NEWDEFEAT2";
    // The conditions exclude one another, so their order does not affect the result.
    if (IsIntroCutscene(previous)) return "FORESTSTAGE";
    if (previous == "FORESTSTAGE") return "DUNGEONSTAGE";
    if (retried && beforePrevious == "DUNGEONSTAGE") return "DUNGEONSTAGE";
    if (previous == "DUNGEONSTAGE") return "NEWCRYSTALMAP4";
    if (retried && beforePrevious == "NEWCRYSTALMAP4") return "NEWCRYSTALMAP4";
    if (previous == "NEWCRYSTALMAP4") return "FinalLava02";
    if (retried && beforePrevious == "FinalLava02") return "FinalLava02";
    if (previous == "NEWNEWVICTORY2") return "NEWCRYSTALMAP4";
    return "";
}

void TransitionScript::Init(Entity) {
    RequestScene(TransitionTarget(context_.previousScene(), context_.sceneBeforePrevious()));
}

}  // namespace kelvane
