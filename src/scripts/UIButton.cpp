/*
 * Drives one pause menu button through its appearing, running and disappearing animations. While
 * running, the button first acts on its own page if that has been entered, then shows the look for
 * its entry in PauseButtonStates.
 */
#include "scripts/UIButton.h"

#include <array>

#include "ecs/components/Enums.h"

namespace kelvane {
namespace {

constexpr int kBackButton = 0;
constexpr int kQuitButton = 4;
constexpr std::array<const char*, 3> kStateLooks{"Inactive", "Hover", "Click"};

}  // namespace

UIButton::UIButton(ActionContext& context, int button, std::string prefix)
    : PauseWidget(context), button_(button), prefix_(std::move(prefix)) {}

void UIButton::Init(Entity entity) {
    if (!Flow().PauseMenuOpen) {
        Freeze(entity);
        return;
    }
    if (PlayedOnce(entity, prefix_ + "Appear")) {
        SetStage(entity, ScriptStage::Running);
    }
}

void UIButton::Update(Entity entity) {
    GameFlowState& flow = Flow();
    if (!flow.PauseMenuOpen) {
        SetStage(entity, ScriptStage::Ending);
        return;
    }
    // While the confirmation is open, Quit keeps the look it last had.
    if (button_ == kQuitButton && flow.QuitConfirmOpen) {
        return;
    }
    if (!ActOnItsPage(entity)) {
        return;
    }
    const int state = flow.PauseButtonStates[button_];
    if (state >= 0 && state < static_cast<int>(kStateLooks.size())) {
        // State 1 with the prefix "Quit" plays "QuitHover"; a state outside 0 to 2 leaves the look
        // unchanged.
        ShowState(entity, state, prefix_ + kStateLooks[state]);
    }
}

bool UIButton::ActOnItsPage(Entity entity) {
    GameFlowState& flow = Flow();
    if (button_ == kBackButton && flow.PausePage == kBackButton) {
        ResetPauseMenu(flow);
        SetStage(entity, ScriptStage::Ending);
        // False makes Update stop here, so no state animation is started on a button that is
        // already ending.
        return false;
    }
    if (button_ == kQuitButton && flow.PausePage == kQuitButton) {
        flow.QuitConfirmOpen = true;
        // Going back to the earlier page keeps this branch from running again on the next update
        // and reopening the confirmation.
        flow.PausePage = flow.PreviousPausePage;
    }
    return true;
}

void UIButton::End(Entity entity) {
    if (PlayedOnce(entity, prefix_ + "Disappear")) {
        SetStage(entity, ScriptStage::Waiting);
    }
}

}  // namespace kelvane
