/*
 * Ageing a shot only adds its id to the removal queue, and taking from the queue is what shortens
 * the list, so the list is not changed while it is being aged.
 */
#include "systems/combat/ShotQueue.h"

#include <algorithm>

namespace kelvane {

void AgeShots(std::vector<LiveProjectile>& inFlight, std::deque<Entity>& removals, float dt) {
    for (LiveProjectile& shot : inFlight) {
        shot.Age += dt;
        if (shot.Age >= shot.Lifetime) {
            removals.push_back(shot.entity);
        }
    }
}

std::optional<Entity> TakeNextRemoval(std::vector<LiveProjectile>& inFlight,
                                      std::deque<Entity>& removals) {
    while (!removals.empty()) {
        const Entity shot = removals.front();
        removals.pop_front();
        const auto found =
            std::find_if(inFlight.begin(), inFlight.end(),
                         [shot](const LiveProjectile& p) { return p.entity == shot; });
        if (found != inFlight.end()) {
            // Once erased, the shot is not found again, so a second entry for it is dropped.
            inFlight.erase(found);
            return shot;
        }
    }
    return std::nullopt;
}

}  // namespace kelvane
