/*
 * Holds a point light's ambient and specular values as plain data, with no position of its own.
 */
#pragma once

#include <string_view>

namespace kelvane {

struct PointLightComponent {
    static constexpr std::string_view kName = "PointLightComponent";

    float Ambient = 0.1f;
    float Specular = 32.0f;

    bool operator==(const PointLightComponent&) const = default;
};

}  // namespace kelvane
