#pragma once

#include <cstdint>
#include <string_view>

namespace kelvane {

struct MovementComponent {
    static constexpr std::string_view kName = "MovementComponent";

    // MoveDirection bits of the keys held this frame.
    std::uint8_t MoveBit = 0;
    int Speed = 1;

    bool operator==(const MovementComponent&) const = default;
};

}  // namespace kelvane
