/*
 * Per-entity data for walking a path over grid cells, with the defaults a fresh record starts
 * from.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <glm/vec2.hpp>
#include <string_view>

namespace kelvane {

struct AIComponent {
    static constexpr std::string_view kName = "AIComponent";

    // Grid cells still to walk, nearest first.
    std::deque<glm::ivec2> Path;
    std::uint64_t PathStep = 0;
    bool CanSearch = true;
    bool CanMove = true;
    float SpeedFactor = 1.0f;
    float Detection = 220.0f;

    // Compares every field: Path cell by cell in order, the floats exactly.
    bool operator==(const AIComponent&) const = default;
};

}  // namespace kelvane
