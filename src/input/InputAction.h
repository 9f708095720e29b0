#pragma once

#include <string_view>

namespace kelvane {

// Everything the player can do. The numbers are recorded in input recordings
// and the names are what replays look up, so neither may change.
namespace InputAction {
enum Index : int {
    PlayerMoveUp = 0,
    PlayerMoveLeft,
    PlayerMoveDown,
    PlayerMoveRight,
    PlayerResetMovement,
    PlayerDash,
    PlayerActivateAdrenaline,
    PlayerAttack,
    PlayerActivateIceShield,
    PlayerActivateFireTornado,
    PlayerCollectItem,
    PlayerActivateGodMode,
    PlayerActivateShortcut,
    PauseMenuToggleUp,
    PauseMenuToggleDown,
    PauseMenuToggleLeft,
    PauseMenuToggleRight,
    PauseMenuOpenMenu,
    PauseMenuCloseMenu,
    PauseMenuEnterSelection,
    PauseMenuEscape,
    AudioSettingsToggleLeft,
    AudioSettingsToggleRight,
    AudioSettingsToggleSerialize,
    AudioSettingsToggleDown,
    AudioSettingsToggleUp,
    GraphicsSettingsEnterSelection,
    GraphicsSettingsToggleLeft,
    GraphicsSettingsToggleRight,
    GraphicsSettingsToggleDown,
    GraphicsSettingsToggleUp,
    MainMenuEnterSelection,
    MainMenuToggleDown,
    MainMenuToggleUp,
    MainMenuExit,
    MainMenuCloseHowToPlayScreen,
    CreditsEnterSelection,
    CreditsReturn,
    DefeatEnterSelection,
    DefeatToggleDown,
    DefeatToggleUp,
    VictoryEnterSelection,
    VictoryToggleDown,
    VictoryToggleUp,
    VictoryExit,
    CutsceneSkip,
    CutsceneSkip2,
    QuitEnterSelection,
    QuitToggleLeft,
    QuitToggleRight,
    DialogueEnterSelection,
    DialogueTutorialTransition,
    DialogueForestSelection,
    DialogueDungeonSelection,
    StaircaseLevelTransition,
    IntroSceneSkip,
    ControlsSettingsEnterSelection,
    ControlsSettingsToggleLeft,
    ControlsSettingsToggleRight,
    ControlsSettingsToggleDown,
    ControlsSettingsToggleUp,
    ControlsSettingsEscape,
    ControlsSettingsKeyChosen,
    ControlsSettingsCancelKey,
    OptionsSettingsEnterSelection,
    OptionsSettingsToggleLeft,
    OptionsSettingsToggleRight,
    OptionsSettingsToggleDown,
    OptionsSettingsToggleUp,
    OptionsSettingsEscape,
    // No action; also the count of real ones.
    Null,
};
}  // namespace InputAction

inline constexpr int kInputActionCount = InputAction::Null;

// The action's name; "Null" for any index outside the table.
std::string_view ActionName(int index);
// The index of the action with exactly this name (case-sensitive);
// InputAction::Null for any other text.
int ActionFromName(std::string_view name);

}  // namespace kelvane
