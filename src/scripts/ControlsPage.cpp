/*
 * Redraws the controls page from current state on every update, keeping nothing between frames.
 * Update first places the highlight by the selected row, using the two row functions for its
 * position and height, then fills in the hint and the key and pad names of each player action from
 * the game input.
 */
#include "scripts/ControlsPage.h"

#include <string>

#include "ecs/components/Enums.h"
#include "input/ControlsMenuActions.h"
#include "input/GameInput.h"
#include "input/KeyNames.h"
#include "input/PadControlNames.h"
#include "scripts/PageText.h"

namespace kelvane {
namespace {

constexpr float kTabRowY = 190.0f;
constexpr float kTabRowHeight = 76.0f;
constexpr float kFirstRowY = 113.0f;
constexpr float kRowPitch = 27.0f;

}  // namespace

float ControlsRowY(int row) {
    // Rows below the tabs count from 1: row 1 lies at 113, row 3 at 113 - 2 * 27 = 59.
    return row == kControlsTabRow ? kTabRowY : kFirstRowY - static_cast<float>(row - 1) * kRowPitch;
}

float ControlsRowHeight(int row) {
    // One less than the pitch, 26 against 27, so the frames of neighbouring rows never touch.
    return row == kControlsTabRow ? kTabRowHeight : kRowPitch - 1.0f;
}

void ControlsPage::Init(Entity entity) {
    SetStage(entity, ScriptStage::Running);
}

void ControlsPage::Update(Entity) {
    World& world = TheWorld();
    const int row = Flow().SettingsSelection;
    PlaceOverlayFrame(world, "Highlight", ControlsRowY(row), ControlsRowHeight(row));
    // The frame is as tall as a row's words, so its middle is painted over
    // to keep them legible; the tab row's frame has the tabs inside.
    PlaceOverlayFrame(world, "HighlightInner", ControlsRowY(row),
                      row == kControlsTabRow ? 0.0f : ControlsRowHeight(row) - 8.0f);
    const GameInput* input = context_.input;
    // Without input the highlight has already been placed, but the texts stay as they were.
    if (input == nullptr) {
        return;
    }
    const bool waiting = input->AwaitingKey();
    SetOverlayText(world, "Hint",
                   waiting ? "PRESS A KEY   ESCAPE CANCELS" : "ENTER, THEN A KEY, CHANGES ONE");
    for (std::size_t i = 0; i < kPlayerActionCount; ++i) {
        const auto action = static_cast<PlayerAction>(i);
        const bool chosen = waiting && ControlsRowAction(row) == action;
        const std::string index = std::to_string(i);
        SetOverlayText(world, "Key" + index,
                       chosen ? "..." : std::string(KeyName(input->keyBindings.KeyOf(action))));
        // Looked up through the action's default key, not the player's own, so rebinding a key
        // does not change the pad name shown.
        SetOverlayText(
            world, "Pad" + index,
            std::string(PadControlName(input->padBindings, DefaultKeyBindings().KeyOf(action))));
    }
}

}  // namespace kelvane
