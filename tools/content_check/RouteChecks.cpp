// Walks each level's map the way the player would: from the start, through
// floor, breaking cracked walls where it must. A level the player cannot
// finish, or one whose camera shows past the map, only shows once someone
// plays it; these checks find it from the files.
#include <algorithm>
#include <deque>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "Checks.h"
#include "LookedUpNames.h"

namespace kelvane::content {

namespace {

// Marks a cell the walk never entered. It is the largest int, so std::min in Fewest drops it as
// soon as one reachable cell turns up. Walk adds to the costs of queued cells alone, and those are
// finite, so the sum does not overflow from it.
constexpr int kUnreachable = std::numeric_limits<int>::max();

glm::vec2 Vec2Of(pugi::xml_node node, const char* x, const char* y) {
    return {node.attribute(x).as_float(), node.attribute(y).as_float()};
}

// Reads two numbers separated by white space, such as "0 -20". A missing attribute leaves the
// zeros set here, so a collider without an offset sits on its Position.
glm::vec2 PairOf(pugi::xml_attribute attribute) {
    glm::vec2 value{0, 0};
    std::istringstream(attribute.as_string()) >> value.x >> value.y;
    return value;
}

// pugixml returns null nodes for missing children, so an entity without a script yields an empty
// name instead of failing.
std::string ScriptOf(pugi::xml_node entity) {
    return entity.child("Script").child("ScriptName").attribute("Name").as_string();
}

struct Box {
    glm::vec2 min{0, 0}, max{0, 0};
    // The comparisons are strict: boxes that merely share an edge, say x 0 to 32 and x 32 to 64,
    // do not overlap.
    bool Overlaps(const Box& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y &&
               other.min.y < max.y;
    }
};

// The box the collider covers: Size x BBScale around Position + TransformOffset.
Box ColliderBox(pugi::xml_node entity) {
    const pugi::xml_node collider = entity.child("Collider2D");
    const glm::vec2 centre = Vec2Of(entity.child("Transform").child("Position"), "X", "Y") +
                             PairOf(collider.child("TransformOffset").attribute("Vec2DValue"));
    // A missing Size counts as 1, while a missing BBScale reads as 0 and shrinks the box to a
    // point. Position (100, 50), offset "0 -20", Size 1 and BBScale 32 x 16 give centre (100, 30)
    // and a box from (84, 22) to (116, 38).
    const float size = collider.child("Size").attribute("Value").as_float(1.0f);
    const glm::vec2 half = size * Vec2Of(collider.child("BBScale"), "X", "Y") / 2.0f;
    return {centre - half, centre + half};
}

// The collider's centre, not its bottom edge, is the point that decides which cell an entity
// stands in.
glm::vec2 FeetOf(pugi::xml_node entity) {
    const Box box = ColliderBox(entity);
    return (box.min + box.max) / 2.0f;
}

// What entering a cell costs in Walk: Open is free, Breakable adds one broken wall, and Blocked is
// not entered at all.
enum class Cell { Open, Breakable, Blocked };

// Checks one level from its scene and map files. ReadGrid turns both into a grid of cells, Walk
// fills breaks_ with the cost of reaching each cell from the player's start, and the separate
// checks then compare entities, triggers and the camera with that result. Use one object per level
// and call Check once: ReadGrid adds to the wall count and the sets without clearing them. The
// scene, map and report are held by reference and must outlive the object.
class RouteChecker {
public:
    RouteChecker(const XmlFile& scene, const XmlFile& map, glm::vec2 view, Report& report)
        : scene_(scene),
          map_(map),
          name_(scene.path.stem().string()),
          view_(view),
          report_(report) {}

