/*
 * Checks the scenes the player fights through, the maps beneath them and the menus that open
 * overlays. CheckLevels walks the loaded scenes: one marked as a level by its traits has its
 * entities checked, and if a map of the same name was loaded, a MapChecker compares the two.
 * MapChecker goes from the grid's measures to its cells and then to the scene's bodies, each stage
 * relying on the one before. Findings go to the shared report and nothing is changed in the
 * documents.
 */
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "Checks.h"
#include "LookedUpNames.h"

namespace kelvane::content {

namespace {

// A missing Transform, Position or coordinate reads as 0, so an entity without a position counts
// as standing at the origin.
glm::vec2 Position(pugi::xml_node entity) {
    const pugi::xml_node at = entity.child("Transform").child("Position");
    return {at.attribute("X").as_float(), at.attribute("Y").as_float()};
}

bool IsTrue(pugi::xml_attribute attribute) {
    return std::string_view(attribute.as_string()) == "true";
}

void CheckPlayerCombat(const XmlFile& scene, pugi::xml_node player, Report& report) {
    const pugi::xml_node combat = player.child("PlayerCombat");
    if (combat.child("Health").attribute("Value").as_int() != 100) {
        report.Error(scene.path, "the player's Health must be 100, the HUD's maximum");
    }
    // Attack steps are numbered from 1. A missing step is reported once and skipped, otherwise its
    // three phases and its shot count would each add a message of their own.
    for (int k = 1; k <= 3; ++k) {
        const pugi::xml_node step = combat.child(("AttackSequence" + std::to_string(k)).c_str());
        if (!step) {
            report.Error(scene.path, "the player lacks AttackSequence" + std::to_string(k));
            continue;
        }
        for (const char* phase : {"SwordPhase", "BowPhase", "StaffPhase"}) {
            // The value is read as a whole number, so a Damage of 0.5 counts as 0 and is reported.
            if (step.child(phase).child("Damage").attribute("Value").as_int() <= 0) {
                report.Error(scene.path, "AttackSequence" + std::to_string(k) + "/" + phase +
                                             " deals no damage");
            }
        }
        // The staff only fires when the bow's shot count is above 0.
        if (step.child("BowPhase").child("shotcount").attribute("Value").as_int() < 1) {
            report.Error(scene.path, "AttackSequence" + std::to_string(k) +
                                         " needs a bow shotcount of 1 or more");
        }
    }
}

// What an enemy needs to move, fight, animate and die (without Movement it
// never attacks nor dies). A melee enemy's strike box is not mirrored by
// facing, and its detection radius is also its attack range.
void CheckEnemy(const XmlFile& scene, pugi::xml_node enemy, Report& report) {
    const std::string name = NameOf(enemy);
    for (const char* component : {"Transform", "RigidBody2D", "Collider2D", "Render", "Movement",
                                  "Animation", "Texture", "AIScript", "EnemyCombat"}) {
        if (!enemy.child(component))
            report.Error(scene.path, name + ": an enemy needs " + component);
    }
    if (std::string_view(enemy.child("Script").child("ScriptName").attribute("Name").as_string()) !=
        "ChangeEnemyAnimationState") {
        report.Error(scene.path, name + ": an enemy runs ChangeEnemyAnimationState");
    }
    const pugi::xml_node combat = enemy.child("EnemyCombat");
    if (std::string_view(combat.child("EnemyType").attribute("Type").as_string()) != "EnemyMelee") {
        // The reach rules below concern melee enemies only; the other kinds are done here.
        return;
    }
    // These starting values stand when the attribute is absent: reading from an empty stream fails
    // before anything is stored. As the starting offset is 50 to the side, a melee enemy without a
    // TransformOffset is reported as off centre.
    glm::vec2 reach{64, 64}, offset{50, 0};
    std::istringstream(combat.child("ColliderScale").attribute("Vec2DValue").as_string()) >>
        reach.x >> reach.y;
    std::istringstream(combat.child("TransformOffset").attribute("Vec2DValue").as_string()) >>
        offset.x >> offset.y;
    if (offset.x != 0) {
        report.Error(scene.path, name + ": a melee strike box off centre only ever hits one side");
    }
    const float radius =
        enemy.child("AIScript").child("Detection").attribute("radius").as_float(220);
    // The strike box is centred on the enemy, so it reaches half its width to either side. A width
    // of 100 allows a radius of up to 50. With neither value given, 220 is compared with 64 / 2 =
    // 32 and reported, so a melee enemy has to set at least one of them.
    if (radius > reach.x / 2) {
        report.Error(scene.path, name + ": a melee enemy swings from its detection radius, " +
                                     "beyond its strike box's reach");
    }
}

// One pass over the entities counts players and exits and gathers the names; the rules for the
// whole scene are judged after it, once the totals are known.
void CheckSceneLayout(const XmlFile& scene, Report& report) {
    const std::string name = scene.path.stem().string();
    const std::vector<pugi::xml_node> entities = Entities(scene.Root());
    if (entities.empty() || TypeOf(entities[0]) != "Camera") {
        report.Error(scene.path, "Entity0 must be the Camera: the HUD and pause menu hang on ID 0");
    }
    int players = 0, exits = 0;
    std::set<std::string> named;
    for (pugi::xml_node entity : entities) {
        const std::string type = TypeOf(entity);
        named.insert(NameOf(entity));
        players += type == "Player";
        if (type == "Enemy") CheckEnemy(scene, entity, report);
        if (type == "UIObject" || type == "Font") {
            report.Error(scene.path,
                         NameOf(entity) +
                             ": a level holds no UIObject or Font, the pause menu destroys them");
        }
        const std::string script =
            entity.child("Script").child("ScriptName").attribute("Name").as_string();
        // Works in both directions: a script with Trigger in its name must sit on a TriggerBox,
        // and a TriggerBox must have a trigger collider whatever its script. DialogueTrigger and
        // StaircaseTriggerBox both match the search.
        if (script.find("Trigger") != std::string::npos || type == "TriggerBox") {
            if (type != "TriggerBox" ||
                !IsTrue(entity.child("Collider2D").child("IsTrigger").attribute("bool"))) {
                report.Error(scene.path,
                             NameOf(entity) + " must be a TriggerBox with a trigger collider");
            }
        }
        // Counts exact matches with the one script that ends this level. Other triggers are
        // allowed in any number.
        exits += script == names::ExitScriptOf(name);
    }
    // The size is tested before entities[1] is read. The player's combat values are checked only
    // once Entity1 is known to be the single Player.
    if (players != 1 || entities.size() < 2 || TypeOf(entities[1]) != "Player") {
        report.Error(scene.path, "a level has exactly one Player, Entity1");
    } else {
        CheckPlayerCombat(scene, entities[1], report);
    }
    if (exits != 1) {
        report.Error(scene.path, "needs exactly one " + names::ExitScriptOf(name) + " trigger");
    }
    const auto required = names::NamedEntities().find(name);
    // Levels without an entry have no names that must be present. For the others a missing name is
    // only a warning.
    if (required == names::NamedEntities().end()) return;
    for (const std::string& entity : required->second) {
        if (!named.contains(entity)) report.Warning(scene.path, entity + " does not exist yet");
    }
}

// Compares one scene with its map. It keeps references to both files and the report, which must
// outlive it, and Check is meant to be called once per object because cells_ is filled along the
// way.
class MapChecker {
public:
    MapChecker(const XmlFile& scene, const XmlFile& map, Report& report)
        : scene_(scene), map_(map), report_(report) {}

