#include "format/EntityWriter.h"

#include <map>

#include "ecs/EcsCore.h"
#include "ecs/components/Components.h"
#include "serialization/ISerializer.h"

namespace kelvane {
namespace {

// Writes one value element under the current component element.
template <typename Write>
void Value(ISerializer& w, const char* name, Write&& write) {
    w.PushChild(name);
    write();
    w.Pop();
}

void WriteXY(ISerializer& w, glm::vec2 value) {
    w.WriteFloat("X", value.x);
    w.WriteFloat("Y", value.y);
}

void WriteBoxCorners(ISerializer& w, const BoundingBox& box) {
    w.WriteVec2("Min_Position", box.Min_Position);
    w.WriteVec2("Min_DistFromPivot", box.Min_DistFromPivot);
    w.WriteVec2("Max_Position", box.Max_Position);
    w.WriteVec2("Max_DistFromPivot", box.Max_DistFromPivot);
}

std::string Name(std::string_view name) {
    return std::string(name);
}

class EntityElementWriter {
public:
    EntityElementWriter(ISerializer& writer, EcsCore& ecs, Entity entity,
                        const std::map<Entity, std::size_t>& fileIndex)
        : w_(writer), ecs_(ecs), entity_(entity), fileIndex_(fileIndex) {}

    void WriteAll() {
        Write<EntityComponent>("EntityType", &EntityElementWriter::EntityType);
        Write<TransformComponent>("Transform", &EntityElementWriter::Transform);
        Write<RigidBodyComponent>("RigidBody2D", &EntityElementWriter::RigidBody);
        Write<ColliderComponent>("Collider2D", &EntityElementWriter::Collider);
        Write<RenderComponent>("Render", &EntityElementWriter::Render);
        Write<MovementComponent>("Movement", &EntityElementWriter::Movement);
        Write<AnimationComponent>("Animation", &EntityElementWriter::Animation);
        Write<TextureComponent>("Texture", &EntityElementWriter::Texture);
        Write<PlayerCombatComponent>("PlayerCombat", &EntityElementWriter::PlayerCombat);
        Write<AIComponent>("AIScript", &EntityElementWriter::AI);
        Write<AudioComponent>("Audio", &EntityElementWriter::Audio);
        Write<EnemyCombatComponent>("EnemyCombat", &EntityElementWriter::EnemyCombat);
        Write<InteractableComponent>("Interactables", &EntityElementWriter::Interactable);
        Write<ParentChildComponent>("ParentChild", &EntityElementWriter::ParentChild);
        Write<ScriptComponent>("Script", &EntityElementWriter::Script);
        Write<SliderComponent>("Slider", &EntityElementWriter::Slider);
        Write<FontComponent>("Font", &EntityElementWriter::Font);
        Write<PointLightComponent>("PointLight", &EntityElementWriter::PointLight);
        Write<ParticleEmitterComponent>("ParticleEmitter", &EntityElementWriter::Particles);
    }

private:
    template <typename Component>
    void Write(const char* element, void (EntityElementWriter::*write)(const Component&)) {
        if (!ecs_.HasComponent<Component>(entity_)) {
            return;
        }
        w_.PushChild(element);
        (this->*write)(ecs_.GetComponent<Component>(entity_));
        w_.Pop();
    }

    void EntityType(const EntityComponent& c) {
        Value(w_, "EntityID", [&] { w_.WriteString("Name", c.Name); });
        Value(w_, "EntityState",
              [&] { w_.WriteString("State", Name(EntityStateName(c.CurrentState))); });
        Value(w_, "Type", [&] { w_.WriteString("Value", Name(EntityTypeName(c.Type))); });
    }

    void Transform(const TransformComponent& c) {
        Value(w_, "Position", [&] { WriteXY(w_, c.Position); });
        Value(w_, "Scale", [&] { WriteXY(w_, c.Scale); });
        Value(w_, "Rotation", [&] { w_.WriteFloat("Value", c.Rotation); });
    }

