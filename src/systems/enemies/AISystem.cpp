/*
 * Drives the enemies towards the player and sets off their attacks. Update refreshes the regions
 * and passes each enemy that may act to Think, which turns on a player in range, walks a path
 * already found or plans a new one. Plan searches only if the regions say the goal may be reached,
 * and leaves the path in the AIComponent for later steps. Forces and state changes go out as
 * events.
 */
#include "systems/enemies/AISystem.h"

#include <cmath>
#include <vector>

#include "ecs/ComponentLookup.h"
#include "ecs/components/AIComponent.h"
#include "ecs/components/EnemyCombatComponent.h"
#include "ecs/components/MovementComponent.h"
#include "ecs/components/TransformComponent.h"
#include "events/EventBus.h"
#include "world/World.h"

namespace kelvane {
namespace {

constexpr float kSteeringForce = 600.0f;

glm::vec2 PositionOf(EcsCore& ecs, Entity entity) {
    // Fetched without a check, so the caller must know the transform exists; Update, MayAct and
    // OnPathFind test for it.
    return ecs.GetComponent<TransformComponent>(entity).Position;
}

std::optional<Cell> CellOf(const GameMap& map, Entity entity) {
    const auto cell = map.CellOfEntity(entity);
    // In a Cell x is the row and y the column, the reverse of world axes.
    return cell ? std::optional<Cell>(Cell{cell->row, cell->column}) : std::nullopt;
}

// A cell with no live tile in it is walked to its centre.
glm::vec2 CellCentre(const GameMap& map, Cell cell) {
    // Rows count down from the top: with gridMin.x = 0, gridMax.y = 640 and tiles of 64, row 1,
    // column 2 has its centre at {160, 544}.
    return {map.gridMin.x + (static_cast<float>(cell.y) + 0.5f) * map.tileX,
            map.gridMax.y - (static_cast<float>(cell.x) + 0.5f) * map.tileY};
}

}  // namespace

// Gives 0 out of range, 1 for a player on the left, 2 on the right and -1 on the very same spot,
// which Think turns into Idle.
int AttackRangeSide(glm::vec2 enemy, glm::vec2 player, float radius) {
    const glm::vec2 d = player - enemy;
    if (d.x * d.x + d.y * d.y > radius * radius) {
        return 0;
    }
    // Ties in x are split by height: a player straight below counts as right, one straight above
    // as left. Only equal positions miss both tests.
    if ((player.x > enemy.x && player.y >= enemy.y) ||
        (player.x >= enemy.x && player.y < enemy.y)) {
        return 2;
    }
    if ((player.x <= enemy.x && player.y > enemy.y) ||
        (player.x < enemy.x && player.y <= enemy.y)) {
        return 1;
    }
    return -1;
}

void AISystem::Update() {
    const Entity player = world_.ecs.GetPlayer();
    if (player >= MAX_ENTITIES || !world_.ecs.IsAlive(player) ||
        !world_.ecs.HasComponent<TransformComponent>(player)) {
        return;
    }
    // Once per step serves all enemies, since Plan only reads the regions.
    if (!entities.Empty()) {
        RefreshRegions();
    }
    // A copy, so that the loop holds if entities changes while an enemy thinks; Contains then
    // skips those that have dropped out.
    const std::vector<Entity> enemies(entities.begin(), entities.end());
    for (const Entity enemy : enemies) {
        if (entities.Contains(enemy) && MayAct(enemy)) {
            Think(enemy, player);
        }
    }
}

bool AISystem::MayAct(Entity enemy) {
    const int state = EntityStateOf(world_.ecs, enemy);
    const auto& ai = world_.ecs.GetComponent<AIComponent>(enemy);
    const auto* combat = FindComponent<EnemyCombatComponent>(world_.ecs, enemy);
    // An enemy without a combat record is not held back by the combat tests.
    return state != EntityState::Death && state != EntityState::Inactive && ai.CanMove &&
           world_.ecs.HasComponent<TransformComponent>(enemy) &&
           (combat == nullptr || (!combat->Hurt && combat->SpawnTimer <= 0.0f && !combat->Passive));
}

void AISystem::Think(Entity enemy, Entity player) {
    auto& ai = world_.ecs.GetComponent<AIComponent>(enemy);
    const int side = AttackRangeSide(PositionOf(world_.ecs, enemy), PositionOf(world_.ecs, player),
                                     ai.Detection);
    if (side != 0) {
        // The path led to where the player was, so a new one is planned once the player is out of
        // range again.
        ai.Path.clear();
        const int state = side == 1   ? EntityState::AttackLeft
                          : side == 2 ? EntityState::AttackRight
                                      : EntityState::Idle;
        Publish(ChangeEntityStateEvent{enemy, state});
    } else if (!ai.Path.empty()) {
        // A path is walked to its end before the next plan, even if the player moves, unless the
        // player comes into range.
        WalkPath(enemy, ai);
    } else {
        Plan(enemy, ai, player);
    }
}

// With either end off the map, or no map at all, there is nothing to search:
// the enemy stands still.
void AISystem::Plan(Entity enemy, AIComponent& ai, Entity player) {
    const GameMap& map = world_.gameMap;
    const auto start = CellOf(map, enemy);
    const auto goal = CellOf(map, player);
    if (!start || !goal) {
        Steer(enemy, ai, false);
        return;
    }
    // There is no cell left to walk to, so the enemy stops, and attacks towards the side it was
    // moving to.
    if (*start == *goal) {
        const auto* movement = FindComponent<MovementComponent>(world_.ecs, enemy);
        const int state = EntityStateOf(world_.ecs, enemy);
        if (movement != nullptr && state == EntityState::MoveLeft) {
            Publish(ChangeEntityStateEvent{enemy, EntityState::AttackLeft});
        } else if (movement != nullptr && state == EntityState::MoveRight) {
            Publish(ChangeEntityStateEvent{enemy, EntityState::AttackRight});
        }
        Steer(enemy, ai, false);
        ai.Path.clear();
        return;
    }
    // A search towards a walled-in player would fail all the same.
    if (!regions_.MayReach(*start, *goal)) {
        Steer(enemy, ai, false);
        return;
    }
    // The route goes into ai.Path and Steer heads for its first cell in the same step; a failed
    // search stops the enemy.
    const bool found = search_.Find(
        map.height, map.width, [this](Cell cell) { return regions_.IsBlocked(cell); }, *start,
        *goal, ai.Path);
    Steer(enemy, ai, found);
}

void AISystem::WalkPath(Entity enemy, AIComponent& ai) {
    // Steered before the arrival test, so the enemy turns to the next cell on the call after it
    // enters this one.
    Steer(enemy, ai, true);
    const auto here = CellOf(world_.gameMap, enemy);
    if (here && !ai.Path.empty() && *here == ai.Path.front()) {
        ai.Path.pop_front();
    }
}

void AISystem::Steer(Entity enemy, const AIComponent& ai, bool moving) {
    if (!moving || ai.Path.empty()) {
        Publish(SetForceEvent{enemy, {0.0f, 0.0f}});
        return;
    }
    const Cell front = ai.Path.front();
    const GameMap& map = world_.gameMap;
    const Entity tile = map.EntityAtCell(front.x, front.y);
    const auto* transform = FindComponent<TransformComponent>(world_.ecs, tile);
    const glm::vec2 target = transform != nullptr ? transform->Position : CellCentre(map, front);
    const glm::vec2 e = PositionOf(world_.ecs, enemy);
    // Taking the angle makes the push equally strong at any distance: a target 30 right and 40 up
    // gives {360, 480} before SpeedFactor.
    const float theta = std::atan2(target.y - e.y, target.x - e.x);
    const float x = kSteeringForce * std::cos(theta);
    const glm::vec2 force = glm::vec2{x, kSteeringForce * std::sin(theta)} * ai.SpeedFactor;
    // Without a movement record the enemy is still pushed, but its state stays as it was.
    if (world_.ecs.HasComponent<MovementComponent>(enemy)) {
        const int state = x < 0.0f   ? EntityState::MoveLeft
                          : x > 0.0f ? EntityState::MoveRight
                                     : EntityState::Idle;
        Publish(ChangeEntityStateEvent{enemy, state});
    }
    Publish(SetForceEvent{enemy, force});
}

bool AISystem::IsBlocker(Entity tile) const {
    if (tile >= MAX_ENTITIES || !world_.ecs.IsAlive(tile)) {
        return false;
    }
    const int type = EntityTypeOf(world_.ecs, tile);
    // Object tiles do not block a path, though they stop the tornado.
    return type == EntityType::Wall || type == EntityType::BreakableWall;
}

void AISystem::RefreshRegions() {
    regions_.Refresh(world_.gameMap, [this](Entity tile) { return IsBlocker(tile); });
}

bool AISystem::OnPathFind(const PathFindEvent& event) {
    auto* ai = FindComponent<AIComponent>(world_.ecs, event.entity);
    const Entity player = world_.ecs.GetPlayer();
    if (ai == nullptr || !world_.ecs.HasComponent<TransformComponent>(event.entity) ||
        player >= MAX_ENTITIES || !world_.ecs.IsAlive(player) ||
        !world_.ecs.HasComponent<TransformComponent>(player)) {
        return false;
    }
    // This can run outside Update, so the regions are refreshed before planning; walking a path
    // does not need them.
    if (ai->Path.empty()) {
        RefreshRegions();
        Plan(event.entity, *ai, player);
    } else {
        WalkPath(event.entity, *ai);
    }
    return false;
}

}  // namespace kelvane