    // The order matters: the grid must exist before the start can be looked up, and start_ must be
    // set before Walk, whose result the later checks read. The player is expected as the scene's
    // second entity, standing on open floor; otherwise the remaining checks are skipped.
    void Check() {
        if (!ReadGrid()) return;
        const std::vector<pugi::xml_node> entities = Entities(scene_.Root());
        if (entities.size() < 2 || TypeOf(entities[1]) != "Player") return;  // reported already
        player_ = entities[1];
        const std::optional<int> start = CellAt(FeetOf(player_));
        if (!start || cells_[*start] != Cell::Open) return;  // reported already
        start_ = *start;
        breaks_ = Walk({});
        CheckExit();
        CheckEverythingIsReachable();
        CheckSleepersWake();
        CheckCamera();
        CheckShortcut();
        CheckDestroyableCells();
        if (name_ == "DUNGEONSTAGE") CheckTutorialOrder();
    }

private:
    void Error(const std::string& message) { report_.Error(scene_.path, message); }

    bool ReadGrid() {
        const pugi::xml_node root = map_.Root();
        width_ = root.child("MapSize").attribute("Width").as_int();
        height_ = root.child("MapSize").attribute("Height").as_int();
        tile_ = Vec2Of(root.child("TileXY"), "TileX", "TileY");
        min_ = Vec2Of(root.child("GridMin"), "GridMinX", "GridMinY");
        max_ = Vec2Of(root.child("GridMax"), "GridMaxX", "GridMaxY");
        if (width_ <= 0 || height_ <= 0 || tile_.x <= 0 || tile_.y <= 0) return false;
        // Cells the map does not mention stay Blocked, so gaps in the map count as walls.
        cells_.assign(static_cast<std::size_t>(width_ * height_), Cell::Blocked);
        for (pugi::xml_node cell : Entities(root)) {
            const int index = cell.child("EntityIndexOnGrid").attribute("Index").as_int(-1);
            if (index < 0 || index >= width_ * height_) continue;  // reported already
            const std::string type = TypeOf(cell);
            if (type == "Floor") cells_[index] = Cell::Open;
            if (type == "BreakableWall" || type == "Interactable") destroyable_[index] = cell;
            // A bare wall is the blocker under a breakable wall.
            if (type == "Wall" && !cell.child("Collider2D")) blockers_.insert(index);
        }
        // The scene is read after the map because a wall is breakable only where both agree: a
        // BreakableWall in the scene standing on a bare Wall cell of the map. The count still
        // includes walls that match no such cell.
        for (pugi::xml_node entity : Entities(scene_.Root())) {
            if (TypeOf(entity) != "BreakableWall") continue;
            ++breakableWalls_;
            const std::optional<int> cell =
                CellAt(Vec2Of(entity.child("Transform").child("Position"), "X", "Y"));
            if (cell && blockers_.contains(*cell)) cells_[*cell] = Cell::Breakable;
        }
        return true;
    }

    std::optional<int> CellAt(glm::vec2 p) const {
        // One edge per axis is left out so that the divisions below stay inside the grid: x equal
        // to max_.x would give column width_, and y equal to min_.y would give row height_. This
        // relies on GridMin to GridMax spanning no more than MapSize times TileXY.
        if (p.x < min_.x || p.x >= max_.x || p.y <= min_.y || p.y > max_.y) return std::nullopt;
        const int column = static_cast<int>((p.x - min_.x) / tile_.x);
        // World y grows upward while rows count down from the top. With a grid from (0, 0) to
        // (320, 320), tiles of 32 and width 10, the point (80, 272) falls in column 2, row 1,
        // which is cell 12.
        const int row = static_cast<int>((max_.y - p.y) / tile_.y);
        return column + row * width_;
    }

    // The inverse of CellAt. The integer remainder and quotient must be taken before the half is
    // added: cell 12 at width 10 is column 2, row 1, so with tiles of 32 from (0, 0) to (320, 320)
    // its centre is (80, 272).
    glm::vec2 Centre(int cell) const {
        return {min_.x + (cell % width_ + 0.5f) * tile_.x,
                max_.y - (cell / width_ + 0.5f) * tile_.y};
    }

