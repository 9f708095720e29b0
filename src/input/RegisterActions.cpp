#include "input/RegisterActions.h"

#include <array>
#include <utility>

#include "input/FlowActions.h"
#include "input/GameplayActions.h"
#include "input/InputAction.h"

namespace kelvane {
namespace {

using namespace InputAction;

// The handler of each action. The pause, settings, main-menu, defeat,
// victory and quit-box handlers come with the menus; until then their actions
// are known by name and do nothing.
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
    {PauseMenuToggleUp, UnwiredAction},
    {PauseMenuToggleDown, UnwiredAction},
    {PauseMenuToggleLeft, UnwiredAction},
    {PauseMenuToggleRight, UnwiredAction},
    {PauseMenuOpenMenu, OpenPauseMenu},
    {PauseMenuCloseMenu, UnwiredAction},
    {PauseMenuEnterSelection, UnwiredAction},
    {PauseMenuEscape, UnwiredAction},
    {AudioSettingsToggleLeft, UnwiredAction},
    {AudioSettingsToggleRight, UnwiredAction},
    {AudioSettingsToggleSerialize, UnwiredAction},
    {AudioSettingsToggleDown, UnwiredAction},
    {AudioSettingsToggleUp, UnwiredAction},
    {GraphicsSettingsEnterSelection, UnwiredAction},
    {GraphicsSettingsToggleLeft, UnwiredAction},
    {GraphicsSettingsToggleRight, UnwiredAction},
    {GraphicsSettingsToggleDown, UnwiredAction},
    {GraphicsSettingsToggleUp, UnwiredAction},
    {MainMenuEnterSelection, UnwiredAction},
    {MainMenuToggleDown, UnwiredAction},
    {MainMenuToggleUp, UnwiredAction},
    {MainMenuExit, ExitGame},
    {MainMenuCloseHowToPlayScreen, UnwiredAction},
    {CreditsEnterSelection, ReturnToMainMenu},
    {CreditsReturn, ReturnToMainMenu},
    {DefeatEnterSelection, UnwiredAction},
    {DefeatToggleDown, UnwiredAction},
    {DefeatToggleUp, UnwiredAction},
    {VictoryEnterSelection, UnwiredAction},
    {VictoryToggleDown, UnwiredAction},
    {VictoryToggleUp, UnwiredAction},
    {VictoryExit, ExitGame},
    {CutsceneSkip, SkipCutscene},
    {CutsceneSkip2, SkipEndingCutscene},
    {QuitEnterSelection, UnwiredAction},
    {QuitToggleLeft, UnwiredAction},
    {QuitToggleRight, UnwiredAction},
    {DialogueEnterSelection, CloseDialogue},
    {DialogueTutorialTransition, EnterDungeonFromTutorial},
    {DialogueForestSelection, AdvanceForestDialogue},
    {DialogueDungeonSelection, AdvanceDungeonDialogue},
    {StaircaseLevelTransition, TakeStaircase},
    {IntroSceneSkip, SkipIntroScene},
}};

}  // namespace

ActionRegistry BuildActionRegistry(ActionContext& context) {
    ActionRegistry registry;
    for (const auto& [index, handler] : kHandlers) {
        registry.RegisterAction(std::string(ActionName(index)),
                                [&context, handler] { handler(context); });
    }
    return registry;
}

}  // namespace kelvane
