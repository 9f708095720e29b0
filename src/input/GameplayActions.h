#pragma once

namespace kelvane {

struct ActionContext;

// Handlers of the player's own actions. Each acts on the scene's player and
// does nothing when there is no live player with the record it needs.

void MovePlayerUp(ActionContext& context);
void MovePlayerLeft(ActionContext& context);
void MovePlayerDown(ActionContext& context);
void MovePlayerRight(ActionContext& context);
void ResetPlayerMovement(ActionContext& context);
// Starts a dash unless one is running or a skill is being cast.
void StartPlayerDash(ActionContext& context);
void ActivatePlayerAdrenaline(ActionContext& context);
void StartPlayerAttack(ActionContext& context);
void ActivatePlayerIceShield(ActionContext& context);
void ShootPlayerFireTornado(ActionContext& context);
void CollectItem(ActionContext& context);
void SwitchGodMode(ActionContext& context);
// The teleport cheat: puts the player near the level's end and makes every
// enemy blow itself up.
void TakeShortcut(ActionContext& context);
// Leaves the level by the staircase the player stands on.
void TakeStaircase(ActionContext& context);

}  // namespace kelvane
