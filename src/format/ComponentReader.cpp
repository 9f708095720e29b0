#include "format/ComponentReader.h"

#include "base/Log.h"
#include "ecs/EcsCore.h"
#include "ecs/components/Components.h"
#include "serialization/TextParseException.h"

namespace kelvane {
namespace {

using Bookmark = TextDeserializer::Bookmark;

// Walks the element tree under one entity. Every value is read from a fresh
// descent, as if from the root, so an element's place among its siblings
// never matters, only its name; bookmarks spare the walk from the root itself.
class ElementWalker {
public:
    explicit ElementWalker(TextDeserializer& reader) : reader_(reader) {}

    TextDeserializer& Reader() { return reader_; }
    Bookmark Here() const { return reader_.Mark(); }

    bool TryEnter(Bookmark from, std::string_view name) {
        reader_.Return(from);
        return reader_.TryEnterChild(name);
    }
    bool TryEnterIndexed(Bookmark from, std::string_view name, std::uint64_t index) {
        reader_.Return(from);
        return reader_.TryEnterIndexedChild(name, index);
    }
    void Enter(Bookmark from, std::string_view name) {
        reader_.Return(from);
        reader_.EnterChild(name);
    }

    float Float(const char* attribute) {
        float value = 0.0f;
        reader_.ReadFloat(attribute, value);
        return value;
    }
    int Int(const char* attribute) {
        int value = 0;
        reader_.ReadInt(attribute, value);
        return value;
    }
    std::uint64_t Unsigned(const char* attribute) {
        std::uint64_t value = 0;
        reader_.ReadUnsigned(attribute, value);
        return value;
    }
    bool Bool(const char* attribute) {
        bool value = false;
        reader_.ReadBool(attribute, value);
        return value;
    }
    std::string String(const char* attribute) {
        std::string value;
        reader_.ReadString(attribute, value);
        return value;
    }
    glm::vec2 Vec2(const char* attribute) {
        glm::vec2 value{0.0f};
        reader_.ReadVec2(attribute, value);
        return value;
    }
    glm::vec2 XY() { return {Float("X"), Float("Y")}; }

    // Reads the value element `name` of the component at `component` when
    // it is present; returns whether it was.
    template <typename Read>
    bool Optional(Bookmark component, const char* name, Read&& read) {
        if (!TryEnter(component, name)) {
            return false;
        }
        read();
        return true;
    }

    // Reads a value element that must be present.
    template <typename Read>
    void Required(Bookmark parent, const char* name, Read&& read) {
        Enter(parent, name);
        read();
    }

private:
    TextDeserializer& reader_;
};

int WeaponFromName(const std::string& name) {
    if (name == "Bow") return WeaponKind::Bow;
    if (name == "Staff") return WeaponKind::Staff;
    return WeaponKind::Sword;
}

int EnemyKindFromName(const std::string& name) {
    if (name == "EnemyMelee") return EnemyKind::Melee;
    if (name == "EnemyRanged") return EnemyKind::Ranged;
    return EnemyKind::Other;
}

int InteractableKindFromName(const std::string& name) {
    if (name == "InteractableWeapon") return InteractableKind::Weapon;
    if (name == "InteractableHealthPotion") return InteractableKind::HealthPotion;
    return InteractableKind::Other;
}

int BoundingBoxKindFromName(const std::string& name) {
    return name == "OBB" ? BoundingBoxKind::Oriented : BoundingBoxKind::Rectangle;
}

// Ids in files name entities of the same file by their index; anything
// outside the id range would later be used as an entity.
Entity ParentFromFile(int id, const TextDeserializer& reader) {
    if (id < 0 || id >= static_cast<int>(MAX_ENTITIES)) {
        Log()->warn("EntityAttached ID {} in file '{}' names no entity; the link is dropped", id,
                    reader.FileName());
        return kNoEntity;
    }
    return static_cast<Entity>(id);
}

// The component being built for one entity, with the defaults a file leaves
// in place, and the position read so far (colliders are placed on it).
struct EntityUnderConstruction {
    EcsCore& ecs;
    Entity entity;
    ElementWalker& walk;
    Bookmark element;
    glm::vec2 position{0.0f};
    LoadedEntityFacts facts;