    void RigidBody(const RigidBodyComponent& c) {
        Value(w_, "Mass", [&] { w_.WriteFloat("Value", c.Mass); });
        Value(w_, "MaxVelocity", [&] { WriteXY(w_, c.MaxVelocity); });
        Value(w_, "GravityScale", [&] { WriteXY(w_, c.GravityScale); });
    }

    void Collider(const ColliderComponent& c) {
        Value(w_, "RectangleBB", [&] { WriteBoxCorners(w_, c.Box); });
        Value(w_, "Size", [&] { w_.WriteFloat("Value", c.Box.Size); });
        Value(w_, "IsTrigger", [&] { w_.WriteBool("bool", c.IsTrigger); });
        Value(w_, "Pivot", [&] { WriteXY(w_, c.Box.Pivot); });
        Value(w_, "BBScale", [&] { WriteXY(w_, c.Box.BBScale); });
        Value(w_, "BBRotation", [&] { w_.WriteFloat("Value", c.Box.BBRotation); });
        Value(w_, "BBType",
              [&] { w_.WriteString("Value", Name(BoundingBoxKindName(c.Box.BBType))); });
        Value(w_, "TransformOffset", [&] { w_.WriteVec2("Vec2DValue", c.TransformOffset); });
    }

    void Render(const RenderComponent& c) {
        Value(w_, "Shader", [&] { w_.WriteUnsigned("Value", Unsigned(c.Shader)); });
        Value(w_, "Mesh", [&] { w_.WriteUnsigned("Value", Unsigned(c.Mesh)); });
        Value(w_, "Layer", [&] { w_.WriteUnsigned("Value", Unsigned(c.Layer)); });
        Value(w_, "Colour", [&] { w_.WriteString("Type", c.Colour); });
        Value(w_, "Alpha", [&] { w_.WriteFloat("opacity", c.Alpha); });
        Value(w_, "Invisible", [&] { w_.WriteBool("State", c.Invisible); });
        Value(w_, "Animation", [&] {
            w_.WriteVec2("Point1", c.Point1);
            w_.WriteVec2("Point2", c.Point2);
            w_.WriteFloat("Timer", c.Timer);
        });
    }

    void Movement(const MovementComponent&) {
        Value(w_, "MoveBit", [] {});
    }

    void Animation(const AnimationComponent& c) {
        Value(w_, "AnimationState", [&] { w_.WriteString("CurrentState", c.AnimationState); });
        Value(w_, "Timer", [&] { w_.WriteFloat("Value", c.Timer); });
    }

    void Texture(const TextureComponent& c) {
        Value(w_, "TexturePath", [&] { w_.WriteString("Name", c.TexturePath); });
    }

    void AttackBoxShape(const BoundingBox& box) {
        Value(w_, "Pivot", [&] { WriteXY(w_, box.Pivot); });
        Value(w_, "BBScale", [&] { WriteXY(w_, box.BBScale); });
        Value(w_, "BBRotation", [&] { w_.WriteFloat("Value", box.BBRotation); });
        Value(w_, "BBType", [&] { w_.WriteString("Type", Name(BoundingBoxKindName(box.BBType))); });
    }

