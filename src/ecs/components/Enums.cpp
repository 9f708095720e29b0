/*
 * Translates between the enum numbers stored in components and their text names. Each table is
 * ordered like its enum, so the number is the array index: NameIn reads a table by index, and
 * ValueIn searches it for a name's index. The public functions pair a table with the fallback for
 * values it does not cover.
 */
#include "ecs/components/Enums.h"

#include <algorithm>
#include <array>
#include <span>

namespace kelvane {
namespace {

// Sized by None, which therefore has no entry. An enumerator added before None without a name here
// still compiles and leaves the last slot empty.
constexpr std::array<std::string_view, EntityType::None> kEntityTypeNames = {
    "Player",   "Enemy",           "Wall",         "BreakableWall",  "Floor",
    "Object",   "MapEditor",       "Arrow",        "ExplosiveArrow", "Tornado",
    "Fireball", "EnemyProjectile", "Interactable", "PauseMenu",      "Particle",
    "Camera",   "UIObject",        "Font",         "TriggerBox",     "GameFont",
};

// One entry longer than the real states, because None has its own text: 21 finds "None" in the
// table, while 22 gets it from the fallback.
constexpr std::array<std::string_view, EntityState::None + 1> kEntityStateNames = {
    "Idle",     "Inactive",   "IdleLeft",   "IdleRight", "IdleUp",     "IdleDown",
    "MoveLeft", "MoveRight",  "MoveUp",     "MoveDown",  "AttackLeft", "AttackRight",
    "AttackUp", "AttackDown", "DashUp",     "DashDown",  "DashLeft",   "DashRight",
    "Death",    "DeathLeft",  "DeathRight", "None",
};

constexpr std::array<std::string_view, 3> kWeaponNames = {"Sword", "Bow", "Staff"};
constexpr std::array<std::string_view, 2> kEnemyKindNames = {"EnemyMelee", "EnemyRanged"};
constexpr std::array<std::string_view, 2> kInteractableKindNames = {"InteractableWeapon",
                                                                    "InteractableHealthPotion"};
constexpr std::array<std::string_view, 2> kBoundingBoxKindNames = {"Rectangle", "OBB"};
constexpr std::array<std::string_view, 1> kFontKindNames = {"FontSmall"};

std::string_view NameIn(std::span<const std::string_view> names, int value,
                        std::string_view fallback) {
    // Stored numbers may be anything, so both ends are checked before indexing; -1 and
    // names.size() take the fallback.
    if (value < 0 || static_cast<std::size_t>(value) >= names.size()) {
        return fallback;
    }
    return names[static_cast<std::size_t>(value)];
}

int ValueIn(std::span<const std::string_view> names, std::string_view name, int fallback) {
    // The match is exact and case-sensitive: among the entity types "Wall" gives 2, "wall" the
    // fallback.
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? fallback : static_cast<int>(found - names.begin());
}

}  // namespace

std::string_view EntityTypeName(int type) {
    return NameIn(kEntityTypeNames, type, "NULL");
}

int EntityTypeFromName(std::string_view name) {
    return ValueIn(kEntityTypeNames, name, EntityType::None);
}

std::string_view EntityStateName(int state) {
    return NameIn(kEntityStateNames, state, "None");
}

int EntityStateFromName(std::string_view name) {
    return ValueIn(kEntityStateNames, name, EntityState::None);
}

std::string_view WeaponName(int weapon) {
    return NameIn(kWeaponNames, weapon, "");
}
std::string_view EnemyKindName(int kind) {
    return NameIn(kEnemyKindNames, kind, "");
}
std::string_view InteractableKindName(int kind) {
    return NameIn(kInteractableKindNames, kind, "");
}
std::string_view BoundingBoxKindName(int kind) {
    return NameIn(kBoundingBoxKindNames, kind, "");
}
std::string_view FontKindName(int kind) {
    return NameIn(kFontKindNames, kind, "");
}

}  // namespace kelvane
