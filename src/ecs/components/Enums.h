#pragma once

#include <cstdint>
#include <string_view>

// Records store these values as plain ints: scene files and the editor read
// and write the numbers.
namespace kelvane {

namespace EntityType {
enum Value : int {
    Player = 0,
    Enemy,
    Wall,
    BreakableWall,
    Floor,
    Object,
    MapEditor,
    Arrow,
    ExplosiveArrow,
    Tornado,
    Fireball,
    EnemyProjectile,
    Interactable,
    PauseMenu,
    Particle,
    Camera,
    UIObject,
    Font,
    TriggerBox,
    GameFont,
    // Stands for any name outside the table.
    None,
};
}  // namespace EntityType

namespace EntityState {
enum Value : int {
    Idle = 0,
    Inactive,
    IdleLeft,
    IdleRight,
    IdleUp,
    IdleDown,
    MoveLeft,
    MoveRight,
    MoveUp,
    MoveDown,
    AttackLeft,
    AttackRight,
    AttackUp,
    AttackDown,
    DashUp,
    DashDown,
    DashLeft,
    DashRight,
    Death,
    DeathLeft,
    DeathRight,
    None,
};
}  // namespace EntityState

namespace WeaponKind {
enum Value : int { Sword = 0, Bow, Staff };
}  // namespace WeaponKind

namespace EnemyKind {
enum Value : int { Melee = 0, Ranged, Other };
}  // namespace EnemyKind

namespace InteractableKind {
// Scene files name the first two; any other text reads as the adrenaline
// potion.
enum Value : int { Weapon = 0, HealthPotion, Other, AdrenalinePotion = Other };
}  // namespace InteractableKind

namespace BoundingBoxKind {
enum Value : int { Rectangle = 0, Oriented };
}  // namespace BoundingBoxKind

namespace FontKind {
enum Value : int { Small = 0, Other };
}  // namespace FontKind

namespace ScriptStage {
enum Value : int { Waiting = 0, Running, Ending, Finished };
}  // namespace ScriptStage

// Bits of MovementComponent::MoveBit.
namespace MoveDirection {
enum Value : std::uint8_t { Up = 1, Down = 2, Left = 4, Right = 8 };
}  // namespace MoveDirection

// A type number outside the table reads as "NULL", a state number as "None";
// a name outside either table gives its None value.
std::string_view EntityTypeName(int type);
int EntityTypeFromName(std::string_view name);
std::string_view EntityStateName(int state);
int EntityStateFromName(std::string_view name);

// The names used to build file names; values without one give "".
std::string_view WeaponName(int weapon);
std::string_view EnemyKindName(int kind);
std::string_view InteractableKindName(int kind);
std::string_view BoundingBoxKindName(int kind);
std::string_view FontKindName(int kind);

}  // namespace kelvane
