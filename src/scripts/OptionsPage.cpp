/*
 * Copies the chosen row and the player's options into the open overlay by entity name. The page
 * holds no state of its own, so changing an option in the world is enough to change what it shows.
 */
#include "scripts/OptionsPage.h"

#include "ecs/components/Enums.h"
#include "input/OptionsMenuActions.h"
#include "scripts/PageText.h"

namespace kelvane {
namespace {

constexpr float kTabRowY = 190.0f;
constexpr float kFirstRowY = 100.0f;
constexpr float kRowPitch = 90.0f;
constexpr float kRowHeight = 76.0f;

const char* OnOff(bool on) {
    return on ? "ON" : "OFF";
}

}  // namespace

void OptionsPage::Init(Entity entity) {
    SetStage(entity, ScriptStage::Running);
}

void OptionsPage::Update(Entity) {
    World& world = TheWorld();
    const int row = Flow().SettingsSelection;
    // Rows count from 1 with y falling by the pitch: row 1 lies at 100, row 2 at 10, row 3 at -80.
    // The tab row is outside that spacing and has its own y.
    const float y =
        row == kOptionsTabRow ? kTabRowY : kFirstRowY - static_cast<float>(row - 1) * kRowPitch;
    PlaceOverlayFrame(world, "Highlight", y, kRowHeight);
    SetOverlayText(world, "AssistValue", OnOff(world.options.assist));
    SetOverlayText(world, "ShakeValue", OnOff(world.options.screenShake));
    SetOverlayText(world, "HealthBarsValue", OnOff(world.options.enemyHealthBars));
}

}  // namespace kelvane
