#include <benchmark/benchmark.h>

#include <vector>

#include "BenchEngine.h"
#include "CombatArena.h"
#include "ecs/ComponentLookup.h"
#include "ecs/components/Components.h"
#include "events/EventBus.h"
#include "events/Events.h"
#include "systems/combat/CombatSystem.h"
#include "systems/enemies/AISystem.h"
#include "systems/enemies/EnemyCombatSystem.h"
#include "systems/enemies/EnemyProjectiles.h"
#include "systems/motion/CollisionSystem.h"
#include "systems/motion/PhysicsSystem.h"

namespace kelvane {
namespace {

// Steps a bout lasts before it is set up afresh, so that every timed step
// is one of enemies mid-cycle rather than of a battle that has played out.
constexpr int kStepsPerBout = 60;

template <typename T>
T& Get(EcsCore& ecs, Entity entity) {
    return ecs.GetComponent<T>(entity);
}

// The player in its sword's third phase, which god mode keeps alive.
void StartSwordFinisher(Entity player) {
    EcsCore& ecs = BenchEngine().world.ecs;
    auto& combat = ecs.GetComponent<PlayerCombatComponent>(player);
    combat.CurrentPhase = 1;
    combat.Sequences[1].PhaseActive = true;
    combat.PhaseTimer = combat.Sequences[1].SwordPhaseLifetime;
    Publish(SwitchPhaseEvent{player});
}

// Enemies of the three kinds on free cells, each at its own point of the
// wind-up, facing the player; every fifth enemy's shot already in flight.
void BuildBout(int enemies) {
    Engine& engine = BenchEngine();
    const CombatArena arena = BuildCombatArena(engine, false);
    EcsCore& ecs = engine.world.ecs;
    ecs.AddComponent(arena.player, RigidBodyComponent{});
    ColliderComponent body;
    body.Box.Size = 24.0f;
    ecs.AddComponent(arena.player, body);
    ecs.AddComponent(arena.player, MovementComponent{});
    PlayerCombatComponent player;
    player.Health = 100;
    player.Invulnerable = true;
    for (AttackSequence& sequence : player.Sequences) {
        sequence.SwordDamage = 10;
        sequence.SwordColliderScale = {64.0f, 72.0f};
    }
    player.Sequences[2].SwordPhaseLifetime = 0.9f;
    ecs.AddComponent(arena.player, player);
    Get<EntityComponent>(ecs, arena.player).CurrentState = EntityState::MoveRight;
    StartSwordFinisher(arena.player);

    const glm::vec2 target = CentreOfCell(arena.playerCell);
    for (int i = 0; i < enemies; ++i) {
        const glm::vec2 at = CentreOfCell(arena.freeCells[static_cast<std::size_t>(i)]);
        const Entity enemy = ecs.CreateEntity();
        const int state = at.x < target.x ? EntityState::AttackRight : EntityState::AttackLeft;
        EntityComponent identity{.Type = EntityType::Enemy};
        identity.CurrentState = state;
        ecs.AddComponent(enemy, identity);
        ecs.AddComponent(enemy, TransformComponent{.Position = at});
        ecs.AddComponent(enemy, RigidBodyComponent{});
        ColliderComponent collider;
        collider.Box.Size = 40.0f;
        ecs.AddComponent(enemy, collider);
        AIComponent everywhere;
        everywhere.Detection = 1.0e5f;
        ecs.AddComponent(enemy, everywhere);
        EnemyCombatComponent combat;
        combat.Health = 1000000;
        combat.EnemyType = i % 3;
        combat.Attacking = true;
        combat.DelayTimer = combat.DelayLifetime * static_cast<float>(i % 30) / 30.0f;
        combat.Shotpoint = at;
        ecs.AddComponent(enemy, combat);
        engine.world.gameEntities.push_back(enemy);
    }
    // Shots need their enemy listed first.
    int shots = 0;
    for (Entity enemy = 0; enemy < MAX_ENTITIES && shots < enemies / 5; ++enemy) {
        auto* combat =
            ecs.IsAlive(enemy) ? FindComponent<EnemyCombatComponent>(ecs, enemy) : nullptr;
        if (combat != nullptr && combat->EnemyType == EnemyKind::Ranged) {
            FireEnemyProjectile(engine.world, *combat);
            ++shots;
        }
    }
    ecs.GetSystem<CollisionSystem>()->Update();
}

// One fixed step as the frame runs it, and the AI that keeps the enemies
// attacking.
void BM_CombatStep(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    Engine& engine = BenchEngine();
    EcsCore& ecs = engine.world.ecs;
    const auto enemyCombat = ecs.GetSystem<EnemyCombatSystem>();
    const auto combat = ecs.GetSystem<CombatSystem>();
    const auto physics = ecs.GetSystem<PhysicsSystem>();
    const auto collision = ecs.GetSystem<CollisionSystem>();
    const auto ai = ecs.GetSystem<AISystem>();
    int step = 0;
    for (auto _ : state) {
        if (step++ % kStepsPerBout == 0) {
            state.PauseTiming();
            BuildBout(enemies);
            state.ResumeTiming();
        }
        enemyCombat->Update();
        combat->Update();
        physics->Update();
        collision->Update();
        engine.world.collisionPartition.Collapse();
        ai->Update();
    }
    state.counters["enemies"] = enemies;
    ClearCombatArena(engine);
}
BENCHMARK(BM_CombatStep)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvane
