#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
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
    void TestEnemyAndKeepOutOfWalls(Entity enemy);
    void TestEnemy(Entity enemy, const std::vector<Entity>& candidates);
    void TestProjectile(Entity projectile, bool inPartition);
    void TestEnemyProjectile(Entity projectile);
    // `underBox`, when given, are the candidates under the body's box.
    void KeepOutOfWalls(Entity body, const std::vector<Entity>* underBox);

    // The bodies that may touch the entity (or lie under the box): from the
    // partition, through `found`, when it is enabled, otherwise every body of
    // the step.
    const std::vector<Entity>& CandidatesOf(Entity entity, std::vector<Entity>& found);
    const std::vector<Entity>& CandidatesIn(const BoundingBox& box, std::vector<Entity>& found);
    // Whether an id taken from a list is still a body with a type.
    bool IsCandidate(Entity entity) const;

    // What the step placed, read without touching each body's records again.
    // Only this system's own code runs between placing and testing until an
    // event goes out; its handlers may change anything, so publishing drops
    // the facts for the rest of the step.
    // `step` tells the bodies placed this step (members of the system then)
    // from ids left over in partition lists; `typed`, those with a type.
    struct BodyFacts {
        std::uint32_t step = 0;
        int type = 0;
        bool typed = false;
        bool trigger = false;
        bool rotated = false;
        // Joined the partition this step, in the leaves a query with its box finds.
        bool leavesMatchBox = false;
        // A wall or breakable wall; a trigger or the player, which an enemy's
        // tests take note of.
        bool wall = false;
        bool enemyNotes = false;
        glm::vec2 min{0.0f, 0.0f};
        glm::vec2 max{0.0f, 0.0f};
    };
    void NoteFacts(Entity entity);
    int TypeOf(Entity entity) const;
    // False only when the facts say for sure that the pair cannot interact.
    bool MayBeTrigger(Entity entity) const;
    bool MayConcernEnemy(Entity other) const;
    bool IsWallInReach(const BoundingBox& box, bool rotated, Entity other) const;
    template <typename Event>
    void Raise(Event event);

    // Candidate lists, one per nesting level: a handler run from inside a
    // walk may start another walk.
    class Borrowed;
    std::vector<std::unique_ptr<std::vector<Entity>>> buffers_;
    std::size_t buffersInUse_ = 0;

    // Every body at the start of the step, for levels without a partition.
    std::vector<Entity> allBodies_;
    std::vector<BodyFacts> facts_;
    std::uint32_t step_ = 0;
    bool factsHold_ = false;
};

}  // namespace kelvane
