/*
 * Flood-fills the unblocked cells of the map into numbered groups, so that whether one cell can
 * lead to another is settled by comparing labels. Refresh has to run first: it regroups only when
 * the stored size, cell table or blocking answers differ from the map's, and the queries then read
 * the labels alone. Blocked cells and cells off the grid share label 0, while groups count up from
 * 1.
 */
#include "systems/enemies/WalkableRegions.h"

#include <algorithm>

#include "world/GameMap.h"

namespace kelvane {

void WalkableRegions::Refresh(const GameMap& map, const IsBlocker& isBlocker) {
    if (!map.HasMap()) {
        rows_ = columns_ = 0;
        cells_.clear();
        blocking_.clear();
        labels_.clear();
        return;
    }
    if (!IsCurrent(map, isBlocker)) {
        Regroup(map, isBlocker);
    }
}

// A new map changes the size or the cell table; a freed cell shows as an
// entity that is gone or blocks no longer (its id taken by something else).
bool WalkableRegions::IsCurrent(const GameMap& map, const IsBlocker& isBlocker) const {
    const auto& table = map.Cells();
    // The sizes must agree before std::equal runs, since it reads as many entries of cells_ as the
    // table has.
    if (map.height != rows_ || map.width != columns_ || table.size() != cells_.size() ||
        !std::equal(table.begin(), table.end(), cells_.begin(), [](const auto& a, const auto& b) {
            return a.first == b.first && a.second == b.second;
        })) {
        return false;
    }
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (isBlocker(cells_[i].second) != blocking_[i]) {
            return false;
        }
    }
    return true;
}

void WalkableRegions::Regroup(const GameMap& map, const IsBlocker& isBlocker) {
    rows_ = std::max(map.height, 0);
    columns_ = std::max(map.width, 0);
    cells_.assign(map.Cells().begin(), map.Cells().end());
    blocking_.assign(cells_.size(), false);
    // -1 marks a cell not visited yet, and none is left once the fill ends. A cell without a table
    // entry counts as walkable, because only a blocking entity writes a 0.
    labels_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_), -1);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const auto [index, entity] = cells_[i];
        blocking_[i] = isBlocker(entity);
        if (blocking_[i] && index >= 0 && static_cast<std::size_t>(index) < labels_.size()) {
            labels_[static_cast<std::size_t>(index)] = 0;
        }
    }
    int next = 0;
    std::vector<int> stack;
    for (std::size_t seed = 0; seed < labels_.size(); ++seed) {
        if (labels_[seed] != -1) {
            continue;
        }
        // Three cells in a row with the middle one blocked end up as 1, 0, 2.
        labels_[seed] = ++next;
        stack.push_back(static_cast<int>(seed));
        while (!stack.empty()) {
            const int index = stack.back();
            stack.pop_back();
            const int row = index / columns_;
            const int column = index % columns_;
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    const int r = row + dr;
                    const int c = column + dc;
                    // The column needs its own test: with 4 columns, column 4 of row 0 would give
                    // index 4, which is the first cell of row 1.
                    if (r < 0 || c < 0 || r >= rows_ || c >= columns_) {
                        continue;
                    }
                    int& label = labels_[static_cast<std::size_t>(r * columns_ + c)];
                    if (label == -1) {
                        // Labelled when pushed rather than when popped, so no cell enters the
                        // stack twice.
                        label = next;
                        stack.push_back(r * columns_ + c);
                    }
                }
            }
        }
    }
}

int WalkableRegions::LabelOf(Cell cell) const {
    if (cell.x < 0 || cell.y < 0 || cell.x >= rows_ || cell.y >= columns_) {
        return 0;
    }
    return labels_[static_cast<std::size_t>(cell.x * columns_ + cell.y)];
}

// The search leaves the start through its walkable neighbours, whether or
// not the start itself is blocked, and never enters a blocked goal.
bool WalkableRegions::MayReach(Cell start, Cell goal) const {
    // With nothing grouped there is no ground to rule a path out.
    if (labels_.empty()) {
        return true;
    }
    const int target = LabelOf(goal);
    if (target == 0) {
        return false;
    }
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            // Neighbours off the grid read as 0 and cannot match, as the target is not 0 here.
            if ((dr != 0 || dc != 0) && LabelOf({start.x + dr, start.y + dc}) == target) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace kelvane
