#include "systems/enemies/PathSearch.h"

#include <algorithm>
#include <cstdlib>

namespace kelvane {

namespace {

// Orders the open heap so that the best node is on top.
constexpr auto kWorse = [](const auto& a, const auto& b) {
    if (a.f != b.f) {
        return a.f > b.f;
    }
    if (a.h != b.h) {
        return a.h > b.h;
    }
    return a.order > b.order;
};

}  // namespace

int OctileDistance(Cell a, Cell b) {
    const int dr = std::abs(a.x - b.x);
    const int dc = std::abs(a.y - b.y);
    return 14 * std::min(dr, dc) + 10 * (std::max(dr, dc) - std::min(dr, dc));
}

bool PathSearch::Find(int rows, int columns, const Blocked& blocked, Cell start, Cell goal,
                      std::deque<Cell>& path) {
    if (start == goal || rows <= 0 || columns <= 0) {
        return false;
    }
    for (const int index : touched_) {
        nodes_[static_cast<std::size_t>(index)] = Node{};
    }
    touched_.clear();
    open_.clear();
    opened_ = 0;
    rows_ = rows;
    columns_ = columns;
    nodes_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));

    const int from = IndexOf(start);
    const int to = IndexOf(goal);
    for (const int index : {from, to}) {
        nodes_[static_cast<std::size_t>(index)].known = true;
        touched_.push_back(index);
    }
    if (Expand(from, to, blocked)) {
        path.push_back(goal);
    }
    nodes_[static_cast<std::size_t>(from)].closed = true;
    while (!open_.empty()) {
        const int best = TakeBestOpen();
        if (Expand(best, to, blocked)) {
            BuildPath(from, to, path);
            return true;
        }
    }
    return false;
}

bool PathSearch::Expand(int index, int goal, const Blocked& blocked) {
    const Cell cell = CellOf(index);
    for (int di = -1; di <= 1; ++di) {
        for (int dj = -1; dj <= 1; ++dj) {
            const Cell next{cell.x + di, cell.y + dj};
            if ((di == 0 && dj == 0) || next.x < 0 || next.y < 0 || next.x >= rows_ ||
                next.y >= columns_) {
                continue;
            }
            const int n = IndexOf(next);
            Node& neighbour = nodes_[static_cast<std::size_t>(n)];
            if (neighbour.closed || blocked(next)) {
                continue;
            }
            if (n == goal) {
                // The first node to reach the goal stays its predecessor.
                if (neighbour.parent == kNoParent) {
                    neighbour.parent = index;
                }
                return true;
            }
            if (!neighbour.known) {
                neighbour.known = true;
                neighbour.parent = index;
                neighbour.stepCost = di != 0 && dj != 0 ? 14 : 10;
                neighbour.h = OctileDistance(next, CellOf(goal));
                neighbour.f = neighbour.h + neighbour.stepCost;
                touched_.push_back(n);
            }
            if (!neighbour.open) {
                neighbour.open = true;
                open_.push_back({neighbour.f, neighbour.h, opened_++, n});
                std::push_heap(open_.begin(), open_.end(), kWorse);
            }
        }
    }
    return false;
}

// Lowest f, then lowest h; on a full tie the one listed first. A node's f and
// h never change once known, and a node leaves the open list only to be
// closed, so a heap on those keys picks what a walk of the list would.
int PathSearch::TakeBestOpen() {
    std::pop_heap(open_.begin(), open_.end(), kWorse);
    const int index = open_.back().index;
    open_.pop_back();
    Node& node = nodes_[static_cast<std::size_t>(index)];
    node.open = false;
    node.closed = true;
    return index;
}

// Every node but the start was reached from a node expanded before it, so
// the parents lead back to the start.
void PathSearch::BuildPath(int start, int goal, std::deque<Cell>& path) const {
    std::deque<Cell> built{CellOf(goal)};
    for (int current = goal; current != start;
         current = nodes_[static_cast<std::size_t>(current)].parent) {
        built.push_front(CellOf(current));
    }
    path = std::move(built);
}

}  // namespace kelvane
