#pragma once

namespace kelvane {

struct ActionContext;

// The main menu, defeat and victory scenes show their entries one at a time
// by moving the whole scene (all but its camera) under a fixed frame.

void MainMenuDown(ActionContext& context);
void MainMenuUp(ActionContext& context);
void EnterMainMenuSelection(ActionContext& context);

void DefeatDown(ActionContext& context);
void DefeatUp(ActionContext& context);
void EnterDefeatSelection(ActionContext& context);

void VictoryDown(ActionContext& context);
void VictoryUp(ActionContext& context);
void EnterVictorySelection(ActionContext& context);

}  // namespace kelvane
