/*
 * Each frame Update picks one group of bindings from the scene index, the overlay and the
 * game-flow flags. The group polls its keys through Pressed or Held, which ask for a key and its
 * pad twin, and Trigger runs the handler on the spot and records the action. Handlers can change
 * the flow state while the group is still running, so the order of the bindings matters. While the
 * controls page waits for a new key, CaptureKey takes the place of that page's bindings. Update
 * closes the key state's frame once all polling is done.
 */
#include "input/GameInput.h"

#include <utility>

#include "input/InputAction.h"
#include "input/KeyNames.h"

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

// Only a reference to the registry is kept, so the registry must outlive this object.
GameInput::GameInput(const ActionRegistry& actions) : actions_(actions) {}

void GameInput::SetKeySource(std::unique_ptr<IKeySource> source) {
    keys_.SetSource(std::move(source));
}

// The flow pointer is dereferenced for every scene, menus included, so it must never be null. The
// action list is emptied first, so a reference from TriggeredActions shows only the latest update.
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
        // With gameplayControls on, each remaining scene gets the gameplay bindings instead of its
        // own: index 7 then runs GameplayBindings and not ForestLevelBindings. The menu, the
        // credits and the main level are matched above and ignore the switch.
        default:
            if (gameplayControls) {
                GameplayBindings(flow);
            } else {
                OtherSceneBindings(context);
            }
            break;
    }
    // Reached from every case, since the early returns in the binding helpers leave only the
    // helper. It has to follow the last poll of the frame.
    keys_.EndInputFrame();
}

// The handler runs before the index is recorded, and its changes to the flow state are visible to
// the bindings that come after it.
void GameInput::Trigger(int action) {
    actions_.InvokeAction(action);
    triggered_.push_back(action);
}

// Both are polled every time, so that the key state's edges stay true for
// each of them.
bool GameInput::Pressed(KeyCode key, KeyCode padKey) {
    const bool onKeys = keys_.IsKeyPressed(key);
    const bool onPad = keys_.IsKeyPressed(padKey);
    NoteDevice(onKeys, onPad);
    return onKeys || onPad;
}

bool GameInput::Held(KeyCode key, KeyCode padKey) {
    const bool onKeys = keys_.IsKeyHeld(key);
    const bool onPad = keys_.IsKeyHeld(padKey);
    NoteDevice(onKeys, onPad);
    return onKeys || onPad;
}

// The keyboard wins when both devices act in one poll. When neither does, the last device stands,
// so prompts don't flip back while the player is idle.
void GameInput::NoteDevice(bool onKeys, bool onPad) {
    if (onKeys) {
        padLast_ = false;
    } else if (onPad) {
        padLast_ = true;
    }
}

// The public keyBindings is read at each poll, so a changed binding counts from the next poll on.
KeyCode GameInput::KeyOf(PlayerAction action) const {
    return keyBindings.KeyOf(action);
}

// The pad follows the action, not the key: its controls are bound to the
// shipped keys, so it presses the shipped key's twin whatever key the
// player has moved the action to.
KeyCode GameInput::PadKeyOf(PlayerAction action) {
    return Key::PadOf(DefaultKeyBindings().KeyOf(action));
}

// Polls without triggering, for bindings that have a further condition of their own, as the
// staircase does.
bool GameInput::ActionPressed(PlayerAction action) {
    return Pressed(KeyOf(action), PadKeyOf(action));
}

// The pad twin is that of the fixed key itself. With the default pad bindings button A stands for
// both Enter and Space, so it confirms in menus and also skips cutscenes.
void GameInput::OnPress(KeyCode key, int action) {
    if (Pressed(key, Key::PadOf(key))) {
        Trigger(action);
    }
}

void GameInput::OnAction(PlayerAction playerAction, int action) {
    if (ActionPressed(playerAction)) {
        Trigger(action);
    }
}

// Unlike a press, a held key triggers its action every frame. The result lets MovementBindings
// remember which directions were down.
bool GameInput::OnHold(PlayerAction playerAction, int action) {
    const bool held = Held(KeyOf(playerAction), PadKeyOf(playerAction));
    if (held) {
        Trigger(action);
    }
    return held;
}

// A second call before a key is chosen replaces the waiting action. Clearing captureArmed_ makes
// the next CaptureKey spend one frame noting held keys before it accepts any.
void GameInput::AwaitKeyFor(PlayerAction action) {
    awaiting_ = action;
    captureArmed_ = false;
}

