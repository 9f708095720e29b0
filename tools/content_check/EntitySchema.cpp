/*
 * Builds the table of component elements with their value elements, attributes and attribute
 * forms. Small helpers make the two common shapes, an element with attributes and an element with
 * children, and the numbered groups get functions of their own because they need a flag the
 * helpers leave false. ComponentSchemas assembles it all on its first call and hands out the same
 * table from then on. The table only describes the layout; nothing here reads a content file.
 */
#include "EntitySchema.h"

namespace kelvane::content {

namespace {

// A value element: attributes only, no children, and both flags false. The braces fill
// ElementSchema by position, so reordering its fields would change what these values mean.
ElementSchema V(std::string name, std::vector<Attribute> attributes) {
    return {std::move(name), std::move(attributes), {}, false, false};
}

// A container: children but no attributes of its own. The last argument becomes childrenRequired,
// which speaks of the children and not of this element, so it does not make the element itself
// mandatory.
ElementSchema C(std::string name, std::vector<ElementSchema> children, bool required = false) {
    return {std::move(name), {}, std::move(children), required, false};
}

// These shared lists are copied into each element that uses them. They are set up when this file's
// globals are, so ComponentSchemas must not be called from another file's static initialisation,
// where they might still be empty.
const std::vector<Attribute> kXY = {{"X", 'n'}, {"Y", 'n'}};
const std::vector<Attribute> kValue = {{"Value", 'n'}};
const std::vector<Attribute> kVec = {{"Vec2DValue", 'v'}};
// Four pairs of numbers for the two corners of a box, used for the collider and for both kinds of
// attack box.
const std::vector<Attribute> kCorners = {{"Min_Position", 'v'},
                                         {"Min_DistFromPivot", 'v'},
                                         {"Max_Position", 'v'},
                                         {"Max_DistFromPivot", 'v'}};

// One step of the player's attack. All three phases are listed as required children, and each
// phase requires its own values in turn, so a step must describe sword, bow and staff together.
ElementSchema AttackSequence() {
    ElementSchema sequence =
        C("AttackSequence",
          {V("TransitionLifetime", kValue), V("DelayLifetime", kValue),
           C("SwordPhase",
             {V("KnockbackForce", kVec), V("ColliderScale", kVec), V("PhaseLifetime", kValue),
              V("Rotation", kValue), V("Damage", kValue), V("TransformOffset", kVec)},
             true),
           C("BowPhase",
             {V("KnockbackForce", kVec), V("KnockbackOnPlayer", kVec), V("Damage", kValue),
              V("ArrowLifetime", kValue), V("PhaseLifetime", kValue), V("shotpointoffset", kVec),
              V("shotcount", kValue)},
             true),
           C("StaffPhase",
             {V("KnockbackForce", kVec), V("KnockbackOnPlayer", kVec), V("Damage", kValue),
              V("projectileLifetime", kValue), V("PhaseLifetime", kValue),
              V("shotpointoffset", kVec), V("shotcount", kValue)},
             true)},
          true);
    // Makes this schema stand for AttackSequence1, AttackSequence2 and so on. C always sets the
    // flag to false, so it has to be changed afterwards.
    sequence.numbered = true;
    return sequence;
}

// Returns the container, with the numbered particle schema nested in it as its only child.
ElementSchema Particles() {
    ElementSchema particle = C("Particle",
                               {V("IsActive", {{"Bool", 'b'}}), V("Position", kVec),
                                V("Velocity", kVec), V("Lifetime", kValue)},
                               true);
    particle.numbered = true;
    // The required flag stays false here: a container may hold no particles, while a particle that
    // is present must have its four values.
    ElementSchema container = C("ParticlesContainer", {particle});
    // The container has both a child and an attribute, a shape neither helper makes, so Size is
    // added by hand.
    container.attributes = {{"Size", 'n'}};
    return container;
}

}  // namespace

// The reference stays valid until the program ends, so callers may keep pointers into the table.
const std::vector<ElementSchema>& ComponentSchemas() {
    // XML names are case-sensitive and the spellings differ between components: IsTrigger carries
    // "bool" but IsActive carries "Bool", and BBType has Value under Collider2D but Type under
    // PlayerCombat. Do not make them uniform here alone, or the table no longer describes the same
    // files. An empty attribute list, as for MoveBit, means the element has no attributes to
    // check.
    static const std::vector<ElementSchema> kSchemas = {
        [] {
            // The index sits on the component element itself and not on a child, so the attribute
            // is added to a container without children.
            ElementSchema index = C("EntityIndexOnGrid", {});
            index.attributes = {{"Index", 'n'}};
            return index;
        }(),
        C("EntityType", {V("EntityID", {{"Name", 's'}}), V("EntityState", {{"State", 's'}}),
                         V("Type", {{"Value", 's'}})}),
        C("Transform", {V("Position", kXY), V("Scale", kXY), V("Rotation", kValue)}),
        C("RigidBody2D", {V("Mass", kValue), V("MaxVelocity", kXY), V("GravityScale", kXY)}),
        C("Collider2D",
          {V("RectangleBB", kCorners), V("Size", kValue), V("IsTrigger", {{"bool", 'b'}}),
           V("Pivot", kXY), V("BBScale", kXY), V("BBRotation", kValue),
           V("BBType", {{"Value", 's'}}), V("TransformOffset", kVec)}),
        C("Render",
          {V("Shader", kValue), V("Mesh", kValue), V("Layer", kValue), V("Colour", {{"Type", 's'}}),
           V("Alpha", {{"opacity", 'n'}}), V("Invisible", {{"State", 'b'}}),
           V("Animation", {{"Point1", 'v'}, {"Point2", 'v'}, {"Timer", 'n'}})}),
        C("Movement", {V("MoveBit", {})}),
        C("Animation", {V("AnimationState", {{"CurrentState", 's'}}), V("Timer", kValue)}),
        C("Texture", {V("TexturePath", {{"Name", 's'}})}),
        C("PlayerCombat",
          {V("Health", kValue), V("AttackColliderAABB", kCorners), V("AttackColliderSize", kValue),
           V("Pivot", kXY), V("BBScale", kXY), V("BBRotation", kValue),
           V("BBType", {{"Type", 's'}}), AttackSequence(), V("Weapon", {{"Type", 's'}})}),
        C("AIScript", {V("Detection", {{"radius", 'n'}}), V("HasComponent", {})}),
        C("Audio", {V("AudioPath", {{"Path", 's'}}), V("AudioPath2", {{"Path", 's'}})}),
        C("EnemyCombat", {V("Health", kValue),
                          V("EnemyAttackColliderAABB", kCorners),
                          V("EnemyAttackColliderSize", kValue),
                          V("Pivot", kXY),
                          V("BBScale", kXY),
                          V("BBRotation", kValue),
                          V("BBType", {{"Type", 's'}}),
                          V("ColliderScale", kVec),
                          V("CollideRotation", kValue),
                          V("TransformOffset", kVec),
                          V("Shotpoint", kVec),
                          V("ShotpointOffset", kVec),
                          V("MeleeKnockbackForce", kVec),
                          V("RangedKnockbackForce", kVec),
                          V("ProjectileLifetime", kValue),
                          V("DelayLifetime", kValue),
                          V("RecoverLifetime", kValue),
                          V("dumbassmode", {{"bool", 'b'}}),
                          V("deathlifetime", {{"duration", 'n'}}),
                          V("EnemyType", {{"Type", 's'}})}),
        C("Interactables", {V("InteractableType", {{"Type", 's'}}),
                            V("WeaponType", {{"Type", 's'}}), V("Health", kValue)}),
        C("ParentChild", {V("EntityAttached", {{"ID", 'n'}}), V("Offset", kVec)}),
        C("Script", {V("ScriptName", {{"Name", 's'}}), V("Placeholder1", {{"Bool", 'b'}}),
                     V("State", {{"Bool", 'b'}})}),
        C("Slider", {V("MinRange", kValue), V("MaxRange", kValue), V("Divident", kValue)}),
        C("Font",
          {V("FontType", {{"ID", 's'}}), V("Offset", kValue), V("Content", {{"Text", 's'}})}),
        C("PointLight", {V("Ambient", kValue), V("Specular", kValue)}),
        C("ParticleEmitter",
          {Particles(), V("IsActive", {{"Bool", 'b'}}), V("IsDecelerate", {{"Bool", 'b'}}),
           V("Gravity", {{"Bool", 'b'}}), V("EnableBox", {{"Bool", 'b'}}), V("BoxWidth", kValue),
           V("BoxHeight", kValue), V("NumberOfActive", kValue), V("Texture", {{"Name", 's'}}),
           V("Color", {{"Name", 's'}}), V("ForceFactor", kValue), V("Lifetime", kValue),
           V("EmitterRate", kValue), V("EmitterTimer", kValue), V("Angle1", kValue),
           V("Angle2", kValue)},
          true)};
    return kSchemas;
}

}  // namespace kelvane::content