    void Sequence(const AttackSequence& s) {
        Value(w_, "TransitionLifetime", [&] { w_.WriteFloat("Value", s.TransitionLifetime); });
        Value(w_, "DelayLifetime", [&] { w_.WriteFloat("Value", s.DelayLifetime); });
        Value(w_, "SwordPhase", [&] {
            Value(w_, "KnockbackForce", [&] { w_.WriteVec2("Vec2DValue", s.SwordKnockbackForce); });
            Value(w_, "ColliderScale", [&] { w_.WriteVec2("Vec2DValue", s.SwordColliderScale); });
            Value(w_, "PhaseLifetime", [&] { w_.WriteFloat("Value", s.SwordPhaseLifetime); });
            Value(w_, "Rotation", [&] { w_.WriteFloat("Value", s.SwordRotation); });
            Value(w_, "Damage", [&] { w_.WriteInt("Value", s.SwordDamage); });
            Value(w_, "TransformOffset",
                  [&] { w_.WriteVec2("Vec2DValue", s.SwordTransformOffset); });
        });
        Value(w_, "BowPhase", [&] {
            Value(w_, "KnockbackForce", [&] { w_.WriteVec2("Vec2DValue", s.BowKnockbackForce); });
            Value(w_, "KnockbackOnPlayer",
                  [&] { w_.WriteVec2("Vec2DValue", s.BowKnockbackOnPlayer); });
            Value(w_, "Damage", [&] { w_.WriteInt("Value", s.BowDamage); });
            Value(w_, "ArrowLifetime", [&] { w_.WriteFloat("Value", s.ArrowLifetime); });
            Value(w_, "PhaseLifetime", [&] { w_.WriteFloat("Value", s.BowPhaseLifetime); });
            Value(w_, "shotpointoffset", [&] { w_.WriteVec2("Vec2DValue", s.BowShotpointOffset); });
            Value(w_, "shotcount", [&] { w_.WriteInt("Value", s.BowShotCount); });
        });
        Value(w_, "StaffPhase", [&] {
            Value(w_, "KnockbackForce", [&] { w_.WriteVec2("Vec2DValue", s.StaffKnockbackForce); });
            Value(w_, "KnockbackOnPlayer",
                  [&] { w_.WriteVec2("Vec2DValue", s.StaffKnockbackOnPlayer); });
            Value(w_, "Damage", [&] { w_.WriteInt("Value", s.StaffDamage); });
            Value(w_, "projectileLifetime",
                  [&] { w_.WriteFloat("Value", s.StaffProjectileLifetime); });
            Value(w_, "PhaseLifetime", [&] { w_.WriteFloat("Value", s.StaffPhaseLifetime); });
            Value(w_, "shotpointoffset",
                  [&] { w_.WriteVec2("Vec2DValue", s.StaffShotpointOffset); });
            Value(w_, "shotcount", [&] { w_.WriteInt("Value", s.StaffShotCount); });
        });
    }

    void PlayerCombat(const PlayerCombatComponent& c) {
        Value(w_, "Health", [&] { w_.WriteInt("Value", c.Health); });
        Value(w_, "AttackColliderAABB", [&] { WriteBoxCorners(w_, c.AttackBox); });
        Value(w_, "AttackColliderSize", [&] { w_.WriteFloat("Value", c.AttackBox.Size); });
        AttackBoxShape(c.AttackBox);
        for (std::size_t k = 0; k < c.Sequences.size(); ++k) {
            w_.PushIndexedChild("AttackSequence", k + 1);
            Sequence(c.Sequences[k]);
            w_.Pop();
        }
        Value(w_, "Weapon", [&] { w_.WriteString("Type", Name(WeaponName(c.Weapon))); });
    }

    void AI(const AIComponent& c) {
        Value(w_, "Detection", [&] { w_.WriteFloat("radius", c.Detection); });
        Value(w_, "HasComponent", [] {});
    }

    void Audio(const AudioComponent& c) {
        Value(w_, "AudioPath", [&] { w_.WriteString("Path", c.AudioPath); });
        Value(w_, "AudioPath2", [&] { w_.WriteString("Path", c.AudioPath2); });
    }