// The first frame only takes note of what is held already: a key last
// polled while down would otherwise never show a press.
void GameInput::CaptureKey() {
    if (!captureArmed_) {
        // The results are dropped on purpose: the polls themselves are what counts. The list must
        // cover each key that the armed branch below tests.
        keys_.IsKeyHeld(Key::Escape);
        keys_.IsKeyHeld(Key::PadOf(Key::Back));
        for (const KeyCode key : BindableKeys()) {
            keys_.IsKeyHeld(key);
        }
        captureArmed_ = true;
        return;
    }
    // Escape is polled into a local first, because the short-circuit of || would skip its poll in
    // a frame where the pad's back button is pressed.
    const bool escape = keys_.IsKeyPressed(Key::Escape);
    if (keys_.IsKeyPressed(Key::PadOf(Key::Back)) || escape) {
        // The wait ends before the handler runs, so the handler already finds AwaitingKey() false.
        // A cancel leaves keyBindings as they were.
        awaiting_.reset();
        Trigger(ControlsSettingsCancelKey);
        return;
    }
    // When several keys go down in one frame, the first in the order of BindableKeys wins and the
    // rest are not polled. The key is bound before the handler runs, so the handler can show the
    // new binding.
    for (const KeyCode key : BindableKeys()) {
        if (keys_.IsKeyPressed(key)) {
            BindKey(keyBindings, *awaiting_, key);
            awaiting_.reset();
            // These polls bypass Pressed and so NoteDevice, which is why the device is set by
            // hand.
            padLast_ = false;
            Trigger(ControlsSettingsKeyChosen);
            return;
        }
    }
}

