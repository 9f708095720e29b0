#pragma once

namespace kelvane {

struct ActionContext;

// The main menu's options page: the tab row, Assist, Screen shake, Enemy
// health bars and back. Enter, Left or Right turns an option on or off.
inline constexpr int kOptionsTabRow = 0;
inline constexpr int kOptionsAssistRow = 1;
inline constexpr int kOptionsShakeRow = 2;
inline constexpr int kOptionsHealthBarsRow = 3;
inline constexpr int kOptionsBackRow = 4;
inline constexpr int kOptionsRows = 5;

void EnterOptionsSelection(ActionContext& context);
void OptionsLeft(ActionContext& context);
void OptionsRight(ActionContext& context);
void OptionsDown(ActionContext& context);
void OptionsUp(ActionContext& context);
void EscapeOptions(ActionContext& context);

}  // namespace kelvane
