/*
 * Moves through the main menu, defeat and victory entries by shifting the scene's entities, and
 * carries out the entry that Enter picks. A selection number in gameFlow and the scene's vertical
 * offset describe the same position, so the Down and Up functions change both together; the scene
 * itself is not asked which entry is in the frame. OfferContinue adds a sixth main menu entry,
 * after which the shared helpers for last index, step and entry meaning give different results. It
 * has to run on a freshly placed menu, before any scrolling.
 */
#include "input/ScrolledMenuActions.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "ecs/ComponentLookup.h"
#include "ecs/components/EntityComponent.h"
#include "ecs/components/Enums.h"
#include "ecs/components/FontComponent.h"
#include "ecs/components/RenderComponent.h"
#include "ecs/components/TextureComponent.h"
#include "ecs/components/TransformComponent.h"
#include "input/ActionContext.h"
#include "input/MenuScreen.h"
#include "input/MenuSounds.h"
#include "world/EntityFactory.h"
#include "world/World.h"

namespace kelvane {
namespace {

// One entry's height on the end screens and the main menu, whose entries
// span this height from the first to the last whatever their number.
constexpr float kEntryHeight = 100.0f;
// Distance from the first entry to the last: four steps of 100 for five entries, or five steps of
// 80 once CONTINUE makes six.
constexpr float kMainMenuSpan = 400.0f;
// The defeat screen's Up ticks more quietly than its other keys.
constexpr float kDefeatUpTickVolume = 0.5f;

// CONTINUE is -1 so that the other values stay the same with or without it. From kPlay on, they
// must follow the order of kMainMenuEntries, because OfferContinue places the entities by their
// index there.
enum MainMenuEntry { kContinue = -1, kPlay = 0, kHowToPlay, kSettings, kCredits, kQuit };
enum EndScreenEntry { kRetry = 0, kQuitBox };

// The main menu's entries in their order, by entity name.
constexpr std::array<std::string_view, 5> kMainMenuEntries{"Start", "HowToPlay", "Settings",
                                                           "Credits", "Quit"};
constexpr std::string_view kContinueText = "CONTINUE";

// Index of the last entry, not the number of entries: 4 without CONTINUE, and 5 with it.
int LastMainMenuEntry(const GameFlowState& flow) {
    return static_cast<int>(kMainMenuEntries.size()) - (flow.ContinueOffered ? 0 : 1);
}

// The divisor is the number of gaps between entries, so the step is 400 / 4 = 100 normally and 400
// / 5 = 80 with CONTINUE.
float MainMenuStep(const GameFlowState& flow) {
    return kMainMenuSpan / static_cast<float>(LastMainMenuEntry(flow));
}

// With CONTINUE offered, selections run one ahead of the enum: 0 becomes -1 (kContinue) and 1
// becomes 0 (kPlay). Without it the two agree.
MainMenuEntry MainMenuEntryAt(const GameFlowState& flow, int selection) {
    return static_cast<MainMenuEntry>(flow.ContinueOffered ? selection - 1 : selection);
}

// Must equal the audio page's row count in SettingsMenuActions.cpp, since both are passed to
// Highlight for the group Boundary0.
constexpr int kAudioSettingsRows = 5;

// Moves every entity of the scene but the camera, which frames the menu.
void ScrollScene(World& world, float dy) {
    // An entity with no recorded type is moved too; one without a transform is passed over.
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
    // With two entries Down and Up end alike: 0 scrolls by -100 and becomes 1, 1 scrolls by +100
    // and becomes 0. The scroll and the number must change together, or Enter would act on an
    // entry other than the one in the frame.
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
        // The selection stays on the quit entry, as the scene behind the box is still scrolled to
        // it.
        context.screen->OpenOverlay(quitBox);
    }
}

}  // namespace

