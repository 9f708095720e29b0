/*
 * Opens and closes the pause menu's content window and tells the other widgets, through
 * GameFlowState, which page is up. Init plays the opening for the current tab and raises the
 * window flags once it has played, Update waits for the menu to close or the tab to change, and
 * End plays the closing and lowers them. A tab change is thus a full pass through End and back to
 * Init, with the script's Scratch carrying the tab between them.
 */
#include "scripts/UIWindow.h"

#include <string>

#include "ecs/components/EntityComponent.h"
#include "ecs/components/Enums.h"
#include "ecs/components/RenderComponent.h"
#include "ecs/components/ScriptComponent.h"
#include "ecs/components/TransformComponent.h"
#include "input/MenuScreen.h"

namespace kelvane {
namespace {

enum Tab { kCharacter = 0, kFirstInstructions, kSecondInstructions, kSettings };

// No page's captions show.
constexpr int kNoCaptions = -1;

const char* OpeningOf(int tab) {
    switch (tab) {
        case kFirstInstructions:
            return "SliderInstruction1Open";
        case kSecondInstructions:
            return "SliderInstruction2Open";
        case kSettings:
            return "SliderSettingsOpen";
        default:
            return "SliderCharacterOpen";
    }
}

const char* ClosingOf(int tab) {
    switch (tab) {
        case kFirstInstructions:
            return "SliderInstruction1Close";
        case kSecondInstructions:
            return "SliderInstruction2Close";
        case kSettings:
            return "SliderSettingsClose";
        default:
            return "SliderCharacterClose";
    }
}

// The instruction pages' pictures show keys; the words naming them are the
// overlay's texts called "PageCaption" and the page's tab.
void ShowPageCaptions(World& world, int tab) {
    // A tab of -1 asks for "PageCaption-1", which is no tab's name, so every page's captions are
    // hidden.
    const std::string shown = "PageCaption" + std::to_string(tab);
    for (const Entity entity : world.uiEntities) {
        const auto* identity = FindComponent<EntityComponent>(world.ecs, entity);
        auto* render = FindComponent<RenderComponent>(world.ecs, entity);
        if (identity != nullptr && render != nullptr && identity->Name.starts_with("PageCaption")) {
            render->Invisible = identity->Name != shown;
        }
    }
}

}  // namespace

void SizePauseWindow(World& world, Entity entity, bool fullScreen) {
    if (auto* transform = FindComponent<TransformComponent>(world.ecs, entity)) {
        transform->Scale = fullScreen ? glm::vec2{750.0f, 550.0f} : glm::vec2{750.0f, 500.0f};
    }
}

void UIWindow::Init(Entity entity) {
    GameFlowState& flow = Flow();
    if (!flow.PauseMenuOpen) {
        Freeze(entity);
        return;
    }
    SizePauseWindow(TheWorld(), entity, context_.screen->IsFullScreen());
    if (!PlayedOnce(entity, OpeningOf(flow.PauseTab))) {
        return;
    }
    SetStage(entity, ScriptStage::Running);
    ShowPageCaptions(TheWorld(), flow.PauseTab);
    flow.WindowOpen = true;
    flow.PreviousPausePage = flow.PausePage;
    // Raised only after the opening has played: the settings widgets hold back their first look
    // until SettingsWindowShown is set. The instruction tabs raise neither flag.
    if (flow.PauseTab == kSettings) {
        flow.SettingsWindowShown = true;
    } else if (flow.PauseTab == kCharacter) {
        flow.CharacterWindowShown = true;
    }
}

void UIWindow::Update(Entity entity) {
    const GameFlowState& flow = Flow();
    if (!flow.PauseMenuOpen || flow.PauseTab != ScriptOf(entity).Scratch) {
        SetStage(entity, ScriptStage::Ending);
    }
}

void UIWindow::End(Entity entity) {
    GameFlowState& flow = Flow();
    ScriptComponent& script = ScriptOf(entity);
    if (!script.Placeholder1) {
        // WindowOpen falls before the closing plays, so widgets that need an open window cannot
        // start on one that is leaving, while the two page flags stay up until it has gone.
        flow.WindowOpen = false;
        ShowPageCaptions(TheWorld(), kNoCaptions);
    }
    if (!PlayedOnce(entity, ClosingOf(script.Scratch))) {
        return;
    }
    SetStage(entity, ScriptStage::Waiting);
    // Stored only after the closing, which is chosen by the old tab. Going from tab 0 to 3 plays
    // SliderCharacterClose, stores 3, and the next Init plays SliderSettingsOpen; storing 3
    // earlier would play the settings closing over the character page.
    script.Scratch = flow.PauseTab;
    flow.SettingsWindowShown = false;
    flow.CharacterWindowShown = false;
}

}  // namespace kelvane