    void EnemyCombat(const EnemyCombatComponent& c) {
        Value(w_, "Health", [&] { w_.WriteInt("Value", c.Health); });
        Value(w_, "EnemyAttackColliderAABB", [&] { WriteBoxCorners(w_, c.AttackBox); });
        Value(w_, "EnemyAttackColliderSize", [&] { w_.WriteFloat("Value", c.AttackBox.Size); });
        AttackBoxShape(c.AttackBox);
        Value(w_, "ColliderScale", [&] { w_.WriteVec2("Vec2DValue", c.ColliderScale); });
        Value(w_, "CollideRotation", [&] { w_.WriteFloat("Value", c.CollideRotation); });
        Value(w_, "TransformOffset", [&] { w_.WriteVec2("Vec2DValue", c.TransformOffset); });
        Value(w_, "Shotpoint", [&] { w_.WriteVec2("Vec2DValue", c.Shotpoint); });
        Value(w_, "ShotpointOffset", [&] { w_.WriteVec2("Vec2DValue", c.ShotpointOffset); });
        Value(w_, "MeleeKnockbackForce",
              [&] { w_.WriteVec2("Vec2DValue", c.MeleeKnockbackForce); });
        Value(w_, "RangedKnockbackForce",
              [&] { w_.WriteVec2("Vec2DValue", c.RangedKnockbackForce); });
        Value(w_, "ProjectileLifetime", [&] { w_.WriteFloat("Value", c.ProjectileLifetime); });
        Value(w_, "DelayLifetime", [&] { w_.WriteFloat("Value", c.DelayLifetime); });
        Value(w_, "RecoverLifetime", [&] { w_.WriteFloat("Value", c.RecoverLifetime); });
        Value(w_, "dumbassmode", [&] { w_.WriteBool("bool", c.Passive); });
        Value(w_, "deathlifetime", [&] { w_.WriteFloat("duration", c.DeathLifetime); });
        Value(w_, "EnemyType", [&] { w_.WriteString("Type", Name(EnemyKindName(c.EnemyType))); });
    }

    void Interactable(const InteractableComponent& c) {
        Value(w_, "InteractableType",
              [&] { w_.WriteString("Type", Name(InteractableKindName(c.InteractableType))); });
        Value(w_, "WeaponType", [&] { w_.WriteString("Type", Name(WeaponName(c.WeaponType))); });
        Value(w_, "Health", [&] { w_.WriteInt("Value", c.Health); });
    }

    void ParentChild(const ParentChildComponent& c) {
        if (const auto parent = fileIndex_.find(c.Parent); parent != fileIndex_.end()) {
            Value(w_, "EntityAttached",
                  [&] { w_.WriteInt("ID", static_cast<int>(parent->second)); });
        }
        Value(w_, "Offset", [&] { w_.WriteVec2("Vec2DValue", c.Offset); });
    }

    void Script(const ScriptComponent& c) {
        Value(w_, "ScriptName", [&] { w_.WriteString("Name", c.ScriptName); });
        Value(w_, "Placeholder1", [&] { w_.WriteBool("Bool", c.Placeholder1); });
        Value(w_, "State", [&] { w_.WriteBool("Bool", c.State); });
    }

    void Slider(const SliderComponent& c) {
        Value(w_, "MinRange", [&] { w_.WriteFloat("Value", c.MinRange); });
        Value(w_, "MaxRange", [&] { w_.WriteFloat("Value", c.MaxRange); });
        Value(w_, "Divident", [&] { w_.WriteFloat("Value", c.Divident); });
    }

    void Font(const FontComponent& c) {
        Value(w_, "FontType", [&] { w_.WriteString("ID", Name(FontKindName(c.FontType))); });
        Value(w_, "Offset", [&] { w_.WriteFloat("Value", c.Offset); });
        Value(w_, "Content", [&] { w_.WriteString("Text", c.Content); });
    }

    void PointLight(const PointLightComponent& c) {
        Value(w_, "Ambient", [&] { w_.WriteFloat("Value", c.Ambient); });
        Value(w_, "Specular", [&] { w_.WriteFloat("Value", c.Specular); });
    }

