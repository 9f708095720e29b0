/*
 * Builds, steps and clears the level that the simulation benchmark and the final positions program
 * share. Building starts from a cleared world, places walls and then moving bodies on shuffled
 * cells, and runs collision once before the partition may get its bounds and walls. A step may
 * follow only after that, and works on the state the previous one left.
 */
#include "SimulationLevel.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "ecs/components/Components.h"
#include "systems/motion/CollisionSystem.h"
#include "systems/motion/PhysicsSystem.h"

namespace kelvane {
namespace {

Entity MakeBody(Engine& engine, int type, glm::vec2 position, float size) {
    const Entity entity = engine.world.ecs.CreateEntity();
    engine.world.ecs.AddComponent(entity, EntityComponent{.Type = type});
    engine.world.ecs.AddComponent(entity, TransformComponent{.Position = position});
    ColliderComponent collider;
    collider.Box.Size = size;
    engine.world.ecs.AddComponent(entity, collider);
    engine.world.gameEntities.push_back(entity);
    return entity;
}

}  // namespace

// The list and the partition hold entity ids, so both are emptied along with the entities those
// ids name.
void ClearWorld(Engine& engine) {
    engine.world.ecs.DestroyAllEntities();
    engine.world.gameEntities.clear();
    engine.world.collisionPartition.Reset();
}

void BuildLevel(Engine& engine, bool partitioned) {
    ClearWorld(engine);
    // Each cell number occurs once, so after the shuffle the first 5,000 take walls, the next
    // 2,000 take bodies, and no two share a cell.
    std::vector<int> cells(kMapCells * kMapCells);
    std::iota(cells.begin(), cells.end(), 0);
    std::minstd_rand random(7);
    std::shuffle(cells.begin(), cells.end(), random);
    std::uniform_real_distribution<float> push(-5000.0f, 5000.0f);

    // Cell 250 is column 50 of row 2, so its centre is (1616, 80).
    const auto centreOf = [](int cell) {
        return glm::vec2{(static_cast<float>(cell % kMapCells) + 0.5f) * kCellSize,
                         (static_cast<float>(cell / kMapCells) + 0.5f) * kCellSize};
    };
    std::vector<Entity> walls;
    for (int i = 0; i < kWalls; ++i) {
        walls.push_back(MakeBody(engine, EntityType::Wall, centreOf(cells[i]), kCellSize));
    }
    // Bodies come after the walls because FinalPositions.cpp reads them as ids 5000 to 6999.
    for (int i = kWalls; i < kWalls + kMovingBodies; ++i) {
        const Entity body = MakeBody(engine, EntityType::Enemy, centreOf(cells[i]), 16.0f);
        engine.world.ecs.AddComponent(body,
                                      RigidBodyComponent{.Force = {push(random), push(random)}});
    }
    // The first step sets every collider up; the grid map then hands the
    // partition its bounds and the level's walls.
    engine.world.ecs.GetSystem<CollisionSystem>()->Update();
    if (partitioned) {
        engine.world.collisionPartition.SetBounds({0.0f, 0.0f}, glm::vec2{kMapCells * kCellSize});
        for (const Entity wall : walls) {
            engine.world.collisionPartition.Insert(wall);
        }
    }
}

void StepLevel(Engine& engine) {
    engine.world.ecs.GetSystem<PhysicsSystem>()->Update();
    engine.world.ecs.GetSystem<CollisionSystem>()->Update();
    engine.world.collisionPartition.Collapse();
}

}  // namespace kelvane
