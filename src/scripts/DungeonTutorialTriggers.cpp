/*
 * Moves the dungeon's tutorial along as the player walks into four trigger boxes, each checked for
 * overlap on update. The first sets the shared dialogue to the dungeon's set at step 0, and the
 * second and third each add one to the step and open the dialogue again. That works because a
 * finished conversation leaves the step on the blank page just before the next one. The fourth
 * takes no part in the dialogue and requests the next scene.
 */
#include "scripts/DungeonTutorialTriggers.h"

#include "ecs/ComponentLookup.h"
#include "ecs/components/Components.h"
#include "events/EventBus.h"
#include "events/Events.h"
#include "scripts/ScriptHelpers.h"
#include "world/World.h"

namespace kelvane {
namespace {

constexpr const char* kFourthPicture = "Assets\\Instruction\\4th Instruction.png";
constexpr float kAttackCaptionX = -45.0f;

// Opens the next conversation and lets the trigger finish.
void OpenNextPage(World& world, Entity trigger) {
    // Counts on the step being 3 or 5 beforehand, so that it becomes 4 or 6, the steps at which
    // DungeonDialogue::Init shows its text.
    world.gameFlow.DialogueOpen = true;
    ++world.gameFlow.DialogueStep;
    SetStage(world, trigger, ScriptStage::Ending);
}

}  // namespace

void DungeonTutorialTrigger01::Init(Entity entity) {
    GameFlowState& flow = context_.world.gameFlow;
    flow.DungeonInstructionsHidden = true;
    // Set 1 lets DungeonDialogue::Update act and makes DialogueFontDynamic::Update return early,
    // so the same step is not read as a forest page.
    flow.DialogueSet = 1;
    flow.DialogueStep = 0;
    SetStage(context_.world, entity, ScriptStage::Running);
}

void DungeonTutorialTrigger01::Update(Entity entity) {
    if (!PlayerOverlaps(context_.world, entity)) {
        return;
    }
    context_.world.gameFlow.DungeonInstructionsHidden = false;
    context_.world.gameFlow.DialogueOpen = true;
    SetStage(context_.world, entity, ScriptStage::Ending);
}

void DungeonTutorialTrigger01::End(Entity entity) {
    SetStage(context_.world, entity, ScriptStage::Finished);
}

void DungeonTutorialTrigger02::Init(Entity entity) {
    timer_ = kFreezeTime;
    done_ = false;
    soundPlayed_ = false;
    SetStage(context_.world, entity, ScriptStage::Running);
}

void DungeonTutorialTrigger02::Update(Entity entity) {
    World& world = context_.world;
    if (!PlayerOverlaps(world, entity)) {
        return;
    }
    // The update that brings the timer to zero runs all three blocks: a last Freeze, the release
    // of the player and the opening of the page. With a fixed step of 0.02 seconds that takes
    // about 200 updates inside the box.
    if (!done_) {
        Freeze();
    }
    if (timer_ <= 0.0f) {
        done_ = true;
        world.gameFlow.TutorialFreeze = false;
    }
    if (done_) {
        OpenNextPage(world, entity);
    }
}

void DungeonTutorialTrigger02::Freeze() {
    World& world = context_.world;
    world.gameFlow.TutorialFreeze = true;
    if (!soundPlayed_) {
        PlayEffect(world, kRockSound);
        soundPlayed_ = true;
    }
    timer_ -= world.clock.fixedDeltaTime;
    // Uses the current strength before fading it. If frame time keeps pace with the fixed step, a
    // first freeze goes from 25 through 0 after 2.5 seconds to about -15 at the end.
    context_.world.shakeCamera(shakeX, shakeY);
    shakeX -= kShakeFade * world.clock.deltaTime;
    shakeY -= kShakeFade * world.clock.deltaTime;
    const Entity player = world.ecs.GetPlayer();
    if (world.ecs.GetLivingEntityCount() > 0 && IsLiveEntity(world, player)) {
        if (auto* movement = FindComponent<MovementComponent>(world.ecs, player)) {
            // Cleared on each call, so a movement set between two updates does not last through
            // the freeze.
            movement->MoveBit = 0;
        }
    }
}

void DungeonTutorialTrigger02::End(Entity entity) {
    SetStage(context_.world, entity, ScriptStage::Finished);
}

void DungeonTutorialTrigger03::Init(Entity entity) {
    SetStage(context_.world, entity, ScriptStage::Running);
}

void DungeonTutorialTrigger03::Update(Entity entity) {
    World& world = context_.world;
    if (!PlayerOverlaps(world, entity)) {
        return;
    }
    // Each of the three instruction entities is looked up by itself and skipped if absent, so the
    // conversation below opens in any case.
    if (const Entity panel = FindInstruction(world, "Instruction"); panel != kNoEntity) {
        Publish(SwitchTexture{panel, kFourthPicture});
    }
    if (const Entity skills = FindInstruction(world, "SkillsText"); skills != kNoEntity) {
        if (auto* script = FindComponent<ScriptComponent>(world.ecs, skills)) {
            script->Placeholder1 = false;
        }
    }
    if (const Entity caption = FindInstruction(world, "BreakWallsText"); caption != kNoEntity) {
        if (auto* link = FindComponent<ParentChildComponent>(world.ecs, caption)) {
            link->Offset.x = kAttackCaptionX;
        }
        SetText(world, caption, "ATTACK");
    }
    OpenNextPage(world, entity);
}

void DungeonTutorialTrigger03::End(Entity entity) {
    SetStage(context_.world, entity, ScriptStage::Finished);
}

void DungeonTutorialTrigger04::Init(Entity entity) {
    context_.world.gameFlow.StaircaseReady = false;
    SetStage(context_.world, entity, ScriptStage::Running);
}

void DungeonTutorialTrigger04::Update(Entity entity) {
    if (PlayerOverlaps(context_.world, entity)) {
        EndScript(entity);
    }
}

void DungeonTutorialTrigger04::End(Entity entity) {
    RequestScene("NEWCRYSTALMAP4");
    SetStage(context_.world, entity, ScriptStage::Finished);
}

}  // namespace kelvane
