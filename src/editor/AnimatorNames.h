#pragma once

#include <string>
#include <vector>

namespace kelvane {

// The names the Animator offers for an animation: the state names (entity
// states, the "PMState" pause-menu steps, combat styles and end screens), and
// the entity tags, "None" first, under which the game looks animations up.
const std::vector<std::string>& AnimatorStateNames();
const std::vector<std::string>& AnimatorTagNames();

}  // namespace kelvane
