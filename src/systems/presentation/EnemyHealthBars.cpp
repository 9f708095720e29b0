/*
 * Infers hits by comparing each enemy's health with what it was at the previous look, and turns
 * recent hits into bars. Update must run before Bars, which reads just the remembered values and
 * the current transforms.
 */
#include "systems/presentation/EnemyHealthBars.h"

#include <algorithm>
#include <iterator>

#include "ecs/ComponentLookup.h"
#include "ecs/components/EnemyCombatComponent.h"
#include "ecs/components/TransformComponent.h"
#include "world/World.h"

namespace kelvane {
namespace {

constexpr float kBarWidth = 24.0f;
constexpr float kBarHeight = 3.0f;
constexpr float kGapAbove = 4.0f;

}  // namespace

void EnemyHealthBars::Update(World& world, float dt) {
    // Every entry is unmarked here and marked again when its enemy is found; those left unmarked
    // are erased at the end.
    for (auto& [entity, seen] : seen_) {
        seen.alive = false;
    }
    for (const Entity entity : world.gameEntities) {
        const auto* combat = FindComponent<EnemyCombatComponent>(world.ecs, entity);
        if (combat == nullptr) {
            continue;
        }
        // A first sight records the current health as both full and last, so an enemy that arrives
        // already hurt shows no bar until it loses more.
        auto [at, added] = seen_.try_emplace(entity, Seen{combat->Health, combat->Health});
        Seen& seen = at->second;
        // A new enemy under a reused id, or one healed past what it had.
        seen.full = std::max(seen.full, combat->Health);
        // With health going from 10 to 7, the bar gets its full time and is later drawn at 0.7.
        if (combat->Health < seen.last) {
            seen.left = kShownFor;
        } else {
            seen.left = std::max(0.0f, seen.left - dt);
        }
        seen.last = combat->Health;
        seen.alive = true;
    }
    std::erase_if(seen_, [](const auto& entry) { return !entry.second.alive; });
}

std::vector<HealthBar> EnemyHealthBars::Bars(World& world) const {
    std::vector<HealthBar> bars;
    for (const auto& [entity, seen] : seen_) {
        if (seen.left <= 0.0f || seen.last <= 0 || seen.full <= 0) {
            continue;
        }
        const auto* transform = FindComponent<TransformComponent>(world.ecs, entity);
        if (transform == nullptr) {
            continue;
        }
        // A Scale.y of 32 puts the bar 16 + 4 = 20 units from the entity's position.
        const glm::vec2 centre =
            transform->Position + glm::vec2{0.0f, transform->Scale.y / 2.0f + kGapAbove};
        bars.push_back({centre,
                        {kBarWidth, kBarHeight},
                        static_cast<float>(seen.last) / static_cast<float>(seen.full)});
    }
    return bars;
}

}  // namespace kelvane