    void Particles(const ParticleEmitterComponent& c) {
        Value(w_, "ParticlesContainer", [&] {
            w_.WriteUnsigned("Size", c.Particles.size());
            for (std::size_t k = 0; k < c.Particles.size(); ++k) {
                const Particle& p = c.Particles[k];
                w_.PushIndexedChild("Particle", k + 1);
                Value(w_, "IsActive", [&] { w_.WriteBool("Bool", p.Active); });
                Value(w_, "Position", [&] { w_.WriteVec2("Vec2DValue", p.Position); });
                Value(w_, "Velocity", [&] { w_.WriteVec2("Vec2DValue", p.Velocity); });
                Value(w_, "Lifetime", [&] { w_.WriteFloat("Value", p.Lifetime); });
                w_.Pop();
            }
        });
        Value(w_, "IsActive", [&] { w_.WriteBool("Bool", c.Active); });
        Value(w_, "IsDecelerate", [&] { w_.WriteBool("Bool", c.Decelerate); });
        Value(w_, "Gravity", [&] { w_.WriteBool("Bool", c.Gravity); });
        Value(w_, "EnableBox", [&] { w_.WriteBool("Bool", c.BoxSpawn); });
        Value(w_, "BoxWidth", [&] { w_.WriteFloat("Value", c.BoxWidth); });
        Value(w_, "BoxHeight", [&] { w_.WriteFloat("Value", c.BoxHeight); });
        Value(w_, "NumberOfActive", [&] { w_.WriteUnsigned("Value", c.NumberOfActive); });
        Value(w_, "Texture", [&] { w_.WriteString("Name", c.TexturePath); });
        Value(w_, "Color", [&] { w_.WriteString("Name", c.Colour); });
        Value(w_, "ForceFactor", [&] { w_.WriteFloat("Value", c.ForceFactor); });
        Value(w_, "Lifetime", [&] { w_.WriteFloat("Value", c.Lifetime); });
        Value(w_, "EmitterRate", [&] { w_.WriteFloat("Value", c.EmitterRate); });
        Value(w_, "EmitterTimer", [&] { w_.WriteFloat("Value", c.EmitterTimer); });
        Value(w_, "Angle1", [&] { w_.WriteFloat("Value", c.Angle1); });
        Value(w_, "Angle2", [&] { w_.WriteFloat("Value", c.Angle2); });
    }

    // Render indices are unsigned in files; a negative one has no file form.
    static std::uint64_t Unsigned(int value) {
        return value < 0 ? 0 : static_cast<std::uint64_t>(value);
    }

    ISerializer& w_;
    EcsCore& ecs_;
    Entity entity_;
    const std::map<Entity, std::size_t>& fileIndex_;
};

void WriteEntities(ISerializer& writer, EcsCore& ecs, const std::string& root,
                   const std::vector<Entity>& entities, bool withTotalCount,
                   const EntityFileExtras& extras) {
    std::map<Entity, std::size_t> fileIndex;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        fileIndex[entities[i]] = i;
    }
    writer.Reset();
    writer.PushChild(root);
    if (withTotalCount) {
        writer.PushChild("Entities");
        writer.WriteUnsigned("TotalCount", entities.size());
        writer.Pop();
    }
    if (extras.rootValues) {
        extras.rootValues(writer);
    }
    for (std::size_t i = 0; i < entities.size(); ++i) {
        writer.PushIndexedChild("Entity", i);
        if (extras.entityPrefix) {
            extras.entityPrefix(writer, entities[i]);
        }
        EntityElementWriter(writer, ecs, entities[i], fileIndex).WriteAll();
        writer.Pop();
    }
    writer.Reset();
}

}  // namespace

void WriteEntities(ISerializer& writer, EcsCore& ecs, const std::string& root,
                   const std::vector<Entity>& entities, bool withTotalCount) {
    WriteEntities(writer, ecs, root, entities, withTotalCount, {});
}

void WriteEntities(ISerializer& writer, EcsCore& ecs, const std::string& root,
                   const std::vector<Entity>& entities, const EntityFileExtras& extras) {
    WriteEntities(writer, ecs, root, entities, true, extras);
}

}  // namespace kelvane
