#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "input/ActionRegistry.h"
#include "input/GamepadBindings.h"
#include "input/InputContext.h"
#include "input/KeyBindings.h"
#include "input/KeyState.h"

namespace kelvane {

// Once a frame, turns keys into actions. Which keys mean what depends on the
// scene's game-script index and, in menus, on the open overlay. Every
// triggered action's handler runs at once, in binding order.
class GameInput {
public:
    explicit GameInput(const ActionRegistry& actions);

    void SetKeySource(std::unique_ptr<IKeySource> source);

    void Update(const InputContext& context);

    // The indices of the actions triggered by the last update, in the order
    // their handlers ran: what a recording keeps.
    const std::vector<int>& TriggeredActions() const { return triggered_; }

    // The editor's switch that gives levels without their own bindings (and
    // the editor's scene while it plays) the gameplay bindings.
    bool gameplayControls = false;

    // The player's keys for the gameplay actions; the shipped ones in replays
    // and fixed-step runs.
    KeyBindings keyBindings = DefaultKeyBindings();
    // Which key each pad control presses, to name them in prompts.
    GamepadBindings padBindings = DefaultGamepadBindings();

    // Whether the last input that did something came from a gamepad, so
    // prompts name the pad's control rather than the key.
    bool LastInputFromPad() const { return padLast_; }

    // On the controls page: the next bindable key pressed is bound to the
    // action (ControlsSettingsKeyChosen), or Escape cancels
    // (ControlsSettingsCancelKey).
    void AwaitKeyFor(PlayerAction action);
    bool AwaitingKey() const { return awaiting_.has_value(); }

private:
    void Trigger(int action);
    bool Pressed(KeyCode key, KeyCode padKey);
    bool Held(KeyCode key, KeyCode padKey);
    void NoteDevice(bool onKeys, bool onPad);
    KeyCode KeyOf(PlayerAction action) const;
    static KeyCode PadKeyOf(PlayerAction action);
    bool ActionPressed(PlayerAction action);
    // A fixed key (the menus'), with the pad control bound to it.
    void OnPress(KeyCode key, int action);
    // A player action's key, with the pad control of the action.
    void OnAction(PlayerAction playerAction, int action);
    bool OnHold(PlayerAction playerAction, int action);
    void BackBinding(int action);
    void ControlsPageBindings();
    void CaptureKey();

    void MenuBindings(const std::string& overlay);
    void DefeatBindings(const std::string& overlay);
    void VictoryBindings(const std::string& overlay);
    void ForestLevelBindings(GameFlowState& flow);
    void DungeonLevelBindings(GameFlowState& flow);
    void OtherSceneBindings(const InputContext& context);

    void GameplayBindings(GameFlowState& flow);
    void MovementBindings();
    void SkillBindings();
    void StaircaseBinding(const GameFlowState& flow);
    void OpenPauseBindings();
    void PauseMenuBindings();
    void QuitBoxBindings();

    const ActionRegistry& actions_;
    KeyState keys_;
    std::vector<int> triggered_;
    // Which arrows were held at the last movement poll. Movement is rebuilt
    // from the held arrows every frame unless all four are held.
    bool movingUp_ = false;
    bool movingDown_ = false;
    bool movingLeft_ = false;
    bool movingRight_ = false;
    bool padLast_ = false;
    std::optional<PlayerAction> awaiting_;
    bool captureArmed_ = false;
};

}  // namespace kelvane
