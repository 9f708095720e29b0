/*
 * Watches whether the player overlaps a level's exit, publishes the answer as StaircaseReady and
 * shows or hides the two prompt entities to match. Init registers the prompts in the shared
 * InstructionEntities map and keeps their original art, caption and offset. While the player is
 * inside, Update has NameTheControl compare the card with the control in use, then either rewrite
 * the prompt or restore it from those kept values. Init must therefore run before the first
 * rewrite.
 */
#include "scripts/StaircaseTriggerBox.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "ecs/ComponentLookup.h"
#include "ecs/components/EntityComponent.h"
#include "ecs/components/FontComponent.h"
#include "ecs/components/ParentChildComponent.h"
#include "ecs/components/TextureComponent.h"
#include "events/EventBus.h"
#include "events/Events.h"
#include "input/ControlNames.h"
#include "scripts/ScriptHelpers.h"
#include "world/World.h"

namespace kelvane {
namespace {

// The card and its caption that tell the player the way out is in reach.
constexpr std::array<std::string_view, 2> kPromptNames{"ExitPrompt", "ExitPromptText"};

constexpr const char* kPlainCard = "Assets\\Instruction\\Blank Instruction.png";
// The card's half width and the room right of its centre before the
// window's edge, in the pinned view's units; a caption's letters are 8 apart.
constexpr float kRoomRight = 50.0f;
constexpr float kLetterSpacing = 8.0f;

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
            // Entities sharing a prompt name overwrite each other here, so the last one in
            // gameEntities is the one shown and hidden.
            world.gameFlow.InstructionEntities[identity->Name] = candidate;
        }
    }
    const Entity card = FindInstruction(world, "ExitPrompt");
    const Entity text = FindInstruction(world, "ExitPromptText");
    if (const auto* art = FindComponent<TextureComponent>(world.ecs, card)) {
        cardArt_ = art->TexturePath;
    }
    if (const auto* font = FindComponent<FontComponent>(world.ecs, text)) {
        caption_ = font->Content;
    }
    if (const auto* link = FindComponent<ParentChildComponent>(world.ecs, text)) {
        captionOffset_ = link->Offset;
    }
    SetStage(world, entity, ScriptStage::Running);
}

// Touches the world only when the art is wrong, so that with the shipped
// keys a run's world is what it always was.
void StaircaseTriggerBox::NameTheControl() {
    World& world = context_.world;
    const Entity card = FindInstruction(world, "ExitPrompt");
    const Entity text = FindInstruction(world, "ExitPromptText");
    auto* art = FindComponent<TextureComponent>(world.ecs, card);
    auto* font = FindComponent<FontComponent>(world.ecs, text);
    auto* link = FindComponent<ParentChildComponent>(world.ecs, text);
    // The card, caption and offset change together or not at all, so one missing piece leaves the
    // prompt as it is.
    if (context_.input == nullptr || art == nullptr || font == nullptr || link == nullptr) {
        return;
    }
    const bool wrong = PromptArtIsWrong(*context_.input, {PlayerAction::Interact});
    if (!wrong && art->TexturePath == cardArt_) {
        return;
    }
    if (!wrong) {
        Publish(SwitchTexture{card, cardArt_});
        font->Content = caption_;
        link->Offset = captionOffset_;
        return;
    }
    // Built from the kept caption, not the one on screen, which may already carry a control's name
    // and would gain another each step.
    const std::string named = ControlName(*context_.input, PlayerAction::Interact) + " " + caption_;
    // The gaps between letters are counted, one fewer than the letters; the added space keeps the
    // size at least 1, so the subtraction cannot wrap.
    const float width = static_cast<float>(named.size() - 1) * kLetterSpacing;
    if (art->TexturePath != kPlainCard) {
        Publish(SwitchTexture{card, kPlainCard});
    }
    font->Content = named;
    // Captions up to 100 wide are centred, and longer ones shift left to end at kRoomRight. Ten
    // letters are 72 wide and start at -36; twenty are 152 wide and start at 50 - 152 = -102
    // instead of -76.
    link->Offset = {std::min(-width / 2.0f, kRoomRight - width), 0.0f};
}

void StaircaseTriggerBox::Update(Entity entity) {
    World& world = context_.world;
    const bool inside = PlayerOverlaps(world, entity);
    // Written on every step, inside or not, so that walking out withdraws the exit again.
    world.gameFlow.StaircaseReady = inside;
    if (inside) {
        NameTheControl();
    }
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
