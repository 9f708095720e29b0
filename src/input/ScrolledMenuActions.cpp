/*
 * Steps through the entries of the main menu, defeat and victory scenes and carries out the chosen
 * one. Each selection lives in world.gameFlow, while the scroll exists only as the entities' moved
 * positions, so a move has to change both together: entry n goes with a total shift of n * -100 in
 * y. Down and Up keep that pair in step, also when they wrap round. Enter reads the selection and
 * either changes scene or opens an overlay over the menu. Defeat and victory share one set of
 * helpers and pass in their own selection.
 */
#include "input/ScrolledMenuActions.h"

#include "ecs/ComponentLookup.h"
#include "ecs/components/Enums.h"
#include "ecs/components/TransformComponent.h"
#include "input/ActionContext.h"
#include "input/MenuScreen.h"
#include "input/MenuSounds.h"
#include "world/World.h"

namespace kelvane {
namespace {

// One entry's height, and the main menu's last entry.
constexpr float kEntryHeight = 100.0f;
constexpr int kLastMainMenuEntry = 4;
// The defeat screen's Up ticks more quietly than its other keys.
constexpr float kDefeatUpTickVolume = 0.5f;

// The order is the scroll order, so entry 3 lies three steps of -100 from kPlay. kQuit has to stay
// equal to kLastMainMenuEntry, or the wrap distance no longer fits the entries.
enum MainMenuEntry { kPlay = 0, kHowToPlay, kSettings, kCredits, kQuit };
enum EndScreenEntry { kRetry = 0, kQuitBox };

constexpr int kAudioSettingsRows = 5;

// Moves every entity of the scene but the camera, which frames the menu.
void ScrollScene(World& world, float dy) {
    for (const Entity entity : world.gameEntities) {
        // An entity with no recorded type still moves; one without a transform is passed over.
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
    // With two entries the wrap is a single step back, so it scrolls by +100 only.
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

void EnterEndScreenSelection(ActionContext& context, int& selection, const char* quitBox) {
    PlayClick(context.world);
    if (selection == kRetry) {
        context.changeScene("Transition");
    } else {
        context.screen->OpenOverlay(quitBox);
    }
}

}  // namespace

void MainMenuDown(ActionContext& context) {
    World& world = context.world;
    int& selection = world.gameFlow.MainMenuSelection;
    PlayTick(world);
    if (selection >= kLastMainMenuEntry) {
        // One jump of 4 * 100 = +400 undoes the four moves of -100 that led to the last entry.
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
        // The reverse jump: -400 takes the scene from entry 0 to entry 4.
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
            context.screen->OpenOverlay("MainMenuHowToPlayScreen");
            break;
        case kSettings:
            context.screen->OpenOverlay("AUDIOSETTINGS");
            // The row shown as selected is the one SettingsSelection already holds, so highlight
            // and keys start on the same row.
            context.screen->Highlight("Boundary0", context.world.gameFlow.SettingsSelection,
                                      kAudioSettingsRows);
            break;
        case kCredits:
            // The selection outlives a scene change, but the menu's entities are later loaded
            // afresh at their unscrolled places, so it has to return to the first entry.
            selection = kPlay;
            context.changeScene("Credits");
            break;
        // Takes kQuit and also any value outside the enum.
        default:
            context.screen->OpenOverlay("QUITBOXBLUE");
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
    EnterEndScreenSelection(context, context.world.gameFlow.DefeatSelection, "QUITBOX");
}

void VictoryDown(ActionContext& context) {
    EndScreenDown(context.world, context.world.gameFlow.VictorySelection);
}

void VictoryUp(ActionContext& context) {
    EndScreenUp(context.world, context.world.gameFlow.VictorySelection, 0.0f);
}

void EnterVictorySelection(ActionContext& context) {
    EnterEndScreenSelection(context, context.world.gameFlow.VictorySelection, "QUITBOXBLUE2");
}

}  // namespace kelvane