    // The cells whose centres a box covers, or the one cell it stands in.
    std::vector<int> CellsUnder(const Box& box) const {
        // A 64 x 64 box centred on a corner shared by four 32-unit tiles covers four centres. A
        // small box may cover none and falls back to the cell holding its middle. If that lies off
        // the map too, the list stays empty, which Fewest treats as unreachable.
        std::vector<int> cells;
        for (int cell = 0; cell < width_ * height_; ++cell) {
            const glm::vec2 c = Centre(cell);
            if (c.x > box.min.x && c.x < box.max.x && c.y > box.min.y && c.y < box.max.y) {
                cells.push_back(cell);
            }
        }
        if (cells.empty()) {
            if (const auto cell = CellAt((box.min + box.max) / 2.0f)) cells.push_back(*cell);
        }
        return cells;
    }

    // The fewest walls broken to reach each cell from the start, moving
    // between side neighbours; `closed` cells cannot be entered.
    std::vector<int> Walk(const std::set<int>& closed) const {
        std::vector<int> breaks(cells_.size(), kUnreachable);
        std::deque<int> queue{start_};
        breaks[start_] = 0;
        while (!queue.empty()) {
            const int cell = queue.front();
            queue.pop_front();
            const int column = cell % width_, row = cell / width_;
            for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int c = column + dc, r = row + dr;
                // Column and row are tested separately because a flat index would wrap: at width
                // 10, the cell right of 19 would be 20, the first cell of the next row.
                if (c < 0 || r < 0 || c >= width_ || r >= height_) continue;
                const int next = c + r * width_;
                if (cells_[next] == Cell::Blocked || closed.contains(next)) continue;
                const int cost = breaks[cell] + (cells_[next] == Cell::Breakable ? 1 : 0);
                // Only a strictly cheaper route is queued again, which is also what ends the loop.
                if (cost >= breaks[next]) continue;
                breaks[next] = cost;
                if (cells_[next] == Cell::Breakable) {
                    queue.push_back(next);
                } else {
                    queue.push_front(next);
                }
            }
        }
        return breaks;
    }

    // An empty list gives kUnreachable, so something standing off the map counts as out of reach.
    static int Fewest(const std::vector<int>& breaks, const std::vector<int>& cells) {
        int fewest = kUnreachable;
        for (const int cell : cells) fewest = std::min(fewest, breaks[cell]);
        return fewest;
    }

    // Matches on the script alone, whatever the entity's type, and keeps scene order. Callers that
    // need a single match test the size themselves.
    std::vector<pugi::xml_node> WithScript(const std::string& script) const {
        std::vector<pugi::xml_node> found;
        for (pugi::xml_node entity : Entities(scene_.Root())) {
            if (ScriptOf(entity) == script) found.push_back(entity);
        }
        return found;
    }

    void CheckExit() {
        const auto exits = WithScript(names::ExitScriptOf(name_));
        if (exits.size() != 1) return;  // reported already
        // Touching one covered cell is enough to use the exit, so its cheapest cell decides.
        const int breaks = Fewest(breaks_, CellsUnder(ColliderBox(exits[0])));
        if (breaks == kUnreachable) {
            Error("the way out (" + NameOf(exits[0]) + ") cannot be reached from the start");
        } else if (name_ == "DUNGEONSTAGE") {
            // The dungeon collapses once half its breakable walls are broken.
            if (breakableWalls_ < 8) {
                Error("has " + std::to_string(breakableWalls_) +
                      " breakable walls; 8 or more leave room to explore before the collapse");
            }
            // Integer division rounds down, as in the message: with 9 walls the limit is 4, so an
            // exit behind 3 broken walls passes and one behind 4 is reported.
            if (breaks >= breakableWalls_ / 2) {
                Error("the way out needs " + std::to_string(breaks) + " broken walls, but " +
                      std::to_string(breakableWalls_ / 2) + " already shake the dungeon");
            }
        }
    }

