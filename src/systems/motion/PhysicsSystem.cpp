#include "systems/motion/PhysicsSystem.h"

#include <cmath>

#include "ecs/ComponentLookup.h"
#include "ecs/components/RigidBodyComponent.h"
#include "ecs/components/TransformComponent.h"
#include "world/World.h"

namespace kelvane {
namespace {

// With no force, a body loses a third of its speed per step at 60 steps per
// second; this is the game's only friction.
constexpr float kDecayRate = 40.0f;
// Below this speed an axis comes to rest.
constexpr float kRestSpeed = 0.1f;

// A mass of 0 or less (or NaN) would turn every force into an infinite or
// undefined velocity that then spreads through collision.
bool HasUsableMass(const RigidBodyComponent& body) {
    return body.Mass > 0.0f;
}

float StepAxis(float v, float a, float limit, float dt) {
    if (a == 0.0f) {
        return v * kDecayRate * dt;
    }
    // Pushing against the direction of travel is never limited, so braking
    // always works.
    if (std::abs(v) < limit || v * a < 0.0f) {
        return v + a * dt;
    }
    // At or past the limit and pushed further: pinned to exactly the limit,
    // even when an impulse had made the body faster.
    if (v > 0.0f) {
        return limit;
    }
    if (v < 0.0f) {
        return -limit;
    }
    return v;
}

float RestIfSlow(float v) {
    return std::abs(v) < kRestSpeed ? 0.0f : v;
}

}  // namespace

void IntegrateBody(RigidBodyComponent& body, TransformComponent& transform, float dt) {
    const glm::vec2 a = HasUsableMass(body) ? body.Force / body.Mass : glm::vec2{0.0f, 0.0f};
    body.Velocity.x = StepAxis(body.Velocity.x, a.x, body.MaxVelocity.x, dt);
    body.Velocity.y = StepAxis(body.Velocity.y, a.y, body.MaxVelocity.y, dt);
    if (body.GravityEnabled) {
        body.Velocity += body.GravityScale * dt;
    }
    body.Velocity = {RestIfSlow(body.Velocity.x), RestIfSlow(body.Velocity.y)};
    transform.Position += body.Velocity * dt;
}

void PhysicsSystem::Update() {
    EcsCore& ecs = world_.ecs;
    const float dt = world_.clock.fixedDeltaTime;
    for (const Entity entity : entities) {
        const int type = EntityTypeOf(world_.ecs, entity);
        if (type == EntityType::Wall || type == EntityType::Floor) {
            continue;
        }
        IntegrateBody(ecs.GetComponent<RigidBodyComponent>(entity),
                      ecs.GetComponent<TransformComponent>(entity), dt);
    }
}

bool PhysicsSystem::OnPostUpdate(PostUpdateEvent event) {
    auto* body = FindComponent<RigidBodyComponent>(world_.ecs, event.entity);
    auto* transform = FindComponent<TransformComponent>(world_.ecs, event.entity);
    if (body != nullptr && transform != nullptr && body->Displacement != glm::vec2{0.0f, 0.0f}) {
        transform->Position += body->Displacement * world_.clock.fixedDeltaTime;
    }
    return false;
}

bool PhysicsSystem::OnSetForce(SetForceEvent event) {
    if (auto* body = FindComponent<RigidBodyComponent>(world_.ecs, event.entity)) {
        body->Force = event.force;
    }
    return false;
}

bool PhysicsSystem::OnApplyForce(ApplyForceEvent event) {
    auto* body = FindComponent<RigidBodyComponent>(world_.ecs, event.entity);
    auto* transform = FindComponent<TransformComponent>(world_.ecs, event.entity);
    if (body == nullptr || transform == nullptr || !HasUsableMass(*body)) {
        return false;
    }
    const float dt = world_.clock.fixedDeltaTime;
    body->Velocity = event.force / body->Mass * dt;
    if (event.mode == 1) {
        transform->Position += body->Velocity * dt;
    }
    return false;
}

}  // namespace kelvane