    void Check() {
        const pugi::xml_node root = map_.Root();
        width_ = root.child("MapSize").attribute("Width").as_int();
        height_ = root.child("MapSize").attribute("Height").as_int();
        tile_ = {root.child("TileXY").attribute("TileX").as_float(),
                 root.child("TileXY").attribute("TileY").as_float()};
        min_ = {root.child("GridMin").attribute("GridMinX").as_float(),
                root.child("GridMin").attribute("GridMinY").as_float()};
        max_ = {root.child("GridMax").attribute("GridMaxX").as_float(),
                root.child("GridMax").attribute("GridMaxY").as_float()};
        // Nothing further runs unless the grid is sound, since the cell arithmetic divides by the
        // width and the tile size. The comparison is exact: 20 x 10 tiles of 64 x 64 need a span
        // of 1280 x 640, for example from (-640, -320) to (640, 320).
        if (width_ <= 0 || height_ <= 0 || tile_.x <= 0 || tile_.y <= 0 ||
            max_ - min_ != glm::vec2(width_ * tile_.x, height_ * tile_.y)) {
            Error("GridMax - GridMin must equal MapSize x TileXY");
            return;
        }
        // CheckCells must come first, as CheckSceneBodies looks up the cells it stores.
        CheckCells();
        CheckSceneBodies();
    }

private:
    void Error(const std::string& message) { report_.Error(map_.path, message); }

