#pragma once

#include "ecs/System.h"
#include "events/Events.h"

namespace kelvane {

class CollisionSystem : public System {
public:
    void Update() override;
    bool OnAttackBoxCollision(AttackBoxCollisionEvent event);
    bool OnEnemyAttackBoxCollision(EnemyAttackBoxCollisionEvent event);
    bool OnCollideInteractable(CollideInteractableEvent event);
    bool OnCollideBreakableWall(CollideBreakableWallEvent event);
};

}  // namespace kelvane
