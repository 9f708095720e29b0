#pragma once

#include <cstdint>
#include <vector>

#include "ecs/Entity.h"

namespace kelvane {

struct World;

// The viewport's Ctrl+V: a copy of the selected entity of the list with
// every component but the grid's, 60 units to the right, listed last and
// selected in place of its source. Returns the copy, or kNoEntity when the
// selection names no live entity.
Entity DuplicateSelected(World& world, std::vector<Entity>& list, std::uint64_t& selected);

}  // namespace kelvane
