#include "input/ScrolledMenuActions.h"

#include <set>
#include <string>

#include "base/Log.h"
#include "ecs/ComponentLookup.h"
#include "ecs/components/Enums.h"
#include "ecs/components/TransformComponent.h"
#include "input/ActionContext.h"
#include "input/MenuSounds.h"
#include "world/World.h"

namespace kelvane {
namespace {

// One entry's height, and the main menu's last entry.
constexpr float kEntryHeight = 100.0f;
constexpr int kLastMainMenuEntry = 4;
// The defeat screen's Up ticks more quietly than its other keys.
constexpr float kDefeatUpTickVolume = 0.5f;

enum MainMenuEntry { kPlay = 0, kHowToPlay, kSettings, kCredits, kQuit };
enum EndScreenEntry { kRetry = 0, kQuitBox };

// Entries whose overlays are not built yet say so once each.
void ReportEntryNotBuilt(const std::string& action, const char* entry) {
    static std::set<std::string> reported;
    const std::string name = action + ": " + entry;
    if (reported.insert(name).second) {
        Log()->warn("{} not built yet", name);
    }
}

// Moves every entity of the scene but the camera, which frames the menu.
void ScrollScene(World& world, float dy) {
    for (const Entity entity : world.gameEntities) {
        const auto type = world.entityTypes.find(entity);
        if (type != world.entityTypes.end() && type->second == EntityType::Camera) {
            continue;
        }
        if (auto* transform = FindComponent<TransformComponent>(world.ecs, entity)) {
            transform->Position.y += dy;
        }
    }
}

// Defeat and victory have two entries; a move past either end returns to
// the other.
void EndScreenDown(World& world, int& selection) {
    PlayTick(world);
    if (selection > kRetry) {
        ScrollScene(world, kEntryHeight);
        selection = kRetry;
    } else {
        ScrollScene(world, -kEntryHeight);
        ++selection;
    }
}

void EndScreenUp(World& world, int& selection, float tickVolume) {
    PlayTick(world, tickVolume);
    if (selection <= kRetry) {
        ScrollScene(world, -kEntryHeight);
        selection = kQuitBox;
    } else {
        ScrollScene(world, kEntryHeight);
        --selection;
    }
}

void EnterEndScreenSelection(ActionContext& context, int& selection, const char* action) {
    PlayClick(context.world);
    if (selection == kRetry) {
        context.changeScene("Transition");
    } else {
        ReportEntryNotBuilt(action, "quit box");
    }
}

}  // namespace

void MainMenuDown(ActionContext& context) {
    World& world = context.world;
    int& selection = world.gameFlow.MainMenuSelection;
    PlayTick(world);
    if (selection >= kLastMainMenuEntry) {
        ScrollScene(world, kLastMainMenuEntry * kEntryHeight);
        selection = kPlay;
    } else {
        ScrollScene(world, -kEntryHeight);
        ++selection;
    }
}

void MainMenuUp(ActionContext& context) {
    World& world = context.world;
    int& selection = world.gameFlow.MainMenuSelection;
    PlayTick(world);
    if (selection > kPlay) {
        ScrollScene(world, kEntryHeight);
        --selection;
    } else {
        ScrollScene(world, -kLastMainMenuEntry * kEntryHeight);
        selection = kLastMainMenuEntry;
    }
}

void EnterMainMenuSelection(ActionContext& context) {
    int& selection = context.world.gameFlow.MainMenuSelection;
    PlayClick(context.world);
    switch (selection) {
        case kPlay:
            selection = kPlay;
            context.changeScene("NewCutsceneIntro1");
            break;
        case kHowToPlay:
            ReportEntryNotBuilt("MainMenuEnterSelection", "how to play");
            break;
        case kSettings:
            ReportEntryNotBuilt("MainMenuEnterSelection", "settings");
            break;
        case kCredits:
            selection = kPlay;
            context.changeScene("Credits");
            break;
        default:
            ReportEntryNotBuilt("MainMenuEnterSelection", "quit box");
            break;
    }
}

void DefeatDown(ActionContext& context) {
    EndScreenDown(context.world, context.world.gameFlow.DefeatSelection);
}

void DefeatUp(ActionContext& context) {
    EndScreenUp(context.world, context.world.gameFlow.DefeatSelection, kDefeatUpTickVolume);
}

void EnterDefeatSelection(ActionContext& context) {
    EnterEndScreenSelection(context, context.world.gameFlow.DefeatSelection,
                            "DefeatEnterSelection");
}

void VictoryDown(ActionContext& context) {
    EndScreenDown(context.world, context.world.gameFlow.VictorySelection);
}

void VictoryUp(ActionContext& context) {
    EndScreenUp(context.world, context.world.gameFlow.VictorySelection, 0.0f);
}

void EnterVictorySelection(ActionContext& context) {
    EnterEndScreenSelection(context, context.world.gameFlow.VictorySelection,
                            "VictoryEnterSelection");
}

}  // namespace kelvane
