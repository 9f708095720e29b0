#include "input/GameInput.h"

#include <utility>

#include "input/InputAction.h"

namespace kelvane {
namespace {

using namespace InputAction;

// Game-script indices: which bindings a scene has.
namespace ScriptIndex {
enum : std::uint64_t {
    EditorScene = 0,
    Menu = 1,
    Credits = 2,
    MainLevel = 3,
    Defeat = 4,
    Victory = 5,
    Cutscene = 6,
    ForestLevel = 7,
    DungeonLevel = 8,
    EndingCutscene = 9,
    Intro = 10,
};
}  // namespace ScriptIndex

bool AnyTutorialPrompt(const GameFlowState& flow) {
    return flow.TutorialPrompt1 || flow.TutorialPrompt2 || flow.TutorialPrompt3 ||
           flow.TutorialPrompt4 || flow.TutorialPrompt5;
}

}  // namespace

GameInput::GameInput(const ActionRegistry& actions) : actions_(actions) {}

void GameInput::SetKeySource(std::unique_ptr<IKeySource> source) {
    keys_.SetSource(std::move(source));
}

void GameInput::Update(const InputContext& context) {
    triggered_.clear();
    GameFlowState& flow = *context.flow;
    switch (context.scriptIndex) {
        case ScriptIndex::Menu:
            MenuBindings(context.overlay);
            break;
        case ScriptIndex::Credits:
            OnPress(Key::Space, CreditsEnterSelection);
            BackBinding(CreditsReturn);
            break;
        case ScriptIndex::MainLevel:
            GameplayBindings(flow);
            break;
        case ScriptIndex::EditorScene:
            // A stopped editor scene has the editor's debug keys, which come
            // with the editor's selection.
            if (context.playing && gameplayControls) {
                GameplayBindings(flow);
            }
            break;
        default:
            if (gameplayControls) {
                GameplayBindings(flow);
            } else {
                OtherSceneBindings(context);
            }
            break;
    }
    keys_.EndInputFrame();
}

void GameInput::Trigger(int action) {
    actions_.InvokeAction(action);
    triggered_.push_back(action);
}

void GameInput::OnPress(KeyCode key, int action) {
    if (keys_.IsKeyPressed(key)) {
        Trigger(action);
    }
}

bool GameInput::OnHold(KeyCode key, int action) {
    const bool held = keys_.IsKeyHeld(key);
    if (held) {
        Trigger(action);
    }
    return held;
}

void GameInput::MenuBindings(const std::string& overlay) {
    if (overlay == "AUDIOSETTINGS") {
        OnPress(Key::Left, AudioSettingsToggleLeft);
        OnPress(Key::Right, AudioSettingsToggleRight);
        OnPress(Key::Enter, AudioSettingsToggleSerialize);
        OnPress(Key::Down, AudioSettingsToggleDown);
        OnPress(Key::Up, AudioSettingsToggleUp);
    } else if (overlay == "GRAPHICSETTINGS") {
        OnPress(Key::Enter, GraphicsSettingsEnterSelection);
        OnPress(Key::Left, GraphicsSettingsToggleLeft);
        OnPress(Key::Right, GraphicsSettingsToggleRight);
        OnPress(Key::Down, GraphicsSettingsToggleDown);
        OnPress(Key::Up, GraphicsSettingsToggleUp);
    } else if (overlay == "QUITBOXBLUE") {
        QuitBoxBindings();
    } else if (overlay == "MainMenuHowToPlayScreen") {
        OnPress(Key::Enter, MainMenuCloseHowToPlayScreen);
    } else {
        OnPress(Key::Enter, MainMenuEnterSelection);
        OnPress(Key::Down, MainMenuToggleDown);
        OnPress(Key::Up, MainMenuToggleUp);
        OnPress(Key::Escape, MainMenuExit);
    }
}

void GameInput::DefeatBindings(const std::string& overlay) {
    if (overlay == "QUITBOX") {
        QuitBoxBindings();
        return;
    }
    OnPress(Key::Enter, DefeatEnterSelection);
    OnPress(Key::Down, DefeatToggleDown);
    OnPress(Key::Up, DefeatToggleUp);
}

void GameInput::VictoryBindings(const std::string& overlay) {
    if (overlay == "QUITBOXBLUE2") {
        QuitBoxBindings();
        return;
    }
    OnPress(Key::Enter, VictoryEnterSelection);
    OnPress(Key::Down, VictoryToggleDown);
    OnPress(Key::Up, VictoryToggleUp);
    OnPress(Key::Escape, VictoryExit);
}

void GameInput::ForestLevelBindings(GameFlowState& flow) {
    if (!flow.DialogueOpen) {
        if (flow.PauseMenuOpen) {
            PauseMenuBindings();
        } else {
            MovementBindings();
            OnPress(Key::LeftShift, PlayerDash);
            StaircaseBinding(flow);
            OpenPauseBindings();
        }
    }
    if (AnyTutorialPrompt(flow)) {
        Trigger(PlayerResetMovement);
    }
    OnPress(Key::Space, DialogueForestSelection);
}

void GameInput::DungeonLevelBindings(GameFlowState& flow) {
    if (flow.DialogueOpen) {
        Trigger(PlayerResetMovement);
    } else if (flow.PauseMenuOpen) {
        PauseMenuBindings();
    } else {
        if (!flow.TutorialFreeze) {
            MovementBindings();
            OnPress(Key::LeftShift, PlayerDash);
            OnPress(Key::LeftCtrl, PlayerActivateAdrenaline);
            OnPress(Key::C, PlayerAttack);
            SkillBindings();
            StaircaseBinding(flow);
            OpenPauseBindings();
        }
        // A handler above may have opened a dialogue: the player stops
        // before it shows.
        if (flow.DialogueOpen) {
            Trigger(PlayerResetMovement);
        }
    }
    OnPress(Key::Space, DialogueDungeonSelection);
}

void GameInput::OtherSceneBindings(const InputContext& context) {
    switch (context.scriptIndex) {
        case ScriptIndex::Defeat:
            DefeatBindings(context.overlay);
            break;
        case ScriptIndex::Victory:
            VictoryBindings(context.overlay);
            break;
        case ScriptIndex::Cutscene:
            OnPress(Key::Space, CutsceneSkip);
            break;
        case ScriptIndex::ForestLevel:
            ForestLevelBindings(*context.flow);
            break;
        case ScriptIndex::DungeonLevel:
            DungeonLevelBindings(*context.flow);
            break;
        case ScriptIndex::EndingCutscene:
            OnPress(Key::Space, CutsceneSkip2);
            break;
        case ScriptIndex::Intro:
            OnPress(Key::Space, IntroSceneSkip);
            break;
        default:
            break;
    }
}

void GameInput::GameplayBindings(GameFlowState& flow) {
    if (flow.PauseMenuOpen) {
        PauseMenuBindings();
    } else {
        MovementBindings();
        OnPress(Key::C, PlayerAttack);
        OnPress(Key::LeftShift, PlayerDash);
        StaircaseBinding(flow);
        OnPress(Key::LeftCtrl, PlayerActivateAdrenaline);
        SkillBindings();
        OpenPauseBindings();
    }
    // The cheats work in the pause menu too.
    OnPress(Key::G, PlayerActivateGodMode);
    OnPress(Key::N, PlayerActivateShortcut);
}

void GameInput::MovementBindings() {
    if (!(movingUp_ && movingDown_ && movingLeft_ && movingRight_)) {
        Trigger(PlayerResetMovement);
    }
    movingUp_ = OnHold(Key::Up, PlayerMoveUp);
    movingDown_ = OnHold(Key::Down, PlayerMoveDown);
    movingLeft_ = OnHold(Key::Left, PlayerMoveLeft);
    movingRight_ = OnHold(Key::Right, PlayerMoveRight);
}

void GameInput::SkillBindings() {
    OnPress(Key::Q, PlayerActivateIceShield);
    OnPress(Key::W, PlayerActivateFireTornado);
    OnPress(Key::Z, PlayerCollectItem);
}

void GameInput::StaircaseBinding(const GameFlowState& flow) {
    // Space is polled even when there is no staircase, so that one press
    // never also turns a dialogue page.
    if (keys_.IsKeyPressed(Key::Space) && flow.StaircaseReady) {
        Trigger(StaircaseLevelTransition);
    }
}

void GameInput::OpenPauseBindings() {
    OnPress(Key::P, PauseMenuOpenMenu);
    OnPress(Key::Escape, PauseMenuOpenMenu);
}

void GameInput::PauseMenuBindings() {
    OnPress(Key::Up, PauseMenuToggleUp);
    OnPress(Key::Down, PauseMenuToggleDown);
    OnPress(Key::Left, PauseMenuToggleLeft);
    OnPress(Key::Right, PauseMenuToggleRight);
    OnPress(Key::P, PauseMenuCloseMenu);
    OnPress(Key::Enter, PauseMenuEnterSelection);
    BackBinding(PauseMenuEscape);
}

// Where Escape steps back, the pad's back button does too. Escape on the main
// menu and the victory screen quits, which the pad leaves to the quit box.
void GameInput::BackBinding(int action) {
    OnPress(Key::Escape, action);
    OnPress(Key::Back, action);
}

void GameInput::QuitBoxBindings() {
    OnPress(Key::Enter, QuitEnterSelection);
    OnPress(Key::Left, QuitToggleLeft);
    OnPress(Key::Right, QuitToggleRight);
}

}  // namespace kelvane