    template <typename Component>
    void AddIf(bool trigger, Component component) {
        if (trigger) {
            ecs.AddComponent(entity, std::move(component));
        }
    }
};

void ReadEntityType(EntityUnderConstruction& e) {
    ElementWalker& w = e.walk;
    if (!w.TryEnter(e.element, "EntityType")) return;
    const Bookmark at = w.Here();
    EntityComponent record;
    w.Optional(at, "EntityID", [&] { record.Name = w.String("Name"); });
    w.Optional(at, "EntityState",
               [&] { record.CurrentState = EntityStateFromName(w.String("State")); });
    const bool trigger =
        w.Optional(at, "Type", [&] { record.Type = EntityTypeFromName(w.String("Value")); });
    if (trigger) {
        e.facts.hasType = true;
        e.facts.type = record.Type;
    }
    e.AddIf(trigger, std::move(record));
}

void ReadTransform(EntityUnderConstruction& e, const glm::vec2* placement) {
    ElementWalker& w = e.walk;
    if (!w.TryEnter(e.element, "Transform")) return;
    const Bookmark at = w.Here();
    TransformComponent record;
    w.Optional(at, "Position", [&] { record.Position = w.XY(); });
    if (placement != nullptr) {
        record.Position = *placement;
    }
    e.position = record.Position;
    w.Optional(at, "Scale", [&] { record.Scale = w.XY(); });
    const bool trigger = w.Optional(at, "Rotation", [&] { record.Rotation = w.Float("Value"); });
    e.AddIf(trigger, record);
}

void ReadRigidBody(EntityUnderConstruction& e) {
    ElementWalker& w = e.walk;
    if (!w.TryEnter(e.element, "RigidBody2D")) return;
    const Bookmark at = w.Here();
    RigidBodyComponent record;
    w.Optional(at, "Mass", [&] {
        const float mass = w.Float("Value");
        // A body without positive mass would move to infinity on its first push.
        if (mass > 0.0f) {
            record.Mass = mass;
        } else {
            Log()->warn("Mass {} in file '{}' is not positive; the body keeps mass {}", mass,
                        w.Reader().FileName(), record.Mass);
        }
    });
    w.Optional(at, "MaxVelocity", [&] { record.MaxVelocity = w.XY(); });
    const bool trigger = w.Optional(at, "GravityScale", [&] { record.GravityScale = w.XY(); });
    e.AddIf(trigger, record);
}

// The four corner values of a box element, shared by colliders and attack boxes.
void ReadBoxCorners(ElementWalker& w, BoundingBox& box) {
    box.Min_Position = w.Vec2("Min_Position");
    box.Min_DistFromPivot = w.Vec2("Min_DistFromPivot");
    box.Max_Position = w.Vec2("Max_Position");
    box.Max_DistFromPivot = w.Vec2("Max_DistFromPivot");
}

void ReadCollider(EntityUnderConstruction& e) {
    ElementWalker& w = e.walk;
    if (!w.TryEnter(e.element, "Collider2D")) return;
    const Bookmark at = w.Here();
    ColliderComponent record;
    BoundingBox& box = record.Box;
    w.Optional(at, "RectangleBB", [&] { ReadBoxCorners(w, box); });
    w.Optional(at, "Size", [&] { box.Size = w.Float("Value"); });
    w.Optional(at, "IsTrigger", [&] { record.IsTrigger = w.Bool("bool"); });
    // The values are read but a collider always sits on its entity's position.
    box.Pivot = e.position;
    w.Optional(at, "Pivot", [&] { w.XY(); });
    w.Optional(at, "BBScale", [&] { box.BBScale = w.XY(); });
    w.Optional(at, "BBRotation", [&] { box.BBRotation = w.Float("Value"); });
    w.Optional(at, "BBType", [&] { box.BBType = BoundingBoxKindFromName(w.String("Value")); });
    const bool trigger =
        w.Optional(at, "TransformOffset", [&] { record.TransformOffset = w.Vec2("Vec2DValue"); });
    e.AddIf(trigger, std::move(record));
}

void ReadRender(EntityUnderConstruction& e) {
    ElementWalker& w = e.walk;
    if (!w.TryEnter(e.element, "Render")) return;
    const Bookmark at = w.Here();
    RenderComponent record;
    w.Optional(at, "Shader", [&] { record.Shader = static_cast<int>(w.Unsigned("Value")); });
    w.Optional(at, "Mesh", [&] { record.Mesh = static_cast<int>(w.Unsigned("Value")); });
    w.Optional(at, "Layer", [&] { record.Layer = static_cast<int>(w.Unsigned("Value")); });
    w.Optional(at, "Colour", [&] { record.Colour = w.String("Type"); });
    w.Optional(at, "Alpha", [&] { record.Alpha = w.Float("opacity"); });
    w.Optional(at, "Invisible", [&] { record.Invisible = w.Bool("State"); });
    const bool trigger = w.Optional(at, "Animation", [&] {
        record.Point1 = w.Vec2("Point1");
        record.Point2 = w.Vec2("Point2");
        record.Timer = w.Float("Timer");
    });
    e.AddIf(trigger, std::move(record));
}

void ReadMovement(EntityUnderConstruction& e) {
    ElementWalker& w = e.walk;
    if (!w.TryEnter(e.element, "Movement")) return;
    e.AddIf(w.TryEnter(w.Here(), "MoveBit"), MovementComponent{});
}

void ReadAnimation(EntityUnderConstruction& e) {
    ElementWalker& w = e.walk;
    if (!w.TryEnter(e.element, "Animation")) return;
    const Bookmark at = w.Here();
    AnimationComponent record;
    w.Optional(at, "AnimationState", [&] {
        record.AnimationState = w.String("CurrentState");
        e.facts.animationName = record.AnimationState;
    });
    const bool trigger = w.Optional(at, "Timer", [&] { record.Timer = w.Float("Value"); });
    e.AddIf(trigger, std::move(record));
}

void ReadTexture(EntityUnderConstruction& e) {
    ElementWalker& w = e.walk;
    if (!w.TryEnter(e.element, "Texture")) return;
    TextureComponent record;
    const bool trigger =
        w.Optional(w.Here(), "TexturePath", [&] { record.TexturePath = w.String("Name"); });
    e.AddIf(trigger, std::move(record));
}

// Pivot, scale, rotation and kind of an attack box; the pivot keeps the values read.
void ReadAttackBoxShape(ElementWalker& w, Bookmark at, BoundingBox& box) {
    w.Optional(at, "Pivot", [&] { box.Pivot = w.XY(); });
    w.Optional(at, "BBScale", [&] { box.BBScale = w.XY(); });
    w.Optional(at, "BBRotation", [&] { box.BBRotation = w.Float("Value"); });
    w.Optional(at, "BBType", [&] { box.BBType = BoundingBoxKindFromName(w.String("Type")); });
}

void ReadAttackSequence(ElementWalker& w, AttackSequence& step) {
    const Bookmark at = w.Here();
    w.Optional(at, "TransitionLifetime", [&] { step.TransitionLifetime = w.Float("Value"); });
    w.Optional(at, "DelayLifetime", [&] { step.DelayLifetime = w.Float("Value"); });

    w.Enter(at, "SwordPhase");
    const Bookmark sword = w.Here();
    w.Required(sword, "KnockbackForce", [&] { step.SwordKnockbackForce = w.Vec2("Vec2DValue"); });
    w.Required(sword, "ColliderScale", [&] { step.SwordColliderScale = w.Vec2("Vec2DValue"); });
    w.Required(sword, "PhaseLifetime", [&] { step.SwordPhaseLifetime = w.Float("Value"); });
    w.Required(sword, "Rotation", [&] { step.SwordRotation = w.Float("Value"); });
    w.Required(sword, "Damage", [&] { step.SwordDamage = w.Int("Value"); });
    w.Required(sword, "TransformOffset", [&] { step.SwordTransformOffset = w.Vec2("Vec2DValue"); });

    w.Enter(at, "BowPhase");
    const Bookmark bow = w.Here();
    w.Required(bow, "KnockbackForce", [&] { step.BowKnockbackForce = w.Vec2("Vec2DValue"); });
    w.Required(bow, "KnockbackOnPlayer", [&] { step.BowKnockbackOnPlayer = w.Vec2("Vec2DValue"); });
    w.Required(bow, "Damage", [&] { step.BowDamage = w.Int("Value"); });
    w.Required(bow, "ArrowLifetime", [&] { step.ArrowLifetime = w.Float("Value"); });
    w.Required(bow, "PhaseLifetime", [&] { step.BowPhaseLifetime = w.Float("Value"); });
    w.Required(bow, "shotpointoffset", [&] { step.BowShotpointOffset = w.Vec2("Vec2DValue"); });
    w.Required(bow, "shotcount", [&] { step.BowShotCount = w.Int("Value"); });

    w.Enter(at, "StaffPhase");
    const Bookmark staff = w.Here();
    w.Required(staff, "KnockbackForce", [&] { step.StaffKnockbackForce = w.Vec2("Vec2DValue"); });
    w.Required(staff, "KnockbackOnPlayer",
               [&] { step.StaffKnockbackOnPlayer = w.Vec2("Vec2DValue"); });
    w.Required(staff, "Damage", [&] { step.StaffDamage = w.Int("Value"); });
    w.Required(staff, "projectileLifetime",
               [&] { step.StaffProjectileLifetime = w.Float("Value"); });
    w.Required(staff, "PhaseLifetime", [&] { step.StaffPhaseLifetime = w.Float("Value"); });
    w.Required(staff, "shotpointoffset", [&] { step.StaffShotpointOffset = w.Vec2("Vec2DValue"); });
    w.Required(staff, "shotcount", [&] { step.StaffShotCount = w.Int("Value"); });
}

void ReadPlayerCombat(EntityUnderConstruction& e) {
    ElementWalker& w = e.walk;
    if (!w.TryEnter(e.element, "PlayerCombat")) return;
    const Bookmark at = w.Here();
    PlayerCombatComponent record;
    w.Optional(at, "Health", [&] { record.Health = w.Int("Value"); });
    w.Optional(at, "AttackColliderAABB", [&] { ReadBoxCorners(w, record.AttackBox); });
    w.Optional(at, "AttackColliderSize", [&] { record.AttackBox.Size = w.Float("Value"); });
    ReadAttackBoxShape(w, at, record.AttackBox);
    for (std::size_t k = 0; k < record.Sequences.size(); ++k) {
        if (w.TryEnterIndexed(at, "AttackSequence", k + 1)) {
            ReadAttackSequence(w, record.Sequences[k]);
        }
    }
    const bool trigger =
        w.Optional(at, "Weapon", [&] { record.Weapon = WeaponFromName(w.String("Type")); });
    e.AddIf(trigger, std::move(record));
}

void ReadAI(EntityUnderConstruction& e) {
    ElementWalker& w = e.walk;
    if (!w.TryEnter(e.element, "AIScript")) return;
    const Bookmark at = w.Here();
    AIComponent record;
    w.Optional(at, "Detection", [&] { record.Detection = w.Float("radius"); });
    e.AddIf(w.TryEnter(at, "HasComponent"), std::move(record));
}

void ReadAudio(EntityUnderConstruction& e) {
    ElementWalker& w = e.walk;
    if (!w.TryEnter(e.element, "Audio")) return;
    const Bookmark at = w.Here();
    AudioComponent record;
    w.Optional(at, "AudioPath", [&] { record.AudioPath = w.String("Path"); });
    const bool trigger =
        w.Optional(at, "AudioPath2", [&] { record.AudioPath2 = w.String("Path"); });
    e.AddIf(trigger, std::move(record));
}

void ReadEnemyCombat(EntityUnderConstruction& e) {
    ElementWalker& w = e.walk;
    if (!w.TryEnter(e.element, "EnemyCombat")) return;
    const Bookmark at = w.Here();
    EnemyCombatComponent record;
    w.Optional(at, "Health", [&] { record.Health = w.Int("Value"); });
    w.Optional(at, "EnemyAttackColliderAABB", [&] { ReadBoxCorners(w, record.AttackBox); });
    w.Optional(at, "EnemyAttackColliderSize", [&] { record.AttackBox.Size = w.Float("Value"); });
    ReadAttackBoxShape(w, at, record.AttackBox);
    w.Optional(at, "ColliderScale", [&] { record.ColliderScale = w.Vec2("Vec2DValue"); });
    w.Optional(at, "CollideRotation", [&] { record.CollideRotation = w.Float("Value"); });
    w.Optional(at, "TransformOffset", [&] { record.TransformOffset = w.Vec2("Vec2DValue"); });
    w.Optional(at, "Shotpoint", [&] { record.Shotpoint = w.Vec2("Vec2DValue"); });
    w.Optional(at, "ShotpointOffset", [&] { record.ShotpointOffset = w.Vec2("Vec2DValue"); });
    w.Optional(at, "MeleeKnockbackForce",
               [&] { record.MeleeKnockbackForce = w.Vec2("Vec2DValue"); });
    w.Optional(at, "RangedKnockbackForce",
               [&] { record.RangedKnockbackForce = w.Vec2("Vec2DValue"); });
    w.Optional(at, "ProjectileLifetime", [&] { record.ProjectileLifetime = w.Float("Value"); });
    w.Optional(at, "DelayLifetime", [&] { record.DelayLifetime = w.Float("Value"); });
    w.Optional(at, "RecoverLifetime", [&] { record.RecoverLifetime = w.Float("Value"); });
    w.Optional(at, "dumbassmode", [&] { record.Passive = w.Bool("bool"); });
    w.Optional(at, "deathlifetime", [&] { record.DeathLifetime = w.Float("duration"); });
    const bool trigger = w.Optional(
        at, "EnemyType", [&] { record.EnemyType = EnemyKindFromName(w.String("Type")); });
    e.AddIf(trigger, std::move(record));
}

void ReadInteractable(EntityUnderConstruction& e) {
    ElementWalker& w = e.walk;
    if (!w.TryEnter(e.element, "Interactables")) return;
    const Bookmark at = w.Here();
    InteractableComponent record;
    w.Optional(at, "InteractableType",
               [&] { record.InteractableType = InteractableKindFromName(w.String("Type")); });
    w.Optional(at, "WeaponType", [&] { record.WeaponType = WeaponFromName(w.String("Type")); });
    const bool trigger = w.Optional(at, "Health", [&] { record.Health = w.Int("Value"); });
    e.AddIf(trigger, record);
}

void ReadParentChild(EntityUnderConstruction& e) {
    ElementWalker& w = e.walk;
    if (!w.TryEnter(e.element, "ParentChild")) return;
    const Bookmark at = w.Here();
    ParentChildComponent record;
    w.Optional(at, "EntityAttached",
               [&] { record.Parent = ParentFromFile(w.Int("ID"), w.Reader()); });
    const bool trigger = w.Optional(at, "Offset", [&] { record.Offset = w.Vec2("Vec2DValue"); });
    e.AddIf(trigger, record);
}

void ReadScript(EntityUnderConstruction& e) {
    ElementWalker& w = e.walk;
    if (!w.TryEnter(e.element, "Script")) return;
    const Bookmark at = w.Here();
    ScriptComponent record;
    w.Optional(at, "ScriptName", [&] { record.ScriptName = w.String("Name"); });
    w.Optional(at, "Placeholder1", [&] { record.Placeholder1 = w.Bool("Bool"); });
    const bool trigger = w.Optional(at, "State", [&] { record.State = w.Bool("Bool"); });
    e.AddIf(trigger, std::move(record));
}

void ReadSlider(EntityUnderConstruction& e) {
    ElementWalker& w = e.walk;
    if (!w.TryEnter(e.element, "Slider")) return;
    const Bookmark at = w.Here();
    SliderComponent record;
    w.Optional(at, "MinRange", [&] { record.MinRange = w.Float("Value"); });
    w.Optional(at, "MaxRange", [&] { record.MaxRange = w.Float("Value"); });
    const bool trigger = w.Optional(at, "Divident", [&] { record.Divident = w.Float("Value"); });
    e.AddIf(trigger, record);
}

void ReadFont(EntityUnderConstruction& e) {
    ElementWalker& w = e.walk;
    if (!w.TryEnter(e.element, "Font")) return;
    const Bookmark at = w.Here();
    FontComponent record;
    w.Optional(at, "FontType", [&] {
        record.FontType = w.String("ID") == "FontSmall" ? FontKind::Small : FontKind::Other;
    });
    w.Optional(at, "Offset", [&] { record.Offset = w.Float("Value"); });
    const bool trigger = w.Optional(at, "Content", [&] { record.Content = w.String("Text"); });
    e.AddIf(trigger, std::move(record));
}

void ReadPointLight(EntityUnderConstruction& e) {
    ElementWalker& w = e.walk;
    if (!w.TryEnter(e.element, "PointLight")) return;
    const Bookmark at = w.Here();
    PointLightComponent record;
    w.Optional(at, "Ambient", [&] { record.Ambient = w.Float("Value"); });
    const bool trigger = w.Optional(at, "Specular", [&] { record.Specular = w.Float("Value"); });
    e.AddIf(trigger, record);
}

// More stored particles than this is a broken file, not an emitter.
constexpr std::uint64_t kMaxStoredParticles = 10000;

void ReadParticles(ElementWalker& w, Bookmark container, ParticleEmitterComponent& record) {
    const std::uint64_t count = w.Unsigned("Size");
    if (count > kMaxStoredParticles) {
        throw TextParseException("ParticlesContainer Size " + std::to_string(count) +
                                 " is more than " + std::to_string(kMaxStoredParticles) +
                                 " in file '" + w.Reader().FileName() + "'");
    }
    record.Particles.resize(count);
    for (std::uint64_t k = 0; k < count; ++k) {
        w.Reader().Return(container);
        w.Reader().EnterIndexedChild("Particle", k + 1);
        const Bookmark at = w.Here();
        Particle& particle = record.Particles[k];
        w.Required(at, "IsActive", [&] { particle.Active = w.Bool("Bool"); });
        w.Required(at, "Position", [&] { particle.Position = w.Vec2("Vec2DValue"); });
        w.Required(at, "Velocity", [&] { particle.Velocity = w.Vec2("Vec2DValue"); });
        w.Required(at, "Lifetime", [&] { particle.Lifetime = w.Float("Value"); });
    }
}

void ReadParticleEmitter(EntityUnderConstruction& e) {
    ElementWalker& w = e.walk;
    if (!w.TryEnter(e.element, "ParticleEmitter")) return;
    const Bookmark at = w.Here();
    ParticleEmitterComponent record;
    w.Optional(at, "ParticlesContainer", [&] { ReadParticles(w, w.Here(), record); });
    w.Optional(at, "IsActive", [&] { record.Active = w.Bool("Bool"); });
    w.Optional(at, "IsDecelerate", [&] { record.Decelerate = w.Bool("Bool"); });
    w.Optional(at, "Gravity", [&] { record.Gravity = w.Bool("Bool"); });
    w.Optional(at, "EnableBox", [&] { record.BoxSpawn = w.Bool("Bool"); });
    w.Optional(at, "BoxWidth", [&] { record.BoxWidth = w.Float("Value"); });
    w.Optional(at, "BoxHeight", [&] { record.BoxHeight = w.Float("Value"); });
    w.Optional(at, "NumberOfActive", [&] { record.NumberOfActive = w.Unsigned("Value"); });
    w.Optional(at, "Texture", [&] { record.TexturePath = w.String("Name"); });
    w.Optional(at, "Color", [&] { record.Colour = w.String("Name"); });
    w.Optional(at, "ForceFactor", [&] { record.ForceFactor = w.Float("Value"); });
    w.Optional(at, "Lifetime", [&] { record.Lifetime = w.Float("Value"); });
    w.Optional(at, "EmitterRate", [&] { record.EmitterRate = w.Float("Value"); });
    w.Optional(at, "EmitterTimer", [&] { record.EmitterTimer = w.Float("Value"); });
    w.Optional(at, "Angle1", [&] { record.Angle1 = w.Float("Value"); });
    const bool trigger = w.Optional(at, "Angle2", [&] { record.Angle2 = w.Float("Value"); });
    e.AddIf(trigger, std::move(record));
}

}  // namespace

LoadedEntityFacts ReadEntityComponents(TextDeserializer& reader, EcsCore& ecs, Entity entity,
                                       const glm::vec2* placement) {
    ElementWalker walk(reader);
    EntityUnderConstruction e{ecs, entity, walk, reader.Mark(), {}, {}};
    ReadEntityType(e);
    ReadTransform(e, placement);
    ReadRigidBody(e);
    ReadCollider(e);
    ReadRender(e);
    ReadMovement(e);
    ReadAnimation(e);
    ReadTexture(e);
    ReadPlayerCombat(e);
    ReadAI(e);
    ReadAudio(e);
    ReadEnemyCombat(e);
    ReadInteractable(e);
    ReadParentChild(e);
    ReadScript(e);
    ReadSlider(e);
    ReadFont(e);
    ReadPointLight(e);
    ReadParticleEmitter(e);
    return e.facts;
}

}  // namespace kelvane
