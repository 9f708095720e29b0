/*
 * Rewrites the how-to-play lines with the names of the player's current controls. Init moves the
 * script to its running stage; each Update then asks the input for the names and hands the
 * finished sentences to SetOverlayText, which finds each line by entity name. No name is cached,
 * so a rebound key or a switch to the pad shows at the next update.
 */
#include "scripts/HowToPlayKeys.h"

#include "ecs/components/Enums.h"
#include "input/ControlNames.h"
#include "scripts/PageText.h"

namespace kelvane {

void HowToPlayKeys::Init(Entity entity) {
    SetStage(entity, ScriptStage::Running);
}

void HowToPlayKeys::Update(Entity) {
    // Without game input the lines keep the text they already have.
    if (context_.input == nullptr) {
        return;
    }
    const GameInput& input = *context_.input;
    World& world = TheWorld();
    const auto name = [&](PlayerAction action) { return SpelledControlName(input, action); };
    SetOverlayText(world, "ArrowsMove", MovementControlsName(input) + " MOVE");
    SetOverlayText(world, "LeftShiftDashes", name(PlayerAction::Dash) + " DASHES");
    SetOverlayText(world, "CAttacks", name(PlayerAction::Attack) + " ATTACKS");
    SetOverlayText(world, "QIceShieldWFireTornado",
                   name(PlayerAction::IceShield) + " ICE SHIELD, " +
                       name(PlayerAction::FireTornado) + " FIRE TORNADO");
    SetOverlayText(world, "LeftCtrlAdrenaline", name(PlayerAction::Adrenaline) + " ADRENALINE");
    SetOverlayText(world, "ZPicksUp", name(PlayerAction::PickUp) + " PICKS UP");
    // Pad input drops the "OR ESC" half; with the action spelled P, the keyboard line reads "P OR
    // ESC PAUSES".
    SetOverlayText(world, "POrEscPauses",
                   input.LastInputFromPad() ? name(PlayerAction::Pause) + " PAUSES"
                                            : name(PlayerAction::Pause) + " OR ESC PAUSES");
    SetOverlayText(world, "SpaceTalksAndTakesStairs",
                   name(PlayerAction::Interact) + " TALKS AND TAKES STAIRS");
    SetOverlayText(world, "EnterClosesThis",
                   input.LastInputFromPad() ? "A CLOSES THIS" : "ENTER CLOSES THIS");
}

}  // namespace kelvane
