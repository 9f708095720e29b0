/*
 * Puts the page for the shared dialogue step in gameFlow onto text entities, through three scripts
 * that each serve their own range of steps. DialogueSet decides which dialogue the step belongs
 * to: the forest's second text works while it is 0 and the dungeon's while it is 1. The scripts
 * read the step but do not change it, so whatever advances it moves them from page to page and
 * finally into their Ending stage. Their End methods hide the text again.
 */
#include "scripts/DialogueTexts.h"

#include <array>
#include <string>

#include "ecs/ComponentLookup.h"
#include "ecs/components/Components.h"
#include "scripts/ScriptHelpers.h"
#include "world/World.h"

namespace kelvane {
namespace {

constexpr std::array<std::string_view, 9> kForestPages{
    "argh... what just happened ?",
    "did i really get transported into a digital world ?",
    "even my appearance has changed !",
    "....",
    "lets move away from here first.",
    "A dungeon !",
    "If i remember correctly, there is a portal at the nearest level...",
    "maybe it can transport me out of this world.",
    "lets proceed on."};

// The position of a string is its step, so the blank entries at 3 and 5 must stay: they are the
// steps at which DungeonDialogue closes a conversation.
constexpr std::array<std::string_view, 9> kDungeonPages{
    "A dead end?..",
    "No the walls looks different from the rest.",
    "Maybe I can break them..",
    "",
    "Note to self, the dungeon will collapse on me if I break too many walls..",
    "",
    "I can see the stairs!",
    "But it is defended by that big golem..",
    "Maybe I can defeat it.."};

constexpr int kLastOpeningPage = 4;
constexpr int kLastForestPage = 8;

// Takes any step: -1 or 9 gives an empty view instead of reading outside the nine pages.
std::string_view PageOf(const std::array<std::string_view, 9>& pages, int step) {
    return step >= 0 && step < static_cast<int>(pages.size()) ? pages[step] : std::string_view{};
}

}  // namespace

std::string_view ForestPage(int step) {
    return PageOf(kForestPages, step);
}

std::string_view DungeonPage(int step) {
    return PageOf(kDungeonPages, step);
}

void DialogueFontStatic::Init(Entity entity) {
    SetStage(context_.world, entity, ScriptStage::Running);
}

void DialogueFontStatic::Update(Entity entity) {
    const int step = context_.world.gameFlow.DialogueStep;
    // Steps 0 to 4 have a page here. Step 5 ends the opening and is also the first page of
    // DialogueFontDynamic.
    if (step >= 0 && step <= kLastOpeningPage) {
        SetText(context_.world, entity, std::string(ForestPage(step)));
    } else if (step == kLastOpeningPage + 1) {
        SetStage(context_.world, entity, ScriptStage::Ending);
    }
}

void DialogueFontStatic::End(Entity entity) {
    SetInvisible(context_.world, entity, true);
    SetStage(context_.world, entity, ScriptStage::Finished);
}

void DialogueFontDynamic::Init(Entity entity) {
    const GameFlowState& flow = context_.world.gameFlow;
    // Leaves the stage as it is until step 5 is reached with the dialogue open, so the text stays
    // unshown while the opening is still running.
    if (flow.DialogueStep != kLastOpeningPage + 1 || !flow.DialogueOpen) {
        return;
    }
    SetInvisible(context_.world, entity, false);
    SetStage(context_.world, entity, ScriptStage::Running);
}

void DialogueFontDynamic::Update(Entity entity) {
    const GameFlowState& flow = context_.world.gameFlow;
    if (flow.DialogueSet != 0) {
        return;
    }
    if (auto* link = FindComponent<ParentChildComponent>(context_.world.ecs, entity)) {
        link->Offset.y = kOffsetY;
    }
    const int step = flow.DialogueStep;
    if (step > kLastOpeningPage && step <= kLastForestPage) {
        SetText(context_.world, entity, std::string(ForestPage(step)));
    } else if (step == kLastForestPage + 1) {
        SetStage(context_.world, entity, ScriptStage::Ending);
    }
}

void DialogueFontDynamic::End(Entity entity) {
    SetInvisible(context_.world, entity, true);
    SetStage(context_.world, entity, ScriptStage::Finished);
}

void DungeonDialogue::Init(Entity entity) {
    const GameFlowState& flow = context_.world.gameFlow;
    const int step = flow.DialogueStep;
    // 0, 4 and 6 are the first pages of the three conversations. At another step the text neither
    // appears nor starts running.
    if (!flow.DialogueOpen || (step != 0 && step != 4 && step != 6)) {
        return;
    }
    SetInvisible(context_.world, entity, false);
    SetStage(context_.world, entity, ScriptStage::Running);
}

void DungeonDialogue::Update(Entity entity) {
    const GameFlowState& flow = context_.world.gameFlow;
    if (flow.DialogueSet != 1) {
        return;
    }
    const int step = flow.DialogueStep;
    // Each of these steps is one past the last page of a conversation: 3 after page 2, 5 after
    // page 4 and 9 after page 8.
    if (step == 3 || step == 5 || step == 9) {
        SetStage(context_.world, entity, ScriptStage::Ending);
    } else if (!DungeonPage(step).empty()) {
        SetText(context_.world, entity, std::string(DungeonPage(step)));
    }
}

void DungeonDialogue::End(Entity entity) {
    SetInvisible(context_.world, entity, true);
    // Waiting, where the forest's texts use Finished, because the same entity has to show up to
    // three conversations.
    SetStage(context_.world, entity, ScriptStage::Waiting);
}

}  // namespace kelvane
