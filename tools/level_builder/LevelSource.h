#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "SourceText.h"

namespace kelvane::content {

enum class CellKind { Floor, Wall, Breakable, Player, Enemy, Item, Trigger, Prop };

// What one map character stands for.
struct LegendEntry {
    char symbol = 0;
    CellKind kind = CellKind::Floor;
    std::vector<std::string> tiles;  // variants, picked per cell by a hash
    // Tiles used instead when the neighbour on that side ('n','s','e','w')
    // shows a different character: tree trunks above the path, water banks.
    std::vector<std::pair<char, std::vector<std::string>>> edges;
    char under = 0;                        // floor drawn beneath markers and props
    std::filesystem::path entityTemplate;  // player, enemy, breakable wall
    std::string name;                      // EntityID name
    std::string script;                    // triggers
    std::string audio;                     // breakable walls: break sound
    glm::vec2 box{0, 0};                   // prop collider size; 0 = not solid
    glm::vec2 size{0, 0};                  // prop quad size; 0 = one cell
    glm::vec2 offset{0, 0};                // templates: shift from the cell centre
    int layer = 0;                         // 0 = the kind's default
    // Enemies: entities that ride on each one (shadow, effects), each with
    // the tile it shows, if any.
    std::vector<std::pair<std::filesystem::path, std::string>> children;
};

// An entity placed at a position rather than by the map: screens, panels,
// captions and dialogue boxes. Options change the template's values.
struct PlacedEntity {
    int line = 0;
    std::filesystem::path entityTemplate;
    glm::vec2 position{0, 0};
    std::vector<std::pair<std::string, std::string>> options;
};

// An entity that rides on the camera or the player (HUD, shadows, effects):
// its template names the parent, the level gives the offset.
struct Attachment {
    std::filesystem::path entityTemplate;
    glm::vec2 offset{0, 0};
    std::string tile;  // a frame of the level's tile set to show, if any
};

// What a source makes: a scene (with its map file, if it has a map), an
// editor prefab of its placed entities, or an editor grid of its map cells.
enum class OutputKind { Scene, Prefab, Grid };

struct LevelSource {
    std::string scene;  // the scene's, prefab's or grid's name
    OutputKind output = OutputKind::Scene;
    std::filesystem::path tileset;  // sprite source with the tile frames
    // Entity templates of the kinds the legend names no file for: Camera,
    // Floor, Wall, WallBlocker, BreakableWall, Prop and TriggerBox (".xml").
    std::filesystem::path templates;
    float cell = 32;  // world units per grid cell
    // World position of the map's top-left corner; unset, the map is centred
    // on the origin.
    std::optional<glm::vec2> topLeft;
    unsigned seed = 1;
    std::map<char, LegendEntry> legend;
    std::vector<std::string> rows;  // top row first, all the same width
    std::vector<PlacedEntity> placed;
    std::vector<Attachment> attachments;  // placed after the level's own entities

    // A scene without a map (a menu, a splash or a cutscene screen) is only
    // a camera and its placed entities.
    bool HasMap() const { return !rows.empty(); }

    int Width() const { return rows.empty() ? 0 : static_cast<int>(rows[0].size()); }
    int Height() const { return static_cast<int>(rows.size()); }
    const LegendEntry& At(int column, int row) const;
    // The floor character a cell shows: its own, or what it stands on.
    char GroundSymbol(int column, int row) const;
};

// Reads a level:
//   scene NAME (or prefab NAME, grid NAME), tileset FILE, templates FOLDER, cell UNITS, seed N,
//   origin X Y          the map's top-left corner (default: map centred)
//   attach FILE X Y     an entity whose template parents it, at offset X Y
//   legend ... end      lines "C KIND [TILE...] [key=value...]" (C is not '#')
//   map ... end         rows of legend characters
//   entities ... end    lines "TEMPLATE X Y [key=value...]"; a value may be
//                       "quoted" to hold spaces
LevelSource ParseLevel(const SourceText& source);

}  // namespace kelvane::content
