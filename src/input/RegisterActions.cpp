#include "input/RegisterActions.h"

#include <array>
#include <utility>

#include "base/Log.h"
#include "input/FlowActions.h"
#include "input/GameplayActions.h"
#include "input/InputAction.h"
#include "input/PauseMenuActions.h"
#include "input/ScrolledMenuActions.h"

namespace kelvane {
namespace {

using namespace InputAction;

// The handler of each action; null for the settings panels, the how-to-play
// screen and the quit boxes, whose overlays are not built yet.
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
    {AudioSettingsToggleLeft, nullptr},
    {AudioSettingsToggleRight, nullptr},
    {AudioSettingsToggleSerialize, nullptr},
    {AudioSettingsToggleDown, nullptr},
    {AudioSettingsToggleUp, nullptr},
    {GraphicsSettingsEnterSelection, nullptr},
    {GraphicsSettingsToggleLeft, nullptr},
    {GraphicsSettingsToggleRight, nullptr},
    {GraphicsSettingsToggleDown, nullptr},
    {GraphicsSettingsToggleUp, nullptr},
    {MainMenuEnterSelection, EnterMainMenuSelection},
    {MainMenuToggleDown, MainMenuDown},
    {MainMenuToggleUp, MainMenuUp},
    {MainMenuExit, ExitGame},
    {MainMenuCloseHowToPlayScreen, nullptr},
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
    {QuitEnterSelection, nullptr},
    {QuitToggleLeft, nullptr},
    {QuitToggleRight, nullptr},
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
        const std::string name(ActionName(index));
        if (handler != nullptr) {
            registry.RegisterAction(name, [&context, handler] { handler(context); });
        } else {
            registry.RegisterAction(name, [name, reported = false]() mutable {
                if (!reported) {
                    reported = true;
                    Log()->warn("{}: not built yet", name);
                }
            });
        }
    }
    return registry;
}

}  // namespace kelvane
