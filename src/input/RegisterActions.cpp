/*
 * Ties action numbers to the functions that carry them out, and hands the result over as an
 * ActionRegistry. A constant table pairs a number with a plain function taking an ActionContext;
 * BuildActionRegistry walks it once, looks up the action's name and registers a closure that
 * supplies the context. Code holding the registry can therefore trigger an action without knowing
 * the context or the handler, which is how PlaybackManager can replay recorded actions. Some
 * handlers serve two actions: ExitGame answers both MainMenuExit and VictoryExit.
 */
#include "input/RegisterActions.h"

#include <array>
#include <string>
#include <utility>

#include "input/ControlsMenuActions.h"
#include "input/FlowActions.h"
#include "input/GameplayActions.h"
#include "input/InputAction.h"
#include "input/OptionsMenuActions.h"
#include "input/PauseMenuActions.h"
#include "input/QuitMenuActions.h"
#include "input/ScrolledMenuActions.h"
#include "input/SettingsMenuActions.h"

namespace kelvane {
namespace {

using namespace InputAction;

// The handler of each action.
constexpr std::array<std::pair<int, void (*)(ActionContext&)>, kInputActionCount> kHandlers{{
    {PlayerMoveUp, MovePlayerUp},
    {PlayerMoveLeft, MovePlayerLeft},
    {PlayerMoveDown, MovePlayerDown},
    {PlayerMoveRight, MovePlayerRight},
    {PlayerResetMovement, ResetPlayerMovement},
    {PlayerDash, StartPlayerDash},
    {PlayerActivateAdrenaline, ActivatePlayerAdrenaline},
    {PlayerAttack, StartPlayerAttack},
    {PlayerActivateIceShield, ActivatePlayerIceShield},
    {PlayerActivateFireTornado, ShootPlayerFireTornado},
    {PlayerCollectItem, CollectItem},
    {PlayerActivateGodMode, SwitchGodMode},
    {PlayerActivateShortcut, TakeShortcut},
    {PauseMenuToggleUp, PauseMenuUp},
    {PauseMenuToggleDown, PauseMenuDown},
    {PauseMenuToggleLeft, PauseMenuLeft},
    {PauseMenuToggleRight, PauseMenuRight},
    {PauseMenuOpenMenu, OpenPauseMenu},
    {PauseMenuCloseMenu, ClosePauseMenu},
    {PauseMenuEnterSelection, EnterPauseSelection},
    {PauseMenuEscape, EscapePauseMenu},
    {AudioSettingsToggleLeft, AudioSettingsLeft},
    {AudioSettingsToggleRight, AudioSettingsRight},
    {AudioSettingsToggleSerialize, EnterAudioSettingsSelection},
    {AudioSettingsToggleDown, AudioSettingsDown},
    {AudioSettingsToggleUp, AudioSettingsUp},
    {GraphicsSettingsEnterSelection, EnterGraphicsSettingsSelection},
    {GraphicsSettingsToggleLeft, GraphicsSettingsLeft},
    {GraphicsSettingsToggleRight, GraphicsSettingsRight},
    {GraphicsSettingsToggleDown, GraphicsSettingsDown},
    {GraphicsSettingsToggleUp, GraphicsSettingsUp},
    {MainMenuEnterSelection, EnterMainMenuSelection},
    {MainMenuToggleDown, MainMenuDown},
    {MainMenuToggleUp, MainMenuUp},
    {MainMenuExit, ExitGame},
    {MainMenuCloseHowToPlayScreen, CloseHowToPlayScreen},
    {CreditsEnterSelection, ReturnToMainMenu},
    {CreditsReturn, ReturnToMainMenu},
    {DefeatEnterSelection, EnterDefeatSelection},
    {DefeatToggleDown, DefeatDown},
    {DefeatToggleUp, DefeatUp},
    {VictoryEnterSelection, EnterVictorySelection},
    {VictoryToggleDown, VictoryDown},
    {VictoryToggleUp, VictoryUp},
    {VictoryExit, ExitGame},
    {CutsceneSkip, SkipCutscene},
    {CutsceneSkip2, SkipEndingCutscene},
    {QuitEnterSelection, EnterQuitBoxSelection},
    {QuitToggleLeft, QuitBoxLeft},
    {QuitToggleRight, QuitBoxRight},
    {DialogueEnterSelection, CloseDialogue},
    {DialogueTutorialTransition, EnterDungeonFromTutorial},
    {DialogueForestSelection, AdvanceForestDialogue},
    {DialogueDungeonSelection, AdvanceDungeonDialogue},
    {StaircaseLevelTransition, TakeStaircase},
    {IntroSceneSkip, SkipIntroScene},
    {ControlsSettingsEnterSelection, EnterControlsSelection},
    {ControlsSettingsToggleLeft, ControlsLeft},
    {ControlsSettingsToggleRight, ControlsRight},
    {ControlsSettingsToggleDown, ControlsDown},
    {ControlsSettingsToggleUp, ControlsUp},
    {ControlsSettingsEscape, EscapeControls},
    {ControlsSettingsKeyChosen, ShowChosenKey},
    {ControlsSettingsCancelKey, CancelKeyChoice},
    {OptionsSettingsEnterSelection, EnterOptionsSelection},
    {OptionsSettingsToggleLeft, OptionsLeft},
    {OptionsSettingsToggleRight, OptionsRight},
    {OptionsSettingsToggleDown, OptionsDown},
    {OptionsSettingsToggleUp, OptionsUp},
    {OptionsSettingsEscape, EscapeOptions},
}};

}  // namespace

// The closures hold a reference to the context, not a copy, so the context must stay alive and in
// place for as long as the registry, or a copy of one of its handlers, can still be called. In
// return, handlers see the context as it is at the time of the call, not as it was when the
// registry was built.
ActionRegistry BuildActionRegistry(ActionContext& context) {
    ActionRegistry registry;
    // The table's length is fixed by kInputActionCount. A row too many does not compile, but a row
    // too few does: the rest of the array is zero-filled, and this loop would then register action
    // 0 again with a null function pointer. A new action therefore needs its row here together
    // with the raised count.
    for (const auto& [index, handler] : kHandlers) {
        // Captured by a named copy: clang before 16 cannot capture a structured
        // binding, and the sanitized build is made with clang.
        registry.RegisterAction(std::string(ActionName(index)),
                                [&context, handler = handler] { handler(context); });
    }
    // Returning by value is fine for the closures: they refer to the caller's context and hold
    // their own handler pointer, with nothing pointing at this local registry.
    return registry;
}

}  // namespace kelvane
