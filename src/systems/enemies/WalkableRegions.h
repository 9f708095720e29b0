#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "ecs/Entity.h"
#include "systems/enemies/PathSearch.h"

namespace kelvane {

class GameMap;

// The walkable cells of the map grouped by what joins them through their
// eight neighbours. A search towards a cell in no group its start touches
// fails after visiting everything it can reach, every frame while the
// player stays walled in; the groups answer that at once.
class WalkableRegions {
public:
    using IsBlocker = std::function<bool(Entity)>;

    // Regroups the cells when the map is not the one grouped last, or when
    // a cell's entity no longer blocks as it did (a broken wall opens its
    // cell).
    void Refresh(const GameMap& map, const IsBlocker& isBlocker);
    // Whether the cell held a blocking entity when last refreshed: the path
    // search's test, without looking the cell up in the map.
    bool IsBlocked(Cell cell) const { return LabelOf(cell) == 0; }
    // False only when no path of walkable cells leads from start to goal,
    // as the path search would find with the same blocking cells.
    bool MayReach(Cell start, Cell goal) const;

private:
    bool IsCurrent(const GameMap& map, const IsBlocker& isBlocker) const;
    void Regroup(const GameMap& map, const IsBlocker& isBlocker);
    int LabelOf(Cell cell) const;

    int rows_ = 0;
    int columns_ = 0;
    std::vector<std::pair<int, Entity>> cells_;  // the cell table grouped last
    std::vector<bool> blocking_;                 // one for each of cells_
    std::vector<int> labels_;                    // 0 for a blocked cell
};

}  // namespace kelvane