void OfferContinue(World& world) {
    GameFlowState& flow = world.gameFlow;
    // Set before MainMenuStep is called below, which would otherwise return the five-entry step of
    // 100. The early return takes it back.
    flow.ContinueOffered = true;
    flow.MainMenuSelection = 0;
    std::array<Entity, kMainMenuEntries.size()> entries{};
    for (const Entity entity : world.gameEntities) {
        const auto* identity = FindComponent<EntityComponent>(world.ecs, entity);
        // The whole name has to match. If several entities carry the same name, the last one met
        // is kept.
        const auto named = identity == nullptr ? kMainMenuEntries.end()
                                               : std::find(kMainMenuEntries.begin(),
                                                           kMainMenuEntries.end(), identity->Name);
        if (named != kMainMenuEntries.end()) {
            entries[static_cast<std::size_t>(named - kMainMenuEntries.begin())] = entity;
        }
    }
    const Entity start = entries.front();
    // START supplies the place, font, render and texture data for the new entry. Giving up here,
    // before any entity has been moved, leaves the layout as it was.
    if (!world.ecs.IsAlive(start) || !world.ecs.HasComponent<FontComponent>(start)) {
        flow.ContinueOffered = false;
        return;
    }
    // CONTINUE takes START's place in the frame and look; the others close up
    // above it so that the six fit where the five stood.
    const glm::vec2 first = world.ecs.GetComponent<TransformComponent>(start).Position;
    // START's old position was copied first because the loop moves START as well. With a step of
    // 80, START lands 80 past the old place and Quit 400 past it, the full span, which leaves the
    // old place free for CONTINUE.
    const float step = MainMenuStep(flow);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (auto* transform = FindComponent<TransformComponent>(world.ecs, entries[i])) {
            transform->Position.y = first.y + step * static_cast<float>(i + 1);
        }
    }
    const Entity entry = CreateGameEntity(world, EntityType::GameFont);
    // A copy, so that changing the text below leaves START's own label alone.
    FontComponent font = world.ecs.GetComponent<FontComponent>(start);
    font.Content = kContinueText;
    // Text starts at its x; an entry is centred on the menu's middle.
    const float x = -font.Offset * static_cast<float>(kContinueText.size() - 1) / 2.0f;
    // The name and transform are fetched rather than added, so CreateGameEntity must already have
    // given the entity both components; the remaining three are added below.
    world.ecs.GetComponent<EntityComponent>(entry).Name = "Continue";
    auto& transform = world.ecs.GetComponent<TransformComponent>(entry);
    // Takes over START's other transform values. The copied position is already the shifted one,
    // hence the overwrite with first.y.
    transform = world.ecs.GetComponent<TransformComponent>(start);
    transform.Position = {x, first.y};
    world.ecs.AddComponent(entry, world.ecs.GetComponent<RenderComponent>(start));
    world.ecs.AddComponent(entry, world.ecs.GetComponent<TextureComponent>(start));
    world.ecs.AddComponent(entry, font);
}

void MainMenuDown(ActionContext& context) {
    World& world = context.world;
    const GameFlowState& flow = world.gameFlow;
    int& selection = world.gameFlow.MainMenuSelection;
    const int last = LastMainMenuEntry(flow);
    PlayTick(world);
    // Down from the last entry scrolls back the whole span at once: 4 * 100 or 5 * 80, both 400.
    if (selection >= last) {
        ScrollScene(world, static_cast<float>(last) * MainMenuStep(flow));
        selection = 0;
    } else {
        ScrollScene(world, -MainMenuStep(flow));
        ++selection;
    }
}

void MainMenuUp(ActionContext& context) {
    World& world = context.world;
    const GameFlowState& flow = world.gameFlow;
    int& selection = world.gameFlow.MainMenuSelection;
    const int last = LastMainMenuEntry(flow);
    PlayTick(world);
    if (selection > 0) {
        ScrollScene(world, MainMenuStep(flow));
        --selection;
    } else {
        ScrollScene(world, -static_cast<float>(last) * MainMenuStep(flow));
        selection = last;
    }
}

void EnterMainMenuSelection(ActionContext& context) {
    GameFlowState& flow = context.world.gameFlow;
    int& selection = flow.MainMenuSelection;
    PlayClick(context.world);
    // Entries that leave the scene set the selection to 0 first, while those that open an overlay
    // keep it, because the menu behind stays scrolled to that entry.
    switch (MainMenuEntryAt(flow, selection)) {
        case kContinue:
            selection = 0;
            context.continueGame();
            break;
        case kPlay:
            // A new game would leave the progress behind: the player is asked.
            if (flow.ContinueOffered) {
                // Tells EnterQuitBoxSelection that yes means a new game rather than quitting. The
                // selection is left alone here: a yes resets it there, and a no comes back to this
                // entry.
                flow.NewGameQuestionOpen = true;
                context.screen->OpenOverlay("NEWGAMEBOX");
                break;
            }
            selection = 0;
            context.changeScene("NewCutsceneIntro1");
            break;
        case kHowToPlay:
            context.screen->OpenOverlay("MainMenuHowToPlayScreen");
            break;
        case kSettings:
            context.screen->OpenOverlay("AUDIOSETTINGS");
            context.screen->Highlight("Boundary0", context.world.gameFlow.SettingsSelection,
                                      kAudioSettingsRows);
            break;
        case kCredits:
            selection = 0;
            context.changeScene("Credits");
            break;
        // Takes kQuit, and would also take a selection outside the enum.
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