    // Cells are numbered row by row from the top left, so x grows from min_ while y falls from
    // max_. In a map 20 wide with tiles of 64, from (-640, -320) to (640, 320), cell 21 is column
    // 1, row 1, with its centre at (-544, 224).
    glm::vec2 Centre(int cell) const {
        return {min_.x + (cell % width_ + 0.5f) * tile_.x,
                max_.y - (cell / width_ + 0.5f) * tile_.y};
    }

    void CheckCells() {
        for (pugi::xml_node entity : Entities(map_.Root())) {
            const int cell = entity.child("EntityIndexOnGrid").attribute("Index").as_int(-1);
            const std::string where = NameOf(entity) + " in cell " + std::to_string(cell);
            // An entity without an Index reads as -1 and is caught here. Skipping it keeps cells_
            // to valid numbers, on which the count at the end depends.
            if (cell < 0 || cell >= width_ * height_) {
                Error(where + " is outside the map");
                continue;
            }
            // The first entity keeps the cell. A second one is reported, but its own position and
            // type are still checked.
            if (!cells_.emplace(cell, entity).second) Error(where + ": the cell has two entities");
            // The small tolerance allows for rounding in the written coordinates.
            if (glm::length(Position(entity) - Centre(cell)) > 0.01f)
                Error(where + " is not at the cell centre");
            const std::string type = TypeOf(entity);
            if (type == "Player") Error(where + ": the player belongs in the scene file");
            // Only a wall with an animation in its Render needs the collider. An undrawn one may
            // do without, which is what CheckSceneBodies asks for beneath a BreakableWall.
            const bool drawn = entity.child("Render") && entity.child("Render").child("Animation");
            if (type == "Wall" && drawn && !entity.child("Collider2D").child("Pivot")) {
                Error(where + ": a wall needs a collider with a Pivot to collide at all");
            }
        }
        // The stored numbers are distinct and in range, so there are at most width x height of
        // them and the subtraction below cannot wrap.
        if (static_cast<int>(cells_.size()) != width_ * height_) {
            Error(std::to_string(width_ * height_ - cells_.size()) + " cells have no entity");
        }
    }

    // The reverse of Centre, also for points away from a centre. The left and top edges belong to
    // the map and the right and bottom edges do not, which keeps column and row below the map's
    // size. With the measures used at Centre, (-544, 224) gives 96 / 64 = 1.5 both ways, cut to
    // column 1 and row 1, so cell 21.
    std::optional<int> CellAt(glm::vec2 p) const {
        if (p.x < min_.x || p.x >= max_.x || p.y <= min_.y || p.y > max_.y) return std::nullopt;
        const int column = static_cast<int>((p.x - min_.x) / tile_.x);
        const int row = static_cast<int>((max_.y - p.y) / tile_.y);
        return column + row * width_;
    }

    std::string CellType(int cell) const {
        // Uses find because a cell can be without an entity, which CheckCells reports but does not
        // treat as a reason to stop.
        const auto found = cells_.find(cell);
        return found == cells_.end() ? "" : TypeOf(found->second);
    }

