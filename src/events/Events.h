#pragma once

// The records that travel over the event bus. Each is a plain value; the
// comment names the system that handles it.

#include <glm/vec2.hpp>
#include <string>

#include "ecs/Entity.h"

namespace kelvane {

// CombatSystem: starts adrenaline mode when the meter is full.
struct ActivateAdrenalineEvent {
    Entity entity = kNoEntity;
};

// CombatSystem: casts the ice shield when cooldown, meter and action allow it.
struct ActivateIceShieldEvent {
    Entity entity = kNoEntity;
};

// AnimationSystem: switches to the named animation and restarts it.
struct AnimationChange {
    Entity entity = kNoEntity;
    std::string animationName;
};

// PhysicsSystem: velocity := force / mass * fixed delta; mode 1 also moves at once.
struct ApplyForceEvent {
    Entity entity = kNoEntity;
    glm::vec2 force{0.0f};
    int mode = 0;
};

// CollisionSystem: tests the player's attack box against the enemies.
struct AttackBoxCollisionEvent {
    Entity entity = kNoEntity;
};

// CombatSystem: breaks every breakable wall the player's attack has touched.
struct BreakWallEvent {
    Entity entity = kNoEntity;
};

// MovementSystem: moves the entity into a new state, keeping the previous one.
struct ChangeEntityStateEvent {
    Entity entity = kNoEntity;
    int state = 0;
};

// RenderSystem: shows or hides the entity.
struct ChangeInvisibility {
    Entity entity = kNoEntity;
    bool invisible = false;
};

// ScriptSystem: asks the scene manager for a scene change in its next update.
struct ChangeLevel {
    std::string sceneName;
    bool request = true;
};

// RenderSystem: sets the render record's texture rectangle.
struct ChangeTextureUV {
    Entity entity = kNoEntity;
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{1.0f};
};

// EnemyCombatSystem: ends a debuff (kind 0 is the ice shield's freeze).
struct CleanseEnemyDebuffEvent {
    int debuffKind = 0;
    Entity entity = kNoEntity;
};

// CollisionSystem: records the breakable walls around the attack box.
struct CollideBreakableWallEvent {
    Entity entity = kNoEntity;
};

// CollisionSystem: picks up the interactables the player overlaps.
struct CollideInteractableEvent {
    Entity entity = kNoEntity;
};

// CombatSystem: applies a player hit to an enemy.
struct DamageEvent {
    Entity source = kNoEntity;
    Entity target = kNoEntity;
};

// CollisionSystem: tests an enemy's attack box against the player.
struct EnemyAttackBoxCollisionEvent {
    Entity entity = kNoEntity;
};

// EnemyCombatSystem: applies an enemy hit to the player.
struct EnemyDamageEvent {
    Entity source = kNoEntity;
    Entity target = kNoEntity;
};

// CombatSystem: detonates the player's explosive arrow.
struct ExplosionEvent {
    Entity entity = kNoEntity;
};

// AnimationSystem: steps the animation one frame forward (non-zero) or back (0).
struct ForceAnimationUpdate {
    Entity entity = kNoEntity;
    int direction = 1;
};

// AISystem: one path-finding step toward the player.
struct PathFindEvent {
    Entity entity = kNoEntity;
};

// CombatSystem: resets the player's combo to its first phase.
struct PhaseResetEvent {
    Entity entity = kNoEntity;
};

// InteractableSystem: uses or equips a picked-up item.
struct PickupItemEvent {
    Entity picker = kNoEntity;
    Entity item = kNoEntity;
};

// CombatSystem: equips a weapon (0 sword, 1 bow, 2 staff).
struct PickupWeaponEvent {
    int weaponType = 0;
};

// PhysicsSystem: applies the pending displacement to the position.
struct PostUpdateEvent {
    Entity entity = kNoEntity;
};

// CombatSystem: removes the player's spent arrows.
struct RemoveArrowEvent {
    Entity entity = kNoEntity;
};

// ScriptSystem: marks the entity's script as terminated.
struct ScriptTermination {
    Entity entity = kNoEntity;
};

// EnemyCombatSystem: sets every enemy's health to 0.
struct SelfDestructEnemiesEvent {};

// EnemyCombatSystem: starts a debuff (kind 0 is the ice shield's freeze).
struct SetEnemyDebuffEvent {
    int debuffKind = 0;
    Entity entity = kNoEntity;
};

// PhysicsSystem: replaces the rigid body's force.
struct SetForceEvent {
    Entity entity = kNoEntity;
    glm::vec2 force{0.0f};
};

// ParentChildSystem: links a child to its parent.
struct SetParent {
    Entity child = kNoEntity;
    Entity parent = kNoEntity;
};

// AudioSystem: pauses or resumes every playing sound and music event.
struct SetPausedAudio {
    bool paused = false;
};

// CombatSystem: casts the fire tornado when cooldown, meter and action allow it.
struct ShootTornadoEvent {
    Entity entity = kNoEntity;
};

// InteractableSystem: drops a pick-up (type 0 weapon, otherwise potion).
struct SpawnInteractableEvent {
    int interactableType = 0;
    int weaponType = 0;
    int value = 0;
    glm::vec2 position{0.0f};
};

// RenderSystem: sets the render record's colour name.
struct SwitchColour {
    Entity entity = kNoEntity;
    std::string colourName;
};

// CombatSystem: toggles the player's invulnerability.
struct SwitchGodmodeEvent {
    Entity entity = kNoEntity;
};

// RenderSystem: sets the render record's layer.
struct SwitchLayer {
    Entity entity = kNoEntity;
    int layer = 1;
};

// CombatSystem: advances the player's attack combo.
struct SwitchPhaseEvent {
    Entity entity = kNoEntity;
};

// RenderSystem: sets the texture record's path.
struct SwitchTexture {
    Entity entity = kNoEntity;
    std::string texturePath;
};

// CombatSystem: cycles sword, bow, staff.
struct SwitchWeaponEvent {
    Entity entity = kNoEntity;
};

// CombatSystem: ends the ice shield and freezes the enemies it reaches. The
// lower-case first letter is the record's established name.
struct breakIceShieldEvent {
    Entity entity = kNoEntity;
};

}  // namespace kelvane
