/*
 * Holds an emitter's settings next to its running state: the particles, a count of active ones and
 * a timer. The particles are stored by value inside the component, so copying or comparing an
 * emitter goes through the list.
 */
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane {

struct Particle {
    bool Active = false;
    glm::vec2 Position{0.0f, 0.0f};
    glm::vec2 Velocity{0.0f, 0.0f};
    float Lifetime = 0.0f;

    bool operator==(const Particle&) const = default;
};

struct ParticleEmitterComponent {
    static constexpr std::string_view kName = "ParticleEmitterComponent";

    std::vector<Particle> Particles;
    bool Active = false;
    bool Decelerate = true;
    bool Gravity = false;
    bool BoxSpawn = false;
    float BoxWidth = 1.0f;
    float BoxHeight = 1.0f;
    // Stored apart from the Active flag of each particle, so code that changes one has to keep the
    // other in step.
    std::uint64_t NumberOfActive = 0;
    // Texture keys use the asset path form with backslashes.
    std::string TexturePath = "Assets\\Textures\\particle_grey.png";
    std::string Colour = "RED";
    float ForceFactor = 1.0f;
    float Lifetime = 1.0f;
    float EmitterRate = 0.0005f;
    float EmitterTimer = 0.0f;
    // Particles leave at an angle between these two.
    float Angle1 = 0.0f;
    float Angle2 = 0.0f;

    bool operator==(const ParticleEmitterComponent&) const = default;
};

}  // namespace kelvane
