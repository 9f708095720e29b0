/*
 * Times 200 enemies planning paths to the player, through a whole AISystem frame or through the
 * bare searches. BuildAiArena fills the shared bench engine's world and returns the enemies with
 * their start cells at matching indices. SearchAll runs either search over those starts, so both
 * face the same walls and goal. AiFrame first compares the two searches and stops without timing
 * if they differ; after a timed run, results are counted before the world is cleared.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <list>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "BenchEngine.h"
#include "CombatArena.h"
#include "ecs/components/Components.h"
#include "systems/enemies/AISystem.h"

namespace kelvane {
namespace {

constexpr int kEnemies = 200;

// The path search in its plainest form: open and closed lists searched from
// end to end, nodes in an ordered table by cell. The game's search must find
// the same paths, faster.
class ListSearch {
public:
    using Blocked = PathSearch::Blocked;

    // Returns true with the cells from the first step after start up to goal, and false when start
    // is the goal or no open cell is left. A cell keeps its row in x and its column in y, so rows
    // bounds x. Each cell leaves the open list at most once, which ends the search.
    bool Find(int rows, int columns, const Blocked& blocked, Cell start, Cell goal,
              std::deque<Cell>& path) {
        if (start == goal) {
            return false;
        }
        open_.clear();
        closed_.clear();
        table_.clear();
        rows_ = rows;
        columns_ = columns;
        table_[Key(start)] = Node{};
        table_[Key(goal)] = Node{};
        if (Expand(start, goal, blocked)) {
            path.push_back(goal);
        }
        closed_.push_back(start);
        while (!open_.empty()) {
            auto best = open_.begin();
            // Lowest f wins, then lowest h. Both tests are strict, so on a full tie the cell
            // opened earlier stays; this order shapes the path, which PathSearch must match cell
            // by cell.
            for (auto it = std::next(open_.begin()); it != open_.end(); ++it) {
                const Node& candidate = table_[Key(*it)];
                const Node& current = table_[Key(*best)];
                if (candidate.f < current.f ||
                    (candidate.f == current.f && candidate.h < current.h)) {
                    best = it;
                }
            }
            const Cell cell = *best;
            open_.erase(best);
            closed_.push_back(cell);
            if (Expand(cell, goal, blocked)) {
                return Build(start, goal, path);
            }
        }
        return false;
    }

private:
    struct Node {
        int stepCost = 0;
        int h = 0;
        int f = 0;
        std::optional<Cell> parent;
    };

    static std::pair<int, int> Key(Cell cell) { return {cell.x, cell.y}; }

    bool IsClosed(Cell cell) const {
        return std::find(closed_.begin(), closed_.end(), cell) != closed_.end();
    }

    bool Expand(Cell cell, Cell goal, const Blocked& blocked) {
        for (int di = -1; di <= 1; ++di) {
            for (int dj = -1; dj <= 1; ++dj) {
                const Cell next{cell.x + di, cell.y + dj};
                // The bounds tests come before blocked, which is thus asked only about cells on
                // the map. Only the target cell is tested, so a diagonal step may pass between two
                // walls that meet at a corner.
                if ((di == 0 && dj == 0) || next.x < 0 || next.y < 0 || next.x > rows_ - 1 ||
                    next.y > columns_ - 1 || IsClosed(next) || blocked(next)) {
                    continue;
                }
                if (next == goal) {
                    // The first cell to touch the goal stays its parent, even if a later expansion
                    // meets the goal again, as can happen when the start lies next to it.
                    if (!table_[Key(goal)].parent) {
                        table_[Key(goal)].parent = cell;
                    }
                    return true;
                }
                // Parent and costs are set when a cell is first seen and not revised later. The
                // cost counts the last step alone, not the way from the start: with h 50, a
                // diagonal step gives f = 64 and a straight one 60.
                if (table_.find(Key(next)) == table_.end()) {
                    Node node;
                    node.parent = cell;
                    node.stepCost = di != 0 && dj != 0 ? 14 : 10;
                    node.h = OctileDistance(next, goal);
                    node.f = node.h + node.stepCost;
                    table_[Key(next)] = node;
                }
                if (std::find(open_.begin(), open_.end(), next) == open_.end()) {
                    open_.push_back(next);
                }
            }
        }
        return false;
    }

    // Follows the parents back from goal, so Expand must have linked it first. The start is left
    // out and the goal stands twice: for start S, a cell A and goal G, built grows from {G} to {G,
    // G} to {A, G, G}.
    bool Build(Cell start, Cell goal, std::deque<Cell>& path) {
        std::deque<Cell> built{goal};
        for (Cell current = goal; current != start; current = *table_[Key(current)].parent) {
            built.push_front(current);
        }
        path = std::move(built);
        return true;
    }

    int rows_ = 0;
    int columns_ = 0;
    std::list<Cell> open_;
    std::list<Cell> closed_;
    std::map<std::pair<int, int>, Node> table_;
};

struct AiArena {
    CombatArena arena;
    std::vector<Entity> enemies;
    std::vector<Cell> starts;
};

// 200 enemies on free cells, each with an empty path and the player out of
// its range, so that every one of them plans in the frame.
AiArena BuildAiArena(bool walledIn) {
    Engine& engine = BenchEngine();
    AiArena ai{BuildCombatArena(engine, walledIn), {}, {}};
    EcsCore& ecs = engine.world.ecs;
    for (int i = 0; i < kEnemies; ++i) {
        const Cell cell = ai.arena.freeCells[static_cast<std::size_t>(i)];
        const Entity enemy = ecs.CreateEntity();
        ecs.AddComponent(enemy, EntityComponent{.Type = EntityType::Enemy});
        ecs.AddComponent(enemy, TransformComponent{.Position = CentreOfCell(cell)});
        ecs.AddComponent(enemy, RigidBodyComponent{});
        AIComponent near;
        // Neighbouring cell centres are 32 units apart, so a range of 10 leaves out even a player
        // one cell away.
        near.Detection = 10.0f;
        ecs.AddComponent(enemy, near);
        engine.world.gameEntities.push_back(enemy);
        ai.enemies.push_back(enemy);
        ai.starts.push_back(cell);
    }
    return ai;
}

template <typename Search>
int SearchAll(Search& search, const AiArena& ai, std::vector<std::deque<Cell>>& paths,
              std::size_t count = kEnemies) {
    Engine& engine = BenchEngine();
    const auto blocked = [&engine](Cell cell) { return IsWallCell(engine, cell); };
    int found = 0;
    paths.assign(count, {});
    for (std::size_t i = 0; i < count; ++i) {
        found += search.Find(CombatArena::kCells, CombatArena::kCells, blocked, ai.starts[i],
                             ai.arena.playerCell, paths[i])
                     ? 1
                     : 0;
    }
    return found;
}

// The inverted rate is time divided by searches, in seconds: 100 iterations in 0.4 s make 20,000
// searches, or 0.00002 s (20 us) each.
void ReportPerSearch(benchmark::State& state, int found) {
    state.counters["us_per_search"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kEnemies,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    state.counters["found"] = found;
}

// The two searches must agree before either is timed. A failing list search
// visits every cell it reaches through lists, so only a few of those run.
bool SameAsTheListSearch(benchmark::State& state, const AiArena& ai, std::size_t count) {
    PathSearch fast;
    ListSearch literal;
    std::vector<std::deque<Cell>> fastPaths;
    std::vector<std::deque<Cell>> literalPaths;
    const int found = SearchAll(fast, ai, fastPaths, count);
    if (found != SearchAll(literal, ai, literalPaths, count) || fastPaths != literalPaths) {
        state.SkipWithError("the path search and the list search found different paths");
        return false;
    }
    return true;
}

// One frame of the AI with every enemy planning.
void AiFrame(benchmark::State& state, bool walledIn) {
    AiArena ai = BuildAiArena(walledIn);
    if (!SameAsTheListSearch(state, ai, walledIn ? 3 : kEnemies)) {
        return;
    }
    EcsCore& ecs = BenchEngine().world.ecs;
    AISystem& system = *ecs.GetSystem<AISystem>();
    for (auto _ : state) {
        // Empties the paths of the frame before, so that all 200 enemies plan again. The clearing
        // is part of the timed work.
        for (const Entity enemy : ai.enemies) {
            ecs.GetComponent<AIComponent>(enemy).Path.clear();
        }
        system.Update();
    }
    int planned = 0;
    // Counts the paths left by the last Update, so it must run before ClearCombatArena destroys
    // the enemies.
    for (const Entity enemy : ai.enemies) {
        planned += ecs.GetComponent<AIComponent>(enemy).Path.empty() ? 0 : 1;
    }
    ReportPerSearch(state, planned);
    ClearCombatArena(BenchEngine());
}

void BM_AiFrame_200Enemies(benchmark::State& state) {
    AiFrame(state, false);
}
BENCHMARK(BM_AiFrame_200Enemies)->Unit(benchmark::kMillisecond);

// The player walled in: no search can succeed, and the walkable regions
// tell each enemy so at once.
void BM_AiFrame_200Enemies_PlayerWalledIn(benchmark::State& state) {
    AiFrame(state, true);
}
BENCHMARK(BM_AiFrame_200Enemies_PlayerWalledIn)->Unit(benchmark::kMillisecond);

template <typename Search>
void Searches(benchmark::State& state, bool walledIn) {
    const AiArena ai = BuildAiArena(walledIn);
    Search search;
    std::vector<std::deque<Cell>> paths;
    int found = 0;
    for (auto _ : state) {
        // Overwritten rather than summed, as each pass repeats the same 200 searches.
        found = SearchAll(search, ai, paths);
        benchmark::DoNotOptimize(paths.data());
    }
    ReportPerSearch(state, found);
    ClearCombatArena(BenchEngine());
}

// The 200 searches alone, by the game's search and by the list search.
void BM_PathSearch_200(benchmark::State& state) {
    Searches<PathSearch>(state, false);
}
BENCHMARK(BM_PathSearch_200)->Unit(benchmark::kMillisecond);

void BM_ListSearch_200(benchmark::State& state) {
    Searches<ListSearch>(state, false);
}
BENCHMARK(BM_ListSearch_200)->Unit(benchmark::kMillisecond);

// What the walled-in frame would cost if every enemy searched.
void BM_PathSearch_200_PlayerWalledIn(benchmark::State& state) {
    Searches<PathSearch>(state, true);
}
BENCHMARK(BM_PathSearch_200_PlayerWalledIn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvane
