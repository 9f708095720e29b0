/*
 * Picks the frame of a skill's cooldown icon. Update turns the player's remaining cooldown into a
 * column through CooldownCell and copies the frame at that column to the render component. Until
 * Init has built the grid, Update does nothing.
 */
#include "scripts/SkillCooldownUI.h"

#include "ecs/components/Enums.h"
#include "ecs/components/PlayerCombatComponent.h"
#include "ecs/components/RenderComponent.h"

namespace kelvane {
namespace {

constexpr int kCells = 10;
constexpr int kReadyCell = kCells - 1;

}  // namespace

// With full = 10, a remaining time of 7.5 lies in (7, 8] and gives cell 2. A time outside all nine
// ranges, such as 1 or 0, gives the last cell.
int CooldownCell(float remaining, float full, bool affordable) {
    if (!affordable) {
        return 0;
    }
    const float tenth = full / kCells;
    for (int cell = 0; cell < kReadyCell; ++cell) {
        const float upper = full - static_cast<float>(cell) * tenth;
        const float lower = full - static_cast<float>(cell + 1) * tenth;
        if (remaining > lower && remaining <= upper) {
            return cell;
        }
    }
    return kReadyCell;
}

void SkillCooldownUI::Init(Entity entity) {
    cells_ = BuildUVGrid(2, kCells);
    SetStage(entity, ScriptStage::Running);
}

void SkillCooldownUI::Update(Entity entity) {
    const auto* combat = FindPlayerCombat(TheWorld());
    auto* render = Find<RenderComponent>(entity);
    if (combat == nullptr || render == nullptr || cells_.empty()) {
        return;
    }
    const bool affordable = combat->Adrenaline >= kSkillCost;
    const int cell =
        skill_ == kFire
            ? CooldownCell(combat->FireTornadoCooldown, kFireTornadoCooldown, affordable)
            : CooldownCell(combat->IceShieldCooldown, kIceShieldCooldown, affordable);
    // The values of Skill double as row numbers in the grid.
    const UVFrame& frame = cells_[skill_][cell];
    render->Point1 = frame.uvMin;
    render->Point2 = frame.uvMax;
    render->Timer = frame.duration;
}

}  // namespace kelvane
