/*
 * Holds how an entity is drawn: shader, mesh and layer numbers, colour name, alpha, visibility,
 * texture region and two time values.
 */
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <string_view>

namespace kelvane {

struct RenderComponent {
    static constexpr std::string_view kName = "RenderComponent";

    int Shader = 0;
    int Mesh = 0;
    int Layer = 1;
    float Alpha = 1.0f;
    bool Invisible = false;
    std::string Colour = "WHITE";
    // Texture coordinates of the drawn region.
    glm::vec2 Point1{0.0f, 0.0f};
    // Together with Point1, the default covers the whole texture.
    glm::vec2 Point2{1.0f, 1.0f};
    float Timer = 0.0f;
    float Elapsed = 0.0f;

    bool operator==(const RenderComponent&) const = default;
};

}  // namespace kelvane