    // Enemies and interactables are judged by the one cell they stand in, while a trigger passes
    // if the player can enter any cell its box covers. Cells behind breakable walls count as
    // reachable, whatever the number of walls.
    void CheckEverythingIsReachable() {
        for (pugi::xml_node entity : Entities(scene_.Root())) {
            const std::string type = TypeOf(entity);
            std::vector<int> cells;
            if (type == "Enemy" || type == "Interactable") {
                if (const auto cell = CellAt(FeetOf(entity))) cells.push_back(*cell);
            } else if (type == "TriggerBox") {
                cells = CellsUnder(ColliderBox(entity));
            } else {
                continue;
            }
            if (Fewest(breaks_, cells) == kUnreachable) {
                Error(NameOf(entity) + " (" + type + ") cannot be reached from the start");
            }
        }
    }

    // A sleeping enemy wakes only when a trigger running ActivateEnemies
    // overlaps it as the player walks in.
    void CheckSleepersWake() {
        // This tests overlap alone; whether the player can get to the trigger is left to
        // CheckEverythingIsReachable.
        const auto wakers = WithScript("ActivateEnemies");
        for (pugi::xml_node entity : Entities(scene_.Root())) {
            if (TypeOf(entity) != "Enemy" || std::string_view(entity.child("EntityType")
                                                                  .child("EntityState")
                                                                  .attribute("State")
                                                                  .as_string()) != "Inactive") {
                continue;
            }
            const Box enemy = ColliderBox(entity);
            const bool woken = std::any_of(wakers.begin(), wakers.end(), [&](pugi::xml_node w) {
                return ColliderBox(w).Overlaps(enemy);
            });
            if (!woken) Error(NameOf(entity) + " sleeps where no ActivateEnemies trigger wakes it");
        }
    }

    // The camera centres on the player's Transform, above the feet by the
    // collider's offset; the view must stay inside the map wherever the feet
    // can stand.
    void CheckCamera() {
        const glm::vec2 lift =
            Vec2Of(player_.child("Transform").child("Position"), "X", "Y") - FeetOf(player_);
        int outside = 0;
        std::optional<int> first;
        for (int cell = 0; cell < width_ * height_; ++cell) {
            if (breaks_[cell] == kUnreachable) continue;
            // The feet may stand anywhere in the cell, so its outer corners are the extremes. With
            // no sideways lift, a half view of 480 and 32-unit tiles from x 0, column 15 has its
            // centre at 496 and just passes (496 - 16 - 480 = 0), while column 14 falls 32 short.
            const glm::vec2 low = Centre(cell) - tile_ / 2.0f + lift - view_;
            const glm::vec2 high = Centre(cell) + tile_ / 2.0f + lift + view_;
            if (low.x < min_.x || low.y < min_.y || high.x > max_.x || high.y > max_.y) {
                ++outside;
                if (!first) first = cell;
            }
        }
        if (outside > 0) {
            Error("the camera shows past the map's edge from " + std::to_string(outside) +
                  " cells the player reaches, the first at column " +
                  std::to_string(*first % width_) + ", row " + std::to_string(*first / width_));
        }
    }

    // The N cheat puts the player on a fixed point of the two main levels.
    void CheckShortcut() {
        const std::map<std::string, glm::vec2> points = {{"NEWCRYSTALMAP4", {928, -846}},
                                                         {"FinalLava02", {-1049, -723}}};
        const auto point = points.find(name_);
        if (point == points.end()) return;
        const std::optional<int> cell = CellAt(point->second);
        // The cell must be floor as well as reachable: a breakable wall has a finite cost in
        // breaks_, yet the player cannot be put inside it.
        if (!cell || cells_[*cell] != Cell::Open || breaks_[*cell] == kUnreachable) {
            std::ostringstream at;
            at << point->second.x << ", " << point->second.y;
            Error("the shortcut point (" + at.str() + ") must be floor the player can reach");
        }
    }

