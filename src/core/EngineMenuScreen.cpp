#include "core/EngineMenuScreen.h"

#include "core/Engine.h"
#include "ecs/ComponentLookup.h"
#include "ecs/components/RenderComponent.h"

namespace kelvane {
namespace {

constexpr int kFrontLayer = 1;

// Text is drawn over everything, overlays included, so the scene's own words
// step aside while an overlay is open, and with them the frame that
// highlights one of them (the scene's objects in front), which would
// otherwise stand empty beside the overlay.
bool StepsAside(World& world, Entity entity) {
    const int type = EntityTypeOf(world.ecs, entity);
    if (type == EntityType::GameFont) {
        return true;
    }
    const auto* render = FindComponent<RenderComponent>(world.ecs, entity);
    return type == EntityType::Object && render && render->Layer == kFrontLayer;
}

void HideSceneText(World& world, bool hidden) {
    for (const Entity entity : world.gameEntities) {
        if (!StepsAside(world, entity)) {
            continue;
        }
        if (auto* render = FindComponent<RenderComponent>(world.ecs, entity)) {
            render->Invisible = hidden;
        }
    }
}

}  // namespace

void EngineMenuScreen::OpenOverlay(const std::string& name) {
    engine_.uiPresets.LoadUIPreset(name, false);
    HideSceneText(engine_.world, true);
}

void EngineMenuScreen::CloseOverlay() {
    engine_.uiPresets.ClearUIPreset();
    HideSceneText(engine_.world, false);
}

void EngineMenuScreen::Highlight(const std::string& group, int index, int count) {
    engine_.uiPresets.HighlightPresetButton(group, index, count);
}

Entity EngineMenuScreen::SwitchChannel() const {
    return engine_.uiPresets.SwitchChannel();
}

void EngineMenuScreen::RequestPanelSwitch(const std::string& page) {
    engine_.sceneManager.settingsSwitchPending = true;
    engine_.sceneManager.settingsSwitchTarget = page;
}

bool EngineMenuScreen::IsFullScreen() const {
    return engine_.window->IsFullScreen();
}

void EngineMenuScreen::ToggleFullScreen() {
    // Asks the window for its present mode, so a mode set elsewhere, as from the configuration at
    // start-up, is still toggled correctly.
    engine_.window->SetFullScreen(!engine_.window->IsFullScreen());
}

void EngineMenuScreen::SettingsChanged() {
    engine_.SaveSettings();
}

}  // namespace kelvane
