#include "input/InputAction.h"

#include <algorithm>
#include <array>

namespace kelvane {
namespace {

constexpr std::array<std::string_view, kInputActionCount + 1> kNames = {
    "PlayerMoveUp",
    "PlayerMoveLeft",
    "PlayerMoveDown",
    "PlayerMoveRight",
    "PlayerResetMovement",
    "PlayerDash",
    "PlayerActivateAdrenaline",
    "PlayerAttack",
    "PlayerActivateIceShield",
    "PlayerActivateFireTornado",
    "PlayerCollectItem",
    "PlayerActivateGodMode",
    "PlayerActivateShortcut",
    "PauseMenuToggleUp",
    "PauseMenuToggleDown",
    "PauseMenuToggleLeft",
    "PauseMenuToggleRight",
    "PauseMenuOpenMenu",
    "PauseMenuCloseMenu",
    "PauseMenuEnterSelection",
    "PauseMenuEscape",
    "AudioSettingsToggleLeft",
    "AudioSettingsToggleRight",
    "AudioSettingsToggleSerialize",
    "AudioSettingsToggleDown",
    "AudioSettingsToggleUp",
    "GraphicsSettingsEnterSelection",
    "GraphicsSettingsToggleLeft",
    "GraphicsSettingsToggleRight",
    "GraphicsSettingsToggleDown",
    "GraphicsSettingsToggleUp",
    "MainMenuEnterSelection",
    "MainMenuToggleDown",
    "MainMenuToggleUp",
    "MainMenuExit",
    "MainMenuCloseHowToPlayScreen",
    "CreditsEnterSelection",
    "CreditsReturn",
    "DefeatEnterSelection",
    "DefeatToggleDown",
    "DefeatToggleUp",
    "VictoryEnterSelection",
    "VictoryToggleDown",
    "VictoryToggleUp",
    "VictoryExit",
    "CutsceneSkip",
    "CutsceneSkip2",
    "QuitEnterSelection",
    "QuitToggleLeft",
    "QuitToggleRight",
    "DialogueEnterSelection",
    "DialogueTutorialTransition",
    "DialogueForestSelection",
    "DialogueDungeonSelection",
    "StaircaseLevelTransition",
    "IntroSceneSkip",
    "ControlsSettingsEnterSelection",
    "ControlsSettingsToggleLeft",
    "ControlsSettingsToggleRight",
    "ControlsSettingsToggleDown",
    "ControlsSettingsToggleUp",
    "ControlsSettingsEscape",
    "ControlsSettingsKeyChosen",
    "ControlsSettingsCancelKey",
    "OptionsSettingsEnterSelection",
    "OptionsSettingsToggleLeft",
    "OptionsSettingsToggleRight",
    "OptionsSettingsToggleDown",
    "OptionsSettingsToggleUp",
    "OptionsSettingsEscape",
    "Null",
};

}  // namespace

std::string_view ActionName(int index) {
    // Index 56, the "Null" entry, is handled here as well, so the lookup below sees only 0 to 55.
    if (index < 0 || index >= kInputActionCount) {
        return kNames[InputAction::Null];
    }
    return kNames[static_cast<std::size_t>(index)];
}

int ActionFromName(std::string_view name) {
    // The search stops before the "Null" entry. Unknown text therefore gives the distance 56,
    // which is InputAction::Null, and so does the text "Null" itself.
    const auto end = kNames.begin() + kInputActionCount;
    return static_cast<int>(std::find(kNames.begin(), end, name) - kNames.begin());
}

}  // namespace kelvane
