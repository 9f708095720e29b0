#pragma once

namespace kelvane {

// Handlers of the player's own actions. Each acts on the scene's player and
// does nothing when there is no live player with the record it needs.

void MovePlayerUp();
void MovePlayerLeft();
void MovePlayerDown();
void MovePlayerRight();
void ResetPlayerMovement();
// Starts a dash unless one is running or a skill is being cast.
void StartPlayerDash();
void ActivatePlayerAdrenaline();
void StartPlayerAttack();
void ActivatePlayerIceShield();
void ShootPlayerFireTornado();
void CollectItem();
void SwitchGodMode();
// The teleport cheat: puts the player near the level's end and makes every
// enemy blow itself up.
void TakeShortcut();
// Leaves the level by the staircase the player stands on.
void TakeStaircase();

}  // namespace kelvane
