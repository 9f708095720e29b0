/*
 * Runs the tutorial's captions and the boxes that change them. The scripts share the game flow
 * state: captions register there by name, the forest box looks them up to alter them, and the
 * dialogue trigger raises the flag that hides them.
 */
#include "scripts/TutorialInstruction.h"

#include "ecs/ComponentLookup.h"
#include "ecs/components/Components.h"
#include "events/EventBus.h"
#include "events/Events.h"
#include "scripts/ScriptHelpers.h"
#include "world/World.h"

namespace kelvane {
namespace {

constexpr const char* kFirstPicture = "Assets\\Instruction\\1st Instruction.png";
constexpr const char* kSecondPicture = "Assets\\Instruction\\2nd Instruction.png";
constexpr float kDashCaptionX = 26.0f;
constexpr float kInteractCaptionX = -22.0f;

}  // namespace

void TutorialInstruction::Init(Entity entity) {
    World& world = context_.world;
    if (const auto* identity = FindComponent<EntityComponent>(world.ecs, entity)) {
        // The name is the key the trigger box searches by, so renaming the entity breaks the link.
        // A second entity of the same name replaces the first.
        world.gameFlow.InstructionEntities[identity->Name] = entity;
    }
    SetStage(world, entity, ScriptStage::Running);
}

void TutorialInstruction::Update(Entity entity) {
    World& world = context_.world;
    const GameFlowState& flow = world.gameFlow;
    // For the caption named MoveText, the forest box writes this flag on each of its updates.
    const bool hiddenByTrigger = ScriptOf(world, entity).Placeholder1;
    const bool levelHides = level_ == Level::Dungeon && flow.DungeonInstructionsHidden;
    SetInvisible(world, entity, levelHides || flow.DialogueOpen || hiddenByTrigger);
}

void TutorialInstruction::End(Entity entity) {
    SetStage(context_.world, entity, ScriptStage::Finished);
}

void ForestInstructionTriggerBox::Init(Entity entity) {
    context_.world.gameFlow.StaircaseReady = false;
    SetStage(context_.world, entity, ScriptStage::Running);
}

void ForestInstructionTriggerBox::Update(Entity entity) {
    World& world = context_.world;
    const bool inside = PlayerOverlaps(world, entity);
    // The captions are looked up on every update, and one that has not registered is skipped
    // without holding up the others.
    if (const Entity panel = FindInstruction(world, "Instruction01"); panel != kNoEntity) {
        Publish(SwitchTexture{panel, inside ? kSecondPicture : kFirstPicture});
    }
    if (const Entity move = FindInstruction(world, "MoveText"); move != kNoEntity) {
        if (auto* script = FindComponent<ScriptComponent>(world.ecs, move)) {
            script->Placeholder1 = inside;
        }
    }
    if (const Entity dash = FindInstruction(world, "DashText"); dash != kNoEntity) {
        if (auto* link = FindComponent<ParentChildComponent>(world.ecs, dash)) {
            // The offset changes together with the word: "INTERACT" sits 48 units further left
            // than "DASH", from 26 to -22.
            link->Offset.x = inside ? kInteractCaptionX : kDashCaptionX;
        }
        SetText(world, dash, inside ? "INTERACT" : "DASH");
    }
    world.gameFlow.StaircaseReady = inside;
}

void ForestInstructionTriggerBox::End(Entity entity) {
    // Update no longer runs to clear the flag after this, so a player still inside would otherwise
    // leave it set.
    context_.world.gameFlow.StaircaseReady = false;
    SetStage(context_.world, entity, ScriptStage::Finished);
}

void DialogueTrigger::Init(Entity entity) {
    SetStage(context_.world, entity, ScriptStage::Running);
}

void DialogueTrigger::Update(Entity entity) {
    GameFlowState& flow = context_.world.gameFlow;
    // The fired flag is kept in the game flow, not in this script, and makes later visits do
    // nothing although the script stays in its running stage.
    if (!PlayerOverlaps(context_.world, entity) || flow.DialogueTriggerFired) {
        return;
    }
    flow.TutorialPrompt2 = true;
    flow.DialogueOpen = true;
    flow.DialogueTriggerFired = true;
}

}  // namespace kelvane
