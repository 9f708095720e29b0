#pragma once

namespace kelvane {

struct ActionContext;
struct World;

// The main menu, defeat and victory scenes show their entries one at a time
// by moving the whole scene (all but its camera) under a fixed frame.

// Puts CONTINUE before START, in the frame, where there is progress to go on
// from; without it the main menu is as its scene file has it.
void OfferContinue(World& world);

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
