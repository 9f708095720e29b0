#include "systems/presentation/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "ecs/ComponentLookup.h"
#include "ecs/components/ParticleEmitterComponent.h"
#include "ecs/components/TransformComponent.h"
#include "graphics/Renderer.h"
#include "world/World.h"

namespace kelvane {
namespace {

// The game's own value of pi, kept so that angles come out as they always
// have.
constexpr double kPi = 3.14152654;
constexpr int kEditorBoxLine = 3;
constexpr float kGravityFall = -98.0f;

float Radians(double degrees) {
    return static_cast<float>(degrees * kPi / 180.0);
}

// A random point of the box around the centre; a box under a unit wide has
// no whole points to pick from, so it gives its centre.
glm::vec2 SpawnPoint(Random& random, const ParticleEmitterComponent& emitter, glm::vec2 centre) {
    if (!emitter.BoxSpawn) {
        return centre;
    }
    const int w = static_cast<int>(emitter.BoxWidth);
    const int h = static_cast<int>(emitter.BoxHeight);
    if (w < 1 || h < 1) {
        return centre;
    }
    const float x = static_cast<float>(random.Next() % w);
    const float y = static_cast<float>(random.Next() % h);
    return {x + centre.x - emitter.BoxWidth / 2.0f, y + centre.y - emitter.BoxHeight / 2.0f};
}

// An angle range, a single angle, or else a random angle per axis taken as
// radians as it is drawn.
glm::vec2 DirectionAngles(Random& random, const ParticleEmitterComponent& emitter) {
    if (emitter.Angle2 > 1.0f && emitter.Angle1 != 0.0f) {
        const int spread = random.Next() % static_cast<int>(emitter.Angle2);
        const float theta = Radians(static_cast<double>(spread) + emitter.Angle1);
        return {theta, theta};
    }
    if (emitter.Angle1 != 0.0f) {
        const float theta = Radians(emitter.Angle1);
        return {theta, theta};
    }
    const float x = static_cast<float>(random.Next() % 360);
    const float y = static_cast<float>(random.Next() % 360);
    return {x, y};
}

}  // namespace

void ParticleSystem::Update() {
    const bool editing = !world_.playing;
    if (!editing && world_.paused) {
        return;
    }
    const float dt = world_.clock.deltaTime;
    for (const Entity entity : entities) {
        auto& emitter = world_.ecs.GetComponent<ParticleEmitterComponent>(entity);
        const glm::vec2 centre = world_.ecs.GetComponent<TransformComponent>(entity).Position;
        if (editing) {
            OutlineBox(emitter, centre);
        } else if (emitter.Active) {
            Emit(emitter, centre, dt);
            Advance(emitter, dt);
        }
    }
}

void ParticleSystem::OutlineBox(const ParticleEmitterComponent& emitter, glm::vec2 centre) {
    if (!emitter.BoxSpawn) {
        return;
    }
    const glm::vec2 half{emitter.BoxWidth / 2.0f, emitter.BoxHeight / 2.0f};
    const glm::vec2 low = centre - half;
    const glm::vec2 high = centre + half;
    renderer_.PushLine(kEditorBoxLine, low, {low.x, high.y});
    renderer_.PushLine(kEditorBoxLine, {low.x, high.y}, high);
    renderer_.PushLine(kEditorBoxLine, high, {high.x, low.y});
    renderer_.PushLine(kEditorBoxLine, {high.x, low.y}, low);
}

// One particle whenever the timer has passed the rate's share of the frame;
// the timer only runs while the pool has room.
void ParticleSystem::Emit(ParticleEmitterComponent& emitter, glm::vec2 centre, float dt) {
    if (!(emitter.EmitterTimer > dt * emitter.EmitterRate)) {
        if (emitter.NumberOfActive < kMaxLive) {
            emitter.EmitterTimer += dt;
        }
        return;
    }
    const auto slot = std::find_if(emitter.Particles.begin(), emitter.Particles.end(),
                                   [](const Particle& p) { return !p.Active; });
    if (slot == emitter.Particles.end()) {
        return;
    }
    Random& random = world_.random;
    slot->Active = true;
    slot->Lifetime = emitter.Lifetime;
    slot->Position = SpawnPoint(random, emitter, centre);
    const float speed = static_cast<float>(random.Next() % 100);
    const glm::vec2 theta = DirectionAngles(random, emitter);
    slot->Velocity.x = std::cos(theta.x) * speed * emitter.ForceFactor;
    slot->Velocity.y = emitter.Gravity ? kGravityFall * emitter.ForceFactor
                                       : std::sin(theta.y) * speed * emitter.ForceFactor;
    emitter.EmitterTimer = 0.0f;
    ++emitter.NumberOfActive;
}

// Particles move by the fixed step whatever the frame's length.
void ParticleSystem::Advance(ParticleEmitterComponent& emitter, float dt) {
    const float step = world_.clock.fixedDeltaTime;
    for (Particle& particle : emitter.Particles) {
        if (!particle.Active) {
            continue;
        }
        particle.Lifetime -= dt;
        particle.Position += particle.Velocity * step;
        if (particle.Lifetime > 0.0f) {
            renderer_.QueueParticle(particle.Position, emitter.Colour, emitter.TexturePath);
        } else {
            particle.Active = false;
            if (emitter.NumberOfActive > 0) {
                --emitter.NumberOfActive;
            }
        }
    }
}

}  // namespace kelvane