    // A map cell whose entity is destroyed stays in the path finder's table:
    // no enemy may ever step next to one.
    void CheckDestroyableCells() {
        for (const auto& [cell, entity] : destroyable_) {
            const int column = cell % width_, row = cell / width_;
            for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int c = column + dc, r = row + dr;
                if (c < 0 || r < 0 || c >= width_ || r >= height_) continue;
                // The player's walk stands in for where enemies can go, including areas opened by
                // breaking walls. One reachable side neighbour is enough, and the break keeps it
                // to one finding per cell.
                if (breaks_[c + r * width_] != kUnreachable) {
                    report_.Error(map_.path, NameOf(entity) + " in cell " + std::to_string(cell) +
                                                 " can be destroyed beside cells enemies reach");
                    break;
                }
            }
        }
    }

    // The dialogue's pages assume the tutorial triggers fire in order: every
    // way to the next trigger crosses the one before.
    void CheckTutorialOrder() {
        for (int k = 1; k < 4; ++k) {
            const auto before = WithScript("DungeonTutorialTrigger0" + std::to_string(k));
            const auto after = WithScript("DungeonTutorialTrigger0" + std::to_string(k + 1));
            if (before.size() != 1 || after.size() != 1) continue;  // reported already
            const std::vector<int> crossing = CellsUnder(ColliderBox(before[0]));
            // Walks again with the earlier trigger's cells closed. If the next trigger still has a
            // finite cost, some route goes round the earlier one, even if it leads through
            // breakable walls. The pairs tested are 01 to 02, 02 to 03 and 03 to 04.
            const std::vector<int> beyond = Walk(std::set<int>(crossing.begin(), crossing.end()));
            if (Fewest(beyond, CellsUnder(ColliderBox(after[0]))) != kUnreachable) {
                Error(NameOf(after[0]) + " can be reached without crossing " + NameOf(before[0]) +
                      ": the tutorial's pages would come out of order");
            }
        }
    }

    const XmlFile& scene_;
    const XmlFile& map_;
    std::string name_;
    // Half the visible width and height in world units, so the camera's centre plus or minus this
    // gives the view's edges.
    glm::vec2 view_;
    Report& report_;
    int width_ = 0, height_ = 0;
    glm::vec2 tile_{0, 0}, min_{0, 0}, max_{0, 0};
    // Row by row from the top, index = column + row * width_; breaks_ and the keys of destroyable_
    // use the same index.
    std::vector<Cell> cells_;
    std::set<int> blockers_;
    std::map<int, pugi::xml_node> destroyable_;
    int breakableWalls_ = 0;
    // A handle into the scene's XML document, not a copy of the entity.
    pugi::xml_node player_;
    int start_ = 0;
    std::vector<int> breaks_;
};

// Half the world units a level shows around the camera: levels are drawn
// at zoom 2, in the configured window or full screen on the 1920 x 1080
// display the game is laid out for, whichever is larger.
glm::vec2 HalfLevelView(const ContentTree& tree) {
    // The larger value is taken per axis: a 2560 x 1000 window gives 2560 x 1080. Without a config
    // file, or with its size missing, 1920 x 1080 stands.
    glm::vec2 window{1920, 1080};
    if (const XmlFile* config = tree.Fixed("Config/EngineConfig.xml")) {
        window = glm::max(window, Vec2Of(config->Root().child("Window"), "Width", "Height"));
    }
    // Halved once for zoom 2 and once more for half the view, so 1920 x 1080 becomes 480 x 270.
    return window / 4.0f;
}

}  // namespace

// Builds a fresh RouteChecker for each level, since its state belongs to one grid. Scenes that are
// not levels, and levels without a map, are passed over without a finding here.
void CheckRoutes(const ContentTree& tree, Report& report) {
    const glm::vec2 view = HalfLevelView(tree);
    for (const auto& scene : tree.scenes) {
        const std::string name = scene->path.stem().string();
        if (!tree.IsLevel(name)) continue;
        if (const XmlFile* map = tree.Map(name)) {
            RouteChecker(*scene, *map, view, report).Check();
        }
    }
}

}  // namespace kelvane::content
