/*
 * Update has an empty body and the four event methods return false without reading their event, so
 * no call here changes any state.
 */
#include "systems/CollisionSystem.h"

namespace kelvane {

void CollisionSystem::Update() {}

bool CollisionSystem::OnAttackBoxCollision(AttackBoxCollisionEvent) {
    return false;
}

bool CollisionSystem::OnEnemyAttackBoxCollision(EnemyAttackBoxCollisionEvent) {
    return false;
}

bool CollisionSystem::OnCollideInteractable(CollideInteractableEvent) {
    return false;
}

bool CollisionSystem::OnCollideBreakableWall(CollideBreakableWallEvent) {
    return false;
}

}  // namespace kelvane