// The group is chosen once, so a handler that opens or closes an overlay doesn't change which keys
// are polled in this frame. A name that matches no branch gets the main menu's own bindings, where
// Escape exits.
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
    } else if (overlay == "CONTROLSETTINGS") {
        ControlsPageBindings();
    } else if (overlay == "OPTIONSETTINGS") {
        OnPress(Key::Enter, OptionsSettingsEnterSelection);
        OnPress(Key::Left, OptionsSettingsToggleLeft);
        OnPress(Key::Right, OptionsSettingsToggleRight);
        OnPress(Key::Down, OptionsSettingsToggleDown);
        OnPress(Key::Up, OptionsSettingsToggleUp);
        BackBinding(OptionsSettingsEscape);
    } else if (overlay == "QUITBOXBLUE" || overlay == "NEWGAMEBOX") {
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

void GameInput::ControlsPageBindings() {
    // The page's own keys are left out while waiting, so that an arrow or Enter can be taken as
    // the new key without also moving or activating the selection. If a handler below calls
    // AwaitKeyFor, the capture starts with the next update.
    if (awaiting_) {
        CaptureKey();
        return;
    }
    OnPress(Key::Enter, ControlsSettingsEnterSelection);
    OnPress(Key::Left, ControlsSettingsToggleLeft);
    OnPress(Key::Right, ControlsSettingsToggleRight);
    OnPress(Key::Down, ControlsSettingsToggleDown);
    OnPress(Key::Up, ControlsSettingsToggleUp);
    BackBinding(ControlsSettingsEscape);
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
    // While the box is open its keys replace the screen's, so Enter can't reach both, and Escape
    // does not trigger VictoryExit.
    if (overlay == "QUITBOXBLUE2") {
        QuitBoxBindings();
        return;
    }
    OnPress(Key::Enter, VictoryEnterSelection);
    OnPress(Key::Down, VictoryToggleDown);
    OnPress(Key::Up, VictoryToggleUp);
    OnPress(Key::Escape, VictoryExit);
}

// An open dialogue shuts out the pause menu as well as movement. Interact is polled last and in
// every state; during free movement StaircaseBinding has polled it already.
void GameInput::ForestLevelBindings(GameFlowState& flow) {
    if (!flow.DialogueOpen) {
        if (flow.PauseMenuOpen) {
            PauseMenuBindings();
        } else {
            MovementBindings();
            OnAction(PlayerAction::Dash, PlayerDash);
            StaircaseBinding(flow);
            OpenPauseBindings();
        }
    }
    if (AnyTutorialPrompt(flow)) {
        // Comes after MovementBindings so that it undoes the directions just triggered; placed
        // earlier, held keys would set them again.
        Trigger(PlayerResetMovement);
    }
    OnAction(PlayerAction::Interact, DialogueForestSelection);
}

void GameInput::DungeonLevelBindings(GameFlowState& flow) {
    if (flow.DialogueOpen) {
        // Movement isn't polled during a dialogue, so nothing else here would clear the directions
        // left from the frame before it opened.
        Trigger(PlayerResetMovement);
    } else if (flow.PauseMenuOpen) {
        PauseMenuBindings();
    } else {
        // The freeze also blocks the pause menu: of the level's keys, only Interact is still
        // polled.
        if (!flow.TutorialFreeze) {
            MovementBindings();
            OnAction(PlayerAction::Dash, PlayerDash);
            OnAction(PlayerAction::Adrenaline, PlayerActivateAdrenaline);
            OnAction(PlayerAction::Attack, PlayerAttack);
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
    // Polled during a dialogue, a pause and a freeze alike, and after StaircaseBinding, which has
    // to see the key first.
    OnAction(PlayerAction::Interact, DialogueDungeonSelection);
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
        // An index without bindings triggers nothing and is not an error.
        default:
            break;
    }
}

void GameInput::GameplayBindings(GameFlowState& flow) {
    // The flag is read once per pass. A Pause press that opens the menu at the end of the other
    // branch therefore can't also close it in the same frame.
    if (flow.PauseMenuOpen) {
        PauseMenuBindings();
    } else {
        MovementBindings();
        OnAction(PlayerAction::Attack, PlayerAttack);
        OnAction(PlayerAction::Dash, PlayerDash);
        StaircaseBinding(flow);
        OnAction(PlayerAction::Adrenaline, PlayerActivateAdrenaline);
        SkillBindings();
        OpenPauseBindings();
    }
    // The cheats work in the pause menu too.
    OnPress(Key::G, PlayerActivateGodMode);
    OnPress(Key::N, PlayerActivateShortcut);
}

void GameInput::MovementBindings() {
    // Holding up and right triggers reset, up, right in every frame, so a released key drops out
    // at the next rebuild. The flags tested are those of the previous poll: after all four were
    // held, the first poll with one released still skips the reset, and the one after it clears
    // that direction.
    if (!(movingUp_ && movingDown_ && movingLeft_ && movingRight_)) {
        Trigger(PlayerResetMovement);
    }
    movingUp_ = OnHold(PlayerAction::MoveUp, PlayerMoveUp);
    movingDown_ = OnHold(PlayerAction::MoveDown, PlayerMoveDown);
    movingLeft_ = OnHold(PlayerAction::MoveLeft, PlayerMoveLeft);
    movingRight_ = OnHold(PlayerAction::MoveRight, PlayerMoveRight);
}

void GameInput::SkillBindings() {
    OnAction(PlayerAction::IceShield, PlayerActivateIceShield);
    OnAction(PlayerAction::FireTornado, PlayerActivateFireTornado);
    OnAction(PlayerAction::PickUp, PlayerCollectItem);
}

// ActionPressed has to stay left of &&, since the short-circuit would otherwise skip the poll
// while StaircaseReady is false.
void GameInput::StaircaseBinding(const GameFlowState& flow) {
    // The key is polled even when there is no staircase, so that one press
    // never also turns a dialogue page.
    if (ActionPressed(PlayerAction::Interact) && flow.StaircaseReady) {
        Trigger(StaircaseLevelTransition);
    }
}

// Both keys are polled without looking at the flag again, so pressing them in the same frame
// triggers the open action twice.
void GameInput::OpenPauseBindings() {
    OnAction(PlayerAction::Pause, PauseMenuOpenMenu);
    OnPress(Key::Escape, PauseMenuOpenMenu);
}

void GameInput::PauseMenuBindings() {
    OnPress(Key::Up, PauseMenuToggleUp);
    OnPress(Key::Down, PauseMenuToggleDown);
    OnPress(Key::Left, PauseMenuToggleLeft);
    OnPress(Key::Right, PauseMenuToggleRight);
    OnAction(PlayerAction::Pause, PauseMenuCloseMenu);
    OnPress(Key::Enter, PauseMenuEnterSelection);
    BackBinding(PauseMenuEscape);
}

// Where Escape steps back, the pad's back button does too. Escape on the main
// menu and the victory screen quits, which the pad leaves to the quit box.
void GameInput::BackBinding(int action) {
    // The default pad bindings tie no control to Escape, so the pad gets here through the second
    // line: button B stands for Back.
    OnPress(Key::Escape, action);
    OnPress(Key::Back, action);
}

// Shared by the boxes of the main menu, the defeat screen and the victory screen. It has no back
// key, so the box is answered through its selection.
void GameInput::QuitBoxBindings() {
    OnPress(Key::Enter, QuitEnterSelection);
    OnPress(Key::Left, QuitToggleLeft);
    OnPress(Key::Right, QuitToggleRight);
}

}  // namespace kelvane
