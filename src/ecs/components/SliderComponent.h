/*
 * Holds a slider's lower and upper range and a third number, Divident, all starting at zero.
 */
#pragma once

#include <string_view>

namespace kelvane {

struct SliderComponent {
    static constexpr std::string_view kName = "SliderComponent";

    float MinRange = 0.0f;
    float MaxRange = 0.0f;
    float Divident = 0.0f;

    bool operator==(const SliderComponent&) const = default;
};

}  // namespace kelvane
