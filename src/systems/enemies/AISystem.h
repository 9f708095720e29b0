#pragma once

#include <glm/vec2.hpp>

#include "events/Events.h"
#include "systems/WorldSystem.h"
#include "systems/enemies/PathSearch.h"
#include "systems/enemies/WalkableRegions.h"

namespace kelvane {

struct AIComponent;

// Where the player stands for an enemy's attack: 0 out of range, 1 to its
// left, 2 to its right, -1 exactly on it. The detection radius doubles as
// the attack range.
int AttackRangeSide(glm::vec2 enemy, glm::vec2 player, float radius);

// Enemies hunt the player on the level's grid map: in range they turn to
// attack, otherwise they plan a path of cells and are steered along it.
class AISystem : public WorldSystem {
public:
    using WorldSystem::WorldSystem;

    void Update() override;
    bool OnPathFind(const PathFindEvent& event);

private:
    bool MayAct(Entity enemy);
    void Think(Entity enemy, Entity player);
    void Plan(Entity enemy, AIComponent& ai, Entity player);
    void WalkPath(Entity enemy, AIComponent& ai);
    void Steer(Entity enemy, const AIComponent& ai, bool moving);
    bool IsBlocker(Entity tile) const;
    void RefreshRegions();

    PathSearch search_;
    WalkableRegions regions_;
};

}  // namespace kelvane
