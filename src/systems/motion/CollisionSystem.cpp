#include "systems/motion/CollisionSystem.h"

#include "ecs/ComponentLookup.h"
#include "ecs/components/ColliderComponent.h"
#include "ecs/components/EnemyCombatComponent.h"
#include "ecs/components/PlayerCombatComponent.h"
#include "ecs/components/RigidBodyComponent.h"
#include "ecs/components/TransformComponent.h"
#include "events/EventBus.h"
#include "systems/motion/CollisionResponse.h"
#include "world/BoundingBoxOps.h"
#include "world/World.h"

namespace kelvane {
namespace {

// A suicide enemy waits this long between two contact hits.
constexpr float kContactCooldown = 10.0f;

bool IsOneOf(int type, std::initializer_list<int> types) {
    for (const int candidate : types) {
        if (type == candidate) {
            return true;
        }
    }
    return false;
}

// Static bodies (walls, the level's tiles) are inserted by the grid map once;
// these are inserted every step. Interactables stay in the partition once
// inserted, like objects and trigger boxes, so that pick-ups placed in a
// scene can be collected in levels with a map.
bool JoinsPartitionEachStep(int type) {
    return IsOneOf(type, {EntityType::Player, EntityType::Enemy, EntityType::Tornado,
                          EntityType::EnemyProjectile, EntityType::Object, EntityType::TriggerBox,
                          EntityType::Interactable});
}

// These move every step, so they leave the partition at the end of it.
bool LeavesPartitionEachStep(int type) {
    return IsOneOf(type, {EntityType::Player, EntityType::Enemy, EntityType::Tornado,
                          EntityType::EnemyProjectile});
}

ColliderComponent& ColliderOf(World& world, Entity entity) {
    return world.ecs.GetComponent<ColliderComponent>(entity);
}

bool CollidersOverlap(World& world, Entity a, Entity b) {
    return BoxesOverlap(ColliderOf(world, a).Box, ColliderOf(world, b).Box);
}

MovingBody MovingBodyOf(World& world, Entity entity) {
    EcsCore& ecs = world.ecs;
    const auto* rigidBody = FindComponent<RigidBodyComponent>(world.ecs, entity);
    return {ecs.GetComponent<TransformComponent>(entity),
            ecs.GetComponent<ColliderComponent>(entity),
            rigidBody != nullptr ? rigidBody->Velocity : glm::vec2{0.0f, 0.0f}};
}

void RecordTriggerContact(World& world, Entity visitor, Entity trigger) {
    ColliderComponent& triggerCollider = ColliderOf(world, trigger);
    if (triggerCollider.IsTrigger && CollidersOverlap(world, visitor, trigger)) {
        triggerCollider.Contacts.emplace(EntityTypeOf(world.ecs, visitor), visitor);
    }
}

const AttackSequence* CurrentSequence(const PlayerCombatComponent& combat) {
    if (combat.CurrentPhase < 0 ||
        combat.CurrentPhase >= static_cast<int>(combat.Sequences.size())) {
        return nullptr;
    }
    return &combat.Sequences[combat.CurrentPhase];
}

// The attack tests pick the rotated test by the attack's own rotation or the
// target's transform rotation, not by the target's collider.
bool AttackBoxHits(World& world, const BoundingBox& attackBox, float attackRotation,
                   Entity target) {
    const BoundingBox& targetBox = ColliderOf(world, target).Box;
    const float targetRotation = world.ecs.GetComponent<TransformComponent>(target).Rotation;
    if (CountsAsRotated(attackRotation) || CountsAsRotated(targetRotation)) {
        return OverlapRotated(attackBox, targetBox).overlap;
    }
    return OverlapAxisAligned(attackBox, targetBox);
}

bool Contains(const std::vector<Entity>& list, Entity entity) {
    return std::find(list.begin(), list.end(), entity) != list.end();
}

}  // namespace

class CollisionSystem::Borrowed {
public:
    explicit Borrowed(CollisionSystem& system) : system_(system) {
        if (system_.buffersInUse_ == system_.buffers_.size()) {
            system_.buffers_.push_back(std::make_unique<std::vector<Entity>>());
        }
        list_ = system_.buffers_[system_.buffersInUse_++].get();
    }
    ~Borrowed() { --system_.buffersInUse_; }
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;

