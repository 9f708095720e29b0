#pragma once

#include <vector>

#include "events/Events.h"
#include "systems/WorldSystem.h"

namespace kelvane {

struct BoundingBox;

// Once per fixed step, right after physics: keeps players and enemies out of
// solids, records who stands in trigger boxes, and turns projectile and
// contact hits into damage events. Also answers the combat systems' attack
// box and reach tests.
class CollisionSystem : public WorldSystem {
public:
    using WorldSystem::WorldSystem;

    void Update() override;
    bool OnAttackBoxCollision(AttackBoxCollisionEvent event);
    bool OnEnemyAttackBoxCollision(EnemyAttackBoxCollisionEvent event);
    bool OnCollideInteractable(CollideInteractableEvent event);
    bool OnCollideBreakableWall(CollideBreakableWallEvent event);

private:
    void PlaceColliders();
    void TestBodies();
    void ReleaseMovingBodies();

    void TestPlayer(Entity player);
    void TestEnemy(Entity enemy);
    void TestProjectile(Entity projectile, bool inPartition);
    void TestEnemyProjectile(Entity projectile);
    void KeepOutOfWalls(Entity body);

    // The bodies that may touch the entity (or lie under the box): from the
    // partition, through `found`, when it is enabled, otherwise every body of
    // the step.
    const std::vector<Entity>& CandidatesOf(Entity entity, std::vector<Entity>& found);
    const std::vector<Entity>& CandidatesIn(const BoundingBox& box, std::vector<Entity>& found);
    // Whether an id taken from a list is still a body with a type.
    bool IsCandidate(Entity entity) const;

    // Every body at the start of the step, for levels without a partition.
    std::vector<Entity> allBodies_;
};

}  // namespace kelvane
