#pragma once

#include <string_view>

namespace kelvane {

// The direction of the moving and attacking states (6 to 13) as it appears in
// animation names: "Left", "Right", "Up" or "Down"; empty for other states.
std::string_view DirectionOfState(int state);

}  // namespace kelvane
