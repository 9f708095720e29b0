#include "scripts/StaircaseTriggerBox.h"

#include <array>
#include <string_view>

#include "ecs/ComponentLookup.h"
#include "ecs/components/EntityComponent.h"
#include "scripts/ScriptHelpers.h"
#include "world/World.h"

namespace kelvane {
namespace {

// The card and its caption that tell the player the way out is in reach.
constexpr std::array<std::string_view, 2> kPromptNames{"ExitPrompt", "ExitPromptText"};

bool IsPromptName(const std::string& name) {
    for (const std::string_view prompt : kPromptNames) {
        if (name == prompt) {
            return true;
        }
    }
    return false;
}

}  // namespace

void StaircaseTriggerBox::Init(Entity entity) {
    World& world = context_.world;
    for (const Entity candidate : world.gameEntities) {
        const auto* identity = FindComponent<EntityComponent>(world.ecs, candidate);
        if (identity != nullptr && IsPromptName(identity->Name)) {
            world.gameFlow.InstructionEntities[identity->Name] = candidate;
        }
    }
    SetStage(world, entity, ScriptStage::Running);
}

void StaircaseTriggerBox::Update(Entity entity) {
    World& world = context_.world;
    const bool inside = PlayerOverlaps(world, entity);
    world.gameFlow.StaircaseReady = inside;
    for (const std::string_view name : kPromptNames) {
        if (const Entity prompt = FindInstruction(world, std::string(name)); prompt != kNoEntity) {
            SetInvisible(world, prompt, !inside);
        }
    }
}

void StaircaseTriggerBox::End(Entity entity) {
    SetStage(context_.world, entity, ScriptStage::Finished);
}

}  // namespace kelvane