    void CheckSceneBodies() {
        for (pugi::xml_node entity : Entities(scene_.Root())) {
            const std::string type = TypeOf(entity);
            const std::string name = NameOf(entity);
            if (type == "Wall") {
                report_.Error(scene_.path,
                              name + ": with a map, plain walls belong in the map file");
            }
            if (type == "Player" || type == "Enemy" || type == "Interactable") {
                // Bodies stand where their collider is.
                glm::vec2 offset{0, 0};
                // Without a TransformOffset both values stay 0 and the entity's own position is
                // tested. With an offset of (0, -60), an entity at (100, 0) is looked up at (100,
                // -60).
                std::istringstream(entity.child("Collider2D")
                                       .child("TransformOffset")
                                       .attribute("Vec2DValue")
                                       .as_string()) >>
                    offset.x >> offset.y;
                const std::optional<int> cell = CellAt(Position(entity) + offset);
                if (!cell) {
                    report_.Error(scene_.path, name + " stands outside the map");
                } else if (CellType(*cell) != "Floor") {
                    report_.Error(scene_.path,
                                  name + " stands on a " + CellType(*cell) + " cell, not on floor");
                }
            }
            if (type == "BreakableWall") {
                const std::optional<int> cell = CellAt(Position(entity));
                // The order matters: the cell is used only if there is one, and at() is reached
                // only for a cell whose type is Wall, which therefore has an entry.
                if (!cell || CellType(*cell) != "Wall" || cells_.at(*cell).child("Collider2D")) {
                    report_.Error(scene_.path, name + " needs a bare Wall blocker in its map cell");
                }
            }
            // Takes the plain position, without the collider's offset. An Enemy or Interactable
            // outside the map can therefore be reported here as well as above; the Player is left
            // to the test above.
            if (type != "Camera" && type != "Player" && entity.child("Collider2D") &&
                !CellAt(Position(entity))) {
                report_.Error(scene_.path,
                              name + " lies outside the map bounds and will not collide");
            }
        }
    }

    const XmlFile& scene_;
    const XmlFile& map_;
    Report& report_;
    int width_ = 0, height_ = 0;
    glm::vec2 tile_{0, 0}, min_{0, 0}, max_{0, 0};
    // Cell number to the map entity in it. The nodes are handles into the map's document.
    std::map<int, pugi::xml_node> cells_;
};

}  // namespace

// Menus that open overlays: an overlay's closing destroys every UI entity,
// the scene's own with it.
void CheckOverlayMenu(const XmlFile& scene, Report& report) {
    for (pugi::xml_node entity : Entities(scene.Root())) {
        const std::string type = TypeOf(entity);
        if (type == "UIObject" || type == "Font") {
            report.Error(scene.path, NameOf(entity) + ": a menu with overlays holds no " + type +
                                         ", closing an overlay destroys them");
        }
    }
}

void CheckLevels(const ContentTree& tree, Report& report) {
    for (const auto& scene : tree.scenes) {
        const std::string name = scene->path.stem().string();
        // Independent of the level test below, so these menus are checked whether or not their
        // traits give them a pause menu.
        if (name == "NEWESTMAINMENU" || name == "NEWDEFEAT2" || name == "NEWNEWVICTORY2") {
            CheckOverlayMenu(*scene, report);
        }
        if (!tree.IsLevel(name)) continue;
        CheckSceneLayout(*scene, report);
        // A map is optional; a level without one gets only the layout check.
        if (const XmlFile* map = tree.Map(name)) MapChecker(*scene, *map, report).Check();
    }
    for (const auto& map : tree.maps) {
        if (map->Root().name() != map->path.stem().string()) continue;  // reported already
        // Asks the disk and not the loaded scenes, so a scene file that did not parse is not also
        // reported as absent.
        if (!tree.Exists("Scenes/" + map->path.filename().string())) {
            report.Error(map->path, "has no scene of the same name");
        }
    }
}

}  // namespace kelvane::content
