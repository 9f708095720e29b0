/*
 * Counts a splash screen down by the fixed time step, then lets End choose the next scene from the
 * current scene's name.
 */
#include "scripts/StartingGameTransition.h"

#include "scripts/ScriptHelpers.h"
#include "world/World.h"

namespace kelvane {

void StartingGameTransition::Init(Entity entity) {
    timer_ = kShowTime;
    SetStage(context_.world, entity, ScriptStage::Running);
}

void StartingGameTransition::Update(Entity entity) {
    timer_ -= context_.world.clock.fixedDeltaTime;
    if (timer_ <= 0.0f) {
        EndScript(entity);
    }
}

void StartingGameTransition::End(Entity entity) {
    SetStage(context_.world, entity, ScriptStage::Finished);
    const std::string& scene = context_.world.currentScene;
    if (scene == "NorhallLogo") {
        RequestScene("FMODLogo");
    } else if (scene == "FMODLogo") {
        RequestScene("CorvikLogo");
    } else {
        // Any scene not named above, the last splash included, leads to the main menu.
        RequestScene("NEWESTMAINMENU");
    }
}

}  // namespace kelvane
