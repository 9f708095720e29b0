#pragma once

namespace kelvane {

struct ActionContext;

// The main menu's settings overlays: an audio page of five rows (tab, music,
// effects, a row that only clicks, back) and a graphics page of four (tab,
// full screen, a row that only clicks, back). The tab row switches between
// the two pages a quarter second after Left or Right.

void AudioSettingsLeft(ActionContext& context);
void AudioSettingsRight(ActionContext& context);
void EnterAudioSettingsSelection(ActionContext& context);
void AudioSettingsDown(ActionContext& context);
void AudioSettingsUp(ActionContext& context);

void GraphicsSettingsLeft(ActionContext& context);
void GraphicsSettingsRight(ActionContext& context);
void EnterGraphicsSettingsSelection(ActionContext& context);
void GraphicsSettingsDown(ActionContext& context);
void GraphicsSettingsUp(ActionContext& context);

// Enter on the how-to-play overlay closes it.
void CloseHowToPlayScreen(ActionContext& context);

}  // namespace kelvane
