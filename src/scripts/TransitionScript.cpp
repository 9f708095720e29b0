/*
 * Picks the scene that follows the transition screen and requests it from Init. The rules are
 * tried in order: any intro cutscene leads to the forest, a defeat may lead back to the level
 * lost, and otherwise the previous scene's own trait names the next.
 */
#include "scripts/TransitionScript.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "scripts/ScriptHelpers.h"
#include "world/World.h"

namespace kelvane {
namespace {

bool IsIntroCutscene(const std::string& scene) {
    constexpr std::array<std::string_view, 5> kIntro{"NewCutsceneIntro1", "NewCutsceneIntro2",
                                                     "NewCutsceneIntro3", "NewCutsceneIntro4",
                                                     "NewCutsceneIntro5"};
    return std::find(kIntro.begin(), kIntro.end(), scene) != kIntro.end();
}

}  // namespace

std::string TransitionTarget(const SceneTraitTable& traits, const std::string& previous,
                             const std::string& beforePrevious) {
    const bool retried = previous == "NEWDEFEAT2";
    if (IsIntroCutscene(previous)) return "FORESTSTAGE";
    // The older scene counts only straight after NEWDEFEAT2; if its traits forbid a retry, the
    // defeat scene's own next applies.
    if (retried && traits.Of(beforePrevious).retryAfterDefeat) return beforePrevious;
    return traits.Of(previous).next;
}

void TransitionScript::Init(Entity) {
    RequestScene(TransitionTarget(context_.world.sceneTraits, context_.previousScene(),
                                  context_.sceneBeforePrevious()));
}

}  // namespace kelvane
