#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

namespace kelvane {

// A grid cell as (row, column).
using Cell = glm::ivec2;

// The enemies' path finder: a best-first search on the heuristic alone, with
// the game's tie rules. The path is read back along the node each cell was
// first reached from, so it only ever passes through expanded cells. Its
// tables are kept between searches so that they are not allocated again.
class PathSearch {
public:
    using Blocked = std::function<bool(Cell)>;

    // Plans from start to goal on a rows by columns grid. On success the path
    // holds the cells to walk, the goal listed twice at the end. A path may
    // also be left holding the goal when the goal lies next to the start and
    // the search then fails: the caller walks it on the next frame.
    bool Find(int rows, int columns, const Blocked& blocked, Cell start, Cell goal,
              std::deque<Cell>& path);

private:
    static constexpr int kNoParent = -1;

    struct Node {
        int stepCost = 0;
        int h = 0;
        int f = 0;
        int parent = kNoParent;
        bool known = false;
        bool closed = false;
        bool open = false;
    };

    // Records the neighbours of a node; true when the goal is among them.
    bool Expand(int index, int goal, const Blocked& blocked);
    int TakeBestOpen();
    void BuildPath(int start, int goal, std::deque<Cell>& path) const;
    int IndexOf(Cell cell) const { return cell.x * columns_ + cell.y; }
    Cell CellOf(int index) const { return {index / columns_, index % columns_}; }

    int rows_ = 0;
    int columns_ = 0;
    std::vector<Node> nodes_;
    // An open node with what picks it: lowest f, then lowest h, then the
    // one that joined the open list first.
    struct Open {
        int f = 0;
        int h = 0;
        int order = 0;
        int index = 0;
    };

    std::vector<int> touched_;
    std::vector<Open> open_;  // a heap, the best on top
    int opened_ = 0;
};

// The octile distance the search is guided by: 14 per diagonal step and 10
// per straight one.
int OctileDistance(Cell a, Cell b);

}  // namespace kelvane
