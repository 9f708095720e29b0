#pragma once

#include <array>
#include <type_traits>

#include "ecs/components/Components.h"
#include "format/NameTables.h"

// The one description of how component records look in entity documents
// (scenes, prefabs, UI presets, grid lists). The reader, the writer and the
// schema the content check tests against all interpret it, so a component
// or value added here is read, written and checked alike.
namespace kelvane::elements {

// How an attribute's text stands for a field.
enum class Form {
    Float,     // float
    Int,       // int
    Count,     // unsigned 64-bit
    Index,     // an int field written as an unsigned number
    Bool,      // exactly "true" or "false"
    Text,      // the whole text
    Vec2,      // two numbers separated by white space
    XY,        // a vec2 field as two float attributes, X and Y
    Name,      // an enumerated field by its name
    EntityRef  // an entity, by its index in the same file
};

// One attribute and the record field it stands for. The field is const while
// a record is written.
template <Form F, typename Field>
struct Attribute {
    const char* name;
    Field& field;
    const NameTable* names = nullptr;
};

// Makes the attribute binding of one form: Float("Value", record.Rotation).
template <Form F>
struct Bind {
    template <typename Field>
    Attribute<F, Field> operator()(const char* name, Field& field) const {
        return {name, field};
    }
};

inline constexpr Bind<Form::Float> Float{};
inline constexpr Bind<Form::Int> Int{};
inline constexpr Bind<Form::Count> Count{};
inline constexpr Bind<Form::Index> Index{};
inline constexpr Bind<Form::Bool> Bool{};
inline constexpr Bind<Form::Text> Text{};
inline constexpr Bind<Form::Vec2> Vec2{};
inline constexpr Bind<Form::EntityRef> EntityRef{};

template <typename Field>
Attribute<Form::XY, Field> XY(Field& field) {
    return {nullptr, field};
}

template <typename Field>
Attribute<Form::Name, Field> Name(const char* name, Field& field, const NameTable& names) {
    return {name, field, &names};
}

// The value elements of a component, in file order, are described to a
// visitor `v` through:
//   v.Value(element, attributes...)     an optional value element
//   v.Trigger(element, attributes...)   the value element that adds the component
//   v.Required(element, attributes...)  a value element that must be present
//   v.Group(element, body)              a nested element that must be present
//   v.Numbered(element, items, body)    optional "<element>1".."<element>N", one per item
//   v.List(element, count, item, items, body)
//                                       "<element>" with the item count, holding the
//                                       required "<item>1".."<item>M"

// The four corners of a box, shared by colliders and attack boxes.
template <typename V, typename Box>
void BoxCorners(V& v, const char* element, Box& box) {
    v.Value(element, Vec2("Min_Position", box.Min_Position),
            Vec2("Min_DistFromPivot", box.Min_DistFromPivot),
            Vec2("Max_Position", box.Max_Position),
            Vec2("Max_DistFromPivot", box.Max_DistFromPivot));
}

// Pivot, scale, rotation and kind of an attack box.
template <typename V, typename Box>
void AttackBoxShape(V& v, Box& box) {
    v.Value("Pivot", XY(box.Pivot));
    v.Value("BBScale", XY(box.BBScale));
    v.Value("BBRotation", Float("Value", box.BBRotation));
    v.Value("BBType", Name("Type", box.BBType, kBoundingBoxKindNames));
}

template <typename V, typename Step>
void AttackStep(V& v, Step& s) {
    v.Value("TransitionLifetime", Float("Value", s.TransitionLifetime));
    v.Value("DelayLifetime", Float("Value", s.DelayLifetime));
    v.Group("SwordPhase", [&] {
        v.Required("KnockbackForce", Vec2("Vec2DValue", s.SwordKnockbackForce));
        v.Required("ColliderScale", Vec2("Vec2DValue", s.SwordColliderScale));
        v.Required("PhaseLifetime", Float("Value", s.SwordPhaseLifetime));
        v.Required("Rotation", Float("Value", s.SwordRotation));
        v.Required("Damage", Int("Value", s.SwordDamage));
        v.Required("TransformOffset", Vec2("Vec2DValue", s.SwordTransformOffset));
    });
    v.Group("BowPhase", [&] {
        v.Required("KnockbackForce", Vec2("Vec2DValue", s.BowKnockbackForce));
        v.Required("KnockbackOnPlayer", Vec2("Vec2DValue", s.BowKnockbackOnPlayer));
        v.Required("Damage", Int("Value", s.BowDamage));
        v.Required("ArrowLifetime", Float("Value", s.ArrowLifetime));
        v.Required("PhaseLifetime", Float("Value", s.BowPhaseLifetime));
        v.Required("shotpointoffset", Vec2("Vec2DValue", s.BowShotpointOffset));
        v.Required("shotcount", Int("Value", s.BowShotCount));
    });
    v.Group("StaffPhase", [&] {
        v.Required("KnockbackForce", Vec2("Vec2DValue", s.StaffKnockbackForce));
        v.Required("KnockbackOnPlayer", Vec2("Vec2DValue", s.StaffKnockbackOnPlayer));
        v.Required("Damage", Int("Value", s.StaffDamage));
        v.Required("projectileLifetime", Float("Value", s.StaffProjectileLifetime));
        v.Required("PhaseLifetime", Float("Value", s.StaffPhaseLifetime));
        v.Required("shotpointoffset", Vec2("Vec2DValue", s.StaffShotpointOffset));
        v.Required("shotcount", Int("Value", s.StaffShotCount));
    });
}

// Names each component element, in the order entities are read and written,
// to `f.Component<Record>(element, describe)`, where describe(v, record)
// names its value elements to the visitor v.
template <typename Format>
constexpr void ForEachComponent(Format& f) {
    f.template Component<EntityComponent>("EntityType", [](auto& v, auto& c) {
        v.Value("EntityID", Text("Name", c.Name));
        v.Value("EntityState", Name("State", c.CurrentState, kEntityStateNames));
        v.Trigger("Type", Name("Value", c.Type, kEntityTypeNames));
    });
    f.template Component<TransformComponent>("Transform", [](auto& v, auto& c) {
        v.Value("Position", XY(c.Position));
        v.Value("Scale", XY(c.Scale));
        v.Trigger("Rotation", Float("Value", c.Rotation));
    });
    f.template Component<RigidBodyComponent>("RigidBody2D", [](auto& v, auto& c) {
        v.Value("Mass", Float("Value", c.Mass));
        v.Value("MaxVelocity", XY(c.MaxVelocity));
        v.Trigger("GravityScale", XY(c.GravityScale));
    });
    f.template Component<ColliderComponent>("Collider2D", [](auto& v, auto& c) {
        BoxCorners(v, "RectangleBB", c.Box);
        v.Value("Size", Float("Value", c.Box.Size));
        v.Value("IsTrigger", Bool("bool", c.IsTrigger));
        v.Value("Pivot", XY(c.Box.Pivot));
        v.Value("BBScale", XY(c.Box.BBScale));
        v.Value("BBRotation", Float("Value", c.Box.BBRotation));
        v.Value("BBType", Name("Value", c.Box.BBType, kBoundingBoxKindNames));
        v.Trigger("TransformOffset", Vec2("Vec2DValue", c.TransformOffset));
    });
    f.template Component<RenderComponent>("Render", [](auto& v, auto& c) {
        v.Value("Shader", Index("Value", c.Shader));
        v.Value("Mesh", Index("Value", c.Mesh));
        v.Value("Layer", Index("Value", c.Layer));
        v.Value("Colour", Text("Type", c.Colour));
        v.Value("Alpha", Float("opacity", c.Alpha));
        v.Value("Invisible", Bool("State", c.Invisible));
        v.Trigger("Animation", Vec2("Point1", c.Point1), Vec2("Point2", c.Point2),
                  Float("Timer", c.Timer));
    });
    f.template Component<MovementComponent>("Movement",
                                            [](auto& v, auto&) { v.Trigger("MoveBit"); });
    f.template Component<AnimationComponent>("Animation", [](auto& v, auto& c) {
        v.Value("AnimationState", Text("CurrentState", c.AnimationState));
        v.Trigger("Timer", Float("Value", c.Timer));
    });
    f.template Component<TextureComponent>(
        "Texture", [](auto& v, auto& c) { v.Trigger("TexturePath", Text("Name", c.TexturePath)); });
    f.template Component<PlayerCombatComponent>("PlayerCombat", [](auto& v, auto& c) {
        v.Value("Health", Int("Value", c.Health));
        BoxCorners(v, "AttackColliderAABB", c.AttackBox);
        v.Value("AttackColliderSize", Float("Value", c.AttackBox.Size));
        AttackBoxShape(v, c.AttackBox);
        v.Numbered("AttackSequence", c.Sequences, [&](auto& step) { AttackStep(v, step); });
        v.Trigger("Weapon", Name("Type", c.Weapon, kWeaponNames));
    });
    f.template Component<AIComponent>("AIScript", [](auto& v, auto& c) {
        v.Value("Detection", Float("radius", c.Detection));
        v.Trigger("HasComponent");
    });
    f.template Component<AudioComponent>("Audio", [](auto& v, auto& c) {
        v.Value("AudioPath", Text("Path", c.AudioPath));
        v.Trigger("AudioPath2", Text("Path", c.AudioPath2));
    });
    f.template Component<EnemyCombatComponent>("EnemyCombat", [](auto& v, auto& c) {
        v.Value("Health", Int("Value", c.Health));
        BoxCorners(v, "EnemyAttackColliderAABB", c.AttackBox);
        v.Value("EnemyAttackColliderSize", Float("Value", c.AttackBox.Size));
        AttackBoxShape(v, c.AttackBox);
        v.Value("ColliderScale", Vec2("Vec2DValue", c.ColliderScale));
        v.Value("CollideRotation", Float("Value", c.CollideRotation));
        v.Value("TransformOffset", Vec2("Vec2DValue", c.TransformOffset));
        v.Value("Shotpoint", Vec2("Vec2DValue", c.Shotpoint));
        v.Value("ShotpointOffset", Vec2("Vec2DValue", c.ShotpointOffset));
        v.Value("MeleeKnockbackForce", Vec2("Vec2DValue", c.MeleeKnockbackForce));
        v.Value("RangedKnockbackForce", Vec2("Vec2DValue", c.RangedKnockbackForce));
        v.Value("ProjectileLifetime", Float("Value", c.ProjectileLifetime));
        v.Value("DelayLifetime", Float("Value", c.DelayLifetime));
        v.Value("RecoverLifetime", Float("Value", c.RecoverLifetime));
        v.Value("dumbassmode", Bool("bool", c.Passive));
        v.Value("deathlifetime", Float("duration", c.DeathLifetime));
        v.Trigger("EnemyType", Name("Type", c.EnemyType, kEnemyKindNames));
    });
    f.template Component<InteractableComponent>("Interactables", [](auto& v, auto& c) {
        v.Value("InteractableType", Name("Type", c.InteractableType, kInteractableKindNames));
        v.Value("WeaponType", Name("Type", c.WeaponType, kWeaponNames));
        v.Trigger("Health", Int("Value", c.Health));
    });
    f.template Component<ParentChildComponent>("ParentChild", [](auto& v, auto& c) {
        v.Value("EntityAttached", EntityRef("ID", c.Parent));
        v.Trigger("Offset", Vec2("Vec2DValue", c.Offset));
    });
    f.template Component<ScriptComponent>("Script", [](auto& v, auto& c) {
        v.Value("ScriptName", Text("Name", c.ScriptName));
        v.Value("Placeholder1", Bool("Bool", c.Placeholder1));
        v.Trigger("State", Bool("Bool", c.State));
    });
    f.template Component<SliderComponent>("Slider", [](auto& v, auto& c) {
        v.Value("MinRange", Float("Value", c.MinRange));
        v.Value("MaxRange", Float("Value", c.MaxRange));
        v.Trigger("Divident", Float("Value", c.Divident));
    });
    f.template Component<FontComponent>("Font", [](auto& v, auto& c) {
        v.Value("FontType", Name("ID", c.FontType, kFontKindNames));
        v.Value("Offset", Float("Value", c.Offset));
        v.Trigger("Content", Text("Text", c.Content));
    });
    f.template Component<PointLightComponent>("PointLight", [](auto& v, auto& c) {
        v.Value("Ambient", Float("Value", c.Ambient));
        v.Trigger("Specular", Float("Value", c.Specular));
    });
    f.template Component<ParticleEmitterComponent>("ParticleEmitter", [](auto& v, auto& c) {
        v.List("ParticlesContainer", "Size", "Particle", c.Particles, [&](auto& p) {
            v.Required("IsActive", Bool("Bool", p.Active));
            v.Required("Position", Vec2("Vec2DValue", p.Position));
            v.Required("Velocity", Vec2("Vec2DValue", p.Velocity));
            v.Required("Lifetime", Float("Value", p.Lifetime));
        });
        v.Value("IsActive", Bool("Bool", c.Active));
        v.Value("IsDecelerate", Bool("Bool", c.Decelerate));
        v.Value("Gravity", Bool("Bool", c.Gravity));
        v.Value("EnableBox", Bool("Bool", c.BoxSpawn));
        v.Value("BoxWidth", Float("Value", c.BoxWidth));
        v.Value("BoxHeight", Float("Value", c.BoxHeight));
        v.Value("NumberOfActive", Count("Value", c.NumberOfActive));
        v.Value("Texture", Text("Name", c.TexturePath));
        v.Value("Color", Text("Name", c.Colour));
        v.Value("ForceFactor", Float("Value", c.ForceFactor));
        v.Value("Lifetime", Float("Value", c.Lifetime));
        v.Value("EmitterRate", Float("Value", c.EmitterRate));
        v.Value("EmitterTimer", Float("Value", c.EmitterTimer));
        v.Value("Angle1", Float("Value", c.Angle1));
        v.Trigger("Angle2", Float("Value", c.Angle2));
    });
}

namespace detail {
// Counts how often each record is named, at compile time.
struct NamedRecords {
    std::array<int, ComponentTypes::kCount> times{};
    int unknown = 0;

    template <typename Record, typename Describe>
    constexpr void Component(const char*, const Describe&) {
        if constexpr (ComponentTypes::Contains<Record>()) {
            ++times[ComponentTypes::IndexOf<Record>()];
        } else {
            ++unknown;
        }
    }
};

// The grid record has no form in entity documents: the editor's grid is
// the world's tile grid, with files of its own.
constexpr bool NamesEveryRecordOnce() {
    NamedRecords named;
    ForEachComponent(named);
    bool once = named.unknown == 0;
    ComponentTypes::ForEach([&]<typename Record>() {
        const int expected = std::is_same_v<Record, GridComponent> ? 0 : 1;
        once = once && named.times[ComponentTypes::IndexOf<Record>()] == expected;
    });
    return once;
}
}  // namespace detail

// A record missing here would be dropped by every save without a word.
static_assert(detail::NamesEveryRecordOnce(),
              "every component record but the grid's needs exactly one element description");

}  // namespace kelvane::elements