    std::vector<Entity>& operator*() { return *list_; }

private:
    CollisionSystem& system_;
    std::vector<Entity>* list_ = nullptr;
};

template <typename Event>
void CollisionSystem::Raise(Event event) {
    factsHold_ = false;
    Publish(event);
}

void CollisionSystem::NoteFacts(Entity entity) {
    const ColliderComponent& collider = ColliderOf(world_, entity);
    const auto* record = FindComponent<EntityComponent>(world_.ecs, entity);
    const int type = record != nullptr ? record->Type : EntityType::None;
    const bool typed = record != nullptr;
    facts_[entity] = {
        .step = step_,
        .type = type,
        .typed = typed,
        .trigger = collider.IsTrigger,
        .rotated = CountsAsRotated(collider.Box),
        .wall = typed && (type == EntityType::Wall || type == EntityType::BreakableWall),
        .enemyNotes = typed && (collider.IsTrigger || type == EntityType::Player),
        .min = collider.Box.Min_Position,
        .max = collider.Box.Max_Position,
    };
}

inline bool CollisionSystem::IsCandidate(Entity entity) const {
    if (factsHold_) {
        return entity < MAX_ENTITIES && facts_[entity].step == step_ && facts_[entity].typed;
    }
    return entities.Contains(entity) && world_.ecs.HasComponent<EntityComponent>(entity);
}

inline int CollisionSystem::TypeOf(Entity entity) const {
    return factsHold_ ? facts_[entity].type : EntityTypeOf(world_.ecs, entity);
}

inline bool CollisionSystem::MayBeTrigger(Entity entity) const {
    return !factsHold_ || facts_[entity].trigger;
}

// A wall or breakable wall that Resolve could move the box out of. With the
// facts holding this is one read of the wall's facts and, for two unrotated
// boxes, the same test Resolve starts with, on the wall's box as placed:
// walls do not move within a step.
inline bool CollisionSystem::IsWallInReach(const BoundingBox& box, bool rotated,
                                           Entity other) const {
    if (!factsHold_) {
        const int type = IsCandidate(other) ? EntityTypeOf(world_.ecs, other) : EntityType::None;
        return type == EntityType::Wall || type == EntityType::BreakableWall;
    }
    if (other >= MAX_ENTITIES) {
        return false;
    }
    // Most candidates fail one test or another at random, so every test is
    // made and joined without branching.
    const BodyFacts& facts = facts_[other];
    const bool overlap = (box.Min_Position.x < facts.max.x) & (box.Min_Position.y < facts.max.y) &
                         (facts.min.x < box.Max_Position.x) & (facts.min.y < box.Max_Position.y);
    return (facts.step == step_) & facts.wall & (rotated | facts.rotated | overlap);
}

// Whether the enemy's tests could do anything with the body: record it as a
// trigger's visitor or touch it as the player.
inline bool CollisionSystem::MayConcernEnemy(Entity other) const {
    if (!factsHold_) {
        return true;
    }
    if (other >= MAX_ENTITIES) {
        return false;
    }
    const BodyFacts& facts = facts_[other];
    return (facts.step == step_) & facts.enemyNotes;
}

void CollisionSystem::Update() {
    PlaceColliders();
    TestBodies();
    ReleaseMovingBodies();
}

void CollisionSystem::PlaceColliders() {
    CollisionPartition& partition = world_.collisionPartition;
    factsHold_ = false;
    facts_.resize(MAX_ENTITIES);
    // Facts of an earlier step must not pass for this one's.
    if (++step_ == 0) {
        std::fill(facts_.begin(), facts_.end(), BodyFacts{});
        step_ = 1;
    }
    allBodies_.assign(entities.begin(), entities.end());
    for (const Entity entity : allBodies_) {
        const auto& transform = world_.ecs.GetComponent<TransformComponent>(entity);
        ColliderComponent& collider = world_.ecs.GetComponent<ColliderComponent>(entity);
        if (!collider.Box.BoundingBoxSetup) {
            SetUpSquare(collider.Box, transform.Position);
        }
        collider.PreviousBox = collider.Box;
        collider.Box.Pivot = transform.Position + collider.TransformOffset;
        PlaceBox(collider.Box);
        RotateBox(collider.Box);
        if (collider.IsTrigger) {
            collider.Contacts.clear();
        }
        NoteFacts(entity);
        if (partition.IsEnabled() && JoinsPartitionEachStep(facts_[entity].type)) {
            // The partition tests the transform's rotation, the box query the
            // box's: only when they agree do both find the same leaves.
            facts_[entity].leavesMatchBox =
                partition.Insert(entity) &&
                CountsAsRotated(transform.Rotation) == facts_[entity].rotated;
        }
    }
    factsHold_ = true;
}

// Damage events run their handlers at once, and those may destroy bodies, so
// every id is checked again before it is used.
void CollisionSystem::TestBodies() {
    for (const Entity entity : allBodies_) {
        if (!IsCandidate(entity)) {
            continue;
        }
        switch (TypeOf(entity)) {
            case EntityType::Player:
                TestPlayer(entity);
                KeepOutOfWalls(entity, nullptr);
                break;
            case EntityType::Enemy:
                TestEnemyAndKeepOutOfWalls(entity);
                break;
            case EntityType::Arrow:
            case EntityType::ExplosiveArrow:
                TestProjectile(entity, false);
                break;
            case EntityType::Tornado:
                TestProjectile(entity, true);
                break;
            case EntityType::EnemyProjectile:
                TestEnemyProjectile(entity);
                break;
            default:
                break;
        }
    }
}

void CollisionSystem::TestPlayer(Entity player) {
    const float dt = world_.clock.fixedDeltaTime;
    Borrowed found(*this);
    for (const Entity other : CandidatesOf(player, *found)) {
        if (other == player || !IsCandidate(other)) {
            continue;
        }
        if (MayBeTrigger(other)) {
            RecordTriggerContact(world_, player, other);
        }
        if (TypeOf(other) == EntityType::Object) {
            MovingBody body = MovingBodyOf(world_, player);
            Resolve(body, ColliderOf(world_, other), dt);
        }
    }
}

// An enemy that joined the partition this step and has not moved since lies
// in exactly the leaves its box covers, so while no handler has run the
// leaf neighbours found for its own tests are also the walls' candidates.
void CollisionSystem::TestEnemyAndKeepOutOfWalls(Entity enemy) {
    Borrowed found(*this);
    const std::vector<Entity>& candidates = CandidatesOf(enemy, *found);
    TestEnemy(enemy, candidates);
    if (!IsCandidate(enemy)) {
        return;
    }
    const bool sameCandidates =
        factsHold_ && (!world_.collisionPartition.IsEnabled() || facts_[enemy].leavesMatchBox);
    KeepOutOfWalls(enemy, sameCandidates ? &candidates : nullptr);
}

void CollisionSystem::TestEnemy(Entity enemy, const std::vector<Entity>& candidates) {
    for (const Entity other : candidates) {
        if (!MayConcernEnemy(other) || other == enemy || !IsCandidate(other)) {
            continue;
        }
        if (MayBeTrigger(other)) {
            RecordTriggerContact(world_, enemy, other);
        }
        if (TypeOf(other) != EntityType::Player || !CollidersOverlap(world_, enemy, other)) {
            continue;
        }
        auto* combat = FindComponent<EnemyCombatComponent>(world_.ecs, enemy);
        if (combat != nullptr && combat->EnemyType == EnemyKind::Other &&
            combat->ContactTimer == 0.0f) {
            combat->ContactTimer = kContactCooldown;
            Raise(EnemyDamageEvent{enemy, other});
        }
        return;
    }
}

// Player arrows are not in the partition: in a level with a map they look up
// what lies under their own box instead. One hit per step.
void CollisionSystem::TestProjectile(Entity projectile, bool inPartition) {
    Borrowed found(*this);
    const std::vector<Entity>& candidates =
        inPartition ? CandidatesOf(projectile, *found)
                    : CandidatesIn(ColliderOf(world_, projectile).Box, *found);
    for (const Entity other : candidates) {
        if (other == projectile || !IsCandidate(other)) {
            continue;
        }
        const int type = TypeOf(other);
        if (IsOneOf(type, {EntityType::Enemy, EntityType::Wall, EntityType::BreakableWall}) &&
            CollidersOverlap(world_, projectile, other)) {
            Raise(DamageEvent{projectile, other});
            return;
        }
    }
}

void CollisionSystem::TestEnemyProjectile(Entity projectile) {
    if (EntityStateOf(world_.ecs, projectile) == EntityState::Death) {
        return;
    }
    Borrowed found(*this);
    for (const Entity other : CandidatesOf(projectile, *found)) {
        if (other == projectile || !IsCandidate(other)) {
            continue;
        }
        const int type = TypeOf(other);
        if (IsOneOf(type, {EntityType::Player, EntityType::Wall, EntityType::BreakableWall}) &&
            CollidersOverlap(world_, projectile, other)) {
            Raise(EnemyDamageEvent{projectile, other});
            return;
        }
    }
}

// Walls in list order, each tested from where the previous one left the body.
void CollisionSystem::KeepOutOfWalls(Entity entity, const std::vector<Entity>* underBox) {
    const float dt = world_.clock.fixedDeltaTime;
    MovingBody body = MovingBodyOf(world_, entity);
    // Resolving moves the box but never turns it.
    const bool rotated = CountsAsRotated(body.collider.Box);
    Borrowed found(*this);
    const std::vector<Entity>& candidates =
        underBox != nullptr ? *underBox : CandidatesIn(body.collider.Box, *found);
    // Resolving publishes nothing, so the facts hold or not for the whole walk.
    for (const Entity other : candidates) {
        if (other != entity && IsWallInReach(body.collider.Box, rotated, other)) {
            Resolve(body, ColliderOf(world_, other), dt);
        }
    }
}

void CollisionSystem::ReleaseMovingBodies() {
    if (world_.collisionPartition.IsEnabled()) {
        for (const Entity entity : entities) {
            if (LeavesPartitionEachStep(TypeOf(entity))) {
                world_.collisionPartition.Remove(entity);
            }
        }
    }
    const Entity player = world_.ecs.GetPlayer();
    Raise(RemoveArrowEvent{player});
    Raise(BreakWallEvent{player});
}

const std::vector<Entity>& CollisionSystem::CandidatesOf(Entity entity,
                                                         std::vector<Entity>& found) {
    CollisionPartition& partition = world_.collisionPartition;
    if (!partition.IsEnabled()) {
        return allBodies_;
    }
    partition.QueryInto(entity, found);
    return found;
}

const std::vector<Entity>& CollisionSystem::CandidatesIn(const BoundingBox& box,
                                                         std::vector<Entity>& found) {
    CollisionPartition& partition = world_.collisionPartition;
    if (!partition.IsEnabled()) {
        return allBodies_;
    }
    partition.QueryInto(box, found);
    return found;
}

bool CollisionSystem::OnAttackBoxCollision(AttackBoxCollisionEvent event) {
    const Entity player = event.entity;
    const std::vector<Entity> bodies(entities.begin(), entities.end());
    for (const Entity enemy : bodies) {
        const auto* combat = FindComponent<PlayerCombatComponent>(world_.ecs, player);
        if (combat == nullptr) {
            return false;
        }
        const AttackSequence* phase = CurrentSequence(*combat);
        if (phase == nullptr || !IsCandidate(enemy) ||
            EntityTypeOf(world_.ecs, enemy) != EntityType::Enemy ||
            !AttackBoxHits(world_, combat->AttackBox, phase->SwordRotation, enemy)) {
            continue;
        }
        // The third phase hits an enemy in the box again every step.
        if (combat->CurrentPhase != 2 && Contains(phase->EnemiesHit, enemy)) {
            continue;
        }
        Raise(DamageEvent{player, enemy});
    }
    return false;
}

bool CollisionSystem::OnEnemyAttackBoxCollision(EnemyAttackBoxCollisionEvent event) {
    const Entity enemy = event.entity;
    const std::vector<Entity> bodies(entities.begin(), entities.end());
    for (const Entity target : bodies) {
        const auto* combat = FindComponent<EnemyCombatComponent>(world_.ecs, enemy);
        if (combat == nullptr) {
            return false;
        }
        if (IsCandidate(target) && EntityTypeOf(world_.ecs, target) == EntityType::Player &&
            AttackBoxHits(world_, combat->AttackBox, combat->AttackBox.BBRotation, target)) {
            Raise(EnemyDamageEvent{enemy, target});
        }
    }
    return false;
}

bool CollisionSystem::OnCollideInteractable(CollideInteractableEvent event) {
    const Entity player = event.entity;
    if (!IsCandidate(player)) {
        return false;
    }
    CollisionPartition& partition = world_.collisionPartition;
    partition.Insert(player);
    const std::vector<Entity> candidates =
        partition.IsEnabled() ? partition.Query(player)
                              : std::vector<Entity>(entities.begin(), entities.end());
    for (const Entity item : candidates) {
        // A pick-up handler may destroy the item, or the player.
        if (item == player || !IsCandidate(item) || !IsCandidate(player) ||
            EntityTypeOf(world_.ecs, item) != EntityType::Interactable ||
            !CollidersOverlap(world_, player, item)) {
            continue;
        }
        Raise(PickupItemEvent{player, item});
    }
    partition.Remove(player);
    return false;
}

bool CollisionSystem::OnCollideBreakableWall(CollideBreakableWallEvent event) {
    auto* combat = FindComponent<PlayerCombatComponent>(world_.ecs, event.entity);
    if (combat == nullptr) {
        return false;
    }
    CollisionPartition& partition = world_.collisionPartition;
    const std::vector<Entity> candidates =
        partition.IsEnabled() ? partition.Query(combat->AttackBox)
                              : std::vector<Entity>(entities.begin(), entities.end());
    for (const Entity wall : candidates) {
        if (IsCandidate(wall) && EntityTypeOf(world_.ecs, wall) == EntityType::BreakableWall &&
            EntityStateOf(world_.ecs, wall) != EntityState::Death &&
            BoxesOverlap(ColliderOf(world_, wall).Box, combat->AttackBox)) {
            combat->TouchedBreakableWalls.push_back(wall);
        }
    }
    return false;
}

}  // namespace kelvane
