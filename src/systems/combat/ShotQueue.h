#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "ecs/Entity.h"
#include "ecs/components/LiveProjectile.h"

namespace kelvane {

// Counts every shot in flight up to its lifetime and queues those that reach
// it for removal.
void AgeShots(std::vector<LiveProjectile>& inFlight, std::deque<Entity>& removals, float dt);

// Pops the removal queue until it names a shot still in flight, takes that
// shot out of flight and returns it. The queue may name a shot twice or one
// already gone, so whatever else it holds is dropped.
std::optional<Entity> TakeNextRemoval(std::vector<LiveProjectile>& inFlight,
                                      std::deque<Entity>& removals);

}  // namespace kelvane
