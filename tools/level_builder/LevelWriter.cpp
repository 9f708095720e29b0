/*
 * Turns a parsed level into entities, and those into the XML files that hold them. BuildLevel
 * fills a LevelFiles: Builder places entities from cached templates into its component store and
 * lists them for the scene or the map. SaveLevel then writes those lists as one prefab or grid
 * file, or as a scene file plus a map file when there is a map. The order of placing matters,
 * since a parent can be named by index and the files follow the lists. The LevelFiles must live
 * through both steps, because saving asks its templates for each entity's layout.
 */
#include "LevelWriter.h"

#include <algorithm>
#include <functional>
#include <set>

#include "ecs/RegisterComponents.h"
#include "ecs/components/Components.h"
#include "format/GridCellElement.h"
#include "serialization/TextSerializer.h"

namespace kelvane::content {

namespace {

// Works for one level and one Build call: it appends to the lists in files_ and does not clear
// visitedTriggers_. In the scene steps each placed entity is appended to files_.scene before the
// next one is placed, so list order and creation order agree.
class Builder {
public:
    Builder(const LevelSource& level, const SpriteSheet& tiles, LevelFiles& files)
        : level_(level), tiles_(tiles), files_(files), ecs_(files.ecs) {}

    void Build() {
        files_.name = level_.scene;
        files_.output = level_.output;
        files_.geometry = {level_.Width(), level_.Height(), CellSize(), Min(), Max()};
        if (level_.output == OutputKind::Prefab) {
            for (const PlacedEntity& placed : level_.placed) WritePlaced(placed);
            return;
        }
        if (level_.output == OutputKind::Grid) {
            ForEachCell([&](int column, int row) { WriteMapCell(column, row); });
            return;
        }
        // The camera and then the player come first, so in a level with a map they are entries 0
        // and 1 of the scene whatever else the map holds. Without a map there are no cells to
        // visit, and placed entities follow the camera directly.
        files_.scene.push_back(Place(Kind("Camera"), {0, 0}));
        WritePlayer();
        ForEachCell([&](int column, int row) { WriteSceneCell(column, row); });
        // Before the map's cells, so that scene entities keep their file
        // indices as ids and can name each other as parents.
        for (const PlacedEntity& placed : level_.placed) WritePlaced(placed);
        // After them, so that the level's own and placed entities keep their ids.
        WriteAttachments();
        ForEachCell([&](int column, int row) { WriteMapCell(column, row); });
    }

private:
    void ForEachCell(const std::function<void(int, int)>& visit) const {
        for (int row = 0; row < level_.Height(); ++row) {
            for (int column = 0; column < level_.Width(); ++column) visit(column, row);
        }
    }

    // The map's top-left corner is where the level puts it, or else the map
    // is centred on the origin.
    glm::vec2 TopLeft() const {
        // World y grows upwards while rows count downwards. A map of 10 by 6 cells of 32 units,
        // centred on the origin, has its corner at {-160, 96}; its Min is {-160, -96}, its Max
        // {160, 96}, and the centre of cell (0, 0) is {-144, 80}.
        if (level_.topLeft) return *level_.topLeft;
        return {-level_.Width() * level_.cell / 2, level_.Height() * level_.cell / 2};
    }
    glm::vec2 Min() const { return {TopLeft().x, TopLeft().y - level_.Height() * level_.cell}; }
    glm::vec2 Max() const { return {TopLeft().x + level_.Width() * level_.cell, TopLeft().y}; }
    glm::vec2 Centre(int column, int row) const {
        return {TopLeft().x + (column + 0.5f) * level_.cell,
                TopLeft().y - (row + 0.5f) * level_.cell};
    }
    glm::vec2 CellSize() const { return {level_.cell, level_.cell}; }

    // The template of a kind of entity the legend does not name a file for.
    EntityTemplate& Kind(const std::string& kind) {
        return Template(level_.templates / (kind + ".xml"));
    }

    // Loads each file once and shares it among its entities. Templates are held by pointer, so the
    // addresses kept in placedFrom stay valid while more are loaded.
    EntityTemplate& Template(const std::filesystem::path& file) {
        auto& slot = files_.templates[file];
        if (!slot) slot = std::make_unique<EntityTemplate>(file);
        return *slot;
    }

    // Every entity has to be made through here, because SaveLevel looks up its template in
    // placedFrom, and at throws when the entry is absent.
    Entity Place(EntityTemplate& from, glm::vec2 position) {
        const Entity entity = from.Place(ecs_, position);
        files_.placedFrom[entity] = &from;
        return entity;
    }

    template <typename Component>
    Component& Get(Entity entity) {
        return ecs_.GetComponent<Component>(entity);
    }

    void Name(Entity entity, const std::string& name) {
        if (!name.empty()) Get<EntityComponent>(entity).Name = name;
    }

    // A quad of `size`, with a collider box of `box` where the template has one.
    void Size(Entity entity, glm::vec2 size, glm::vec2 box) {
        Get<TransformComponent>(entity).Scale = size;
        if (ecs_.HasComponent<ColliderComponent>(entity)) {
            Get<ColliderComponent>(entity).Box.BBScale = box;
        }
    }

    // Done in a walk of its own so that the player precedes the other map entities, wherever its
    // cell lies.
    void WritePlayer() {
        ForEachCell([&](int column, int row) {
            const LegendEntry& entry = level_.At(column, row);
            if (entry.kind != CellKind::Player) return;
            files_.scene.push_back(
                Place(Template(entry.entityTemplate), Centre(column, row) + entry.offset));
        });
    }

    void WriteAttachments() {
        for (const Attachment& attachment : level_.attachments) {
            // The parent itself stays as the template gives it; the offset is set here and doubles
            // as the starting position.
            const Entity entity = Place(Template(attachment.entityTemplate), attachment.offset);
            if (ecs_.HasComponent<ParentChildComponent>(entity)) {
                Get<ParentChildComponent>(entity).Offset = attachment.offset;
            }
            if (!attachment.tile.empty()) ShowTile(entity, attachment.tile);
            files_.scene.push_back(entity);
        }
    }

    // Effects and shadows riding on an enemy: they start where it stands
    // and draw from the level's tile set, blank until their script shows
    // them unless they name a tile.
    void WriteChildren(const LegendEntry& entry, Entity parent, glm::vec2 at) {
        for (const auto& [file, tile] : entry.children) {
            const Entity child = Place(Template(file), at);
            if (ecs_.HasComponent<ParentChildComponent>(child)) {
                Get<ParentChildComponent>(child).Parent = parent;
            }
            if (!tile.empty()) {
                ShowTile(child, tile);
            } else if (ecs_.HasComponent<TextureComponent>(child)) {
                Get<TextureComponent>(child).TexturePath = tiles_.Key();
            }
            files_.scene.push_back(child);
        }
    }

    void ShowTile(Entity entity, const std::string& name) {
        // An unknown tile name stops the build with the name in the message. The points and the
        // texture path are set together, as the points are worked out for the tile set's own
        // image.
        const Frame* frame = tiles_.FindFrame(name);
        if (frame == nullptr) throw SourceError("the tile set has no frame '" + name + "'");
        if (!ecs_.HasComponent<RenderComponent>(entity) ||
            !ecs_.HasComponent<TextureComponent>(entity)) {
            throw SourceError("tile '" + name + "' needs a template with Render and Texture");
        }
        const UvRect uv = tiles_.FrameUv(*frame);
        Get<RenderComponent>(entity).Point1 = uv.point1;
        Get<RenderComponent>(entity).Point2 = uv.point2;
        Get<TextureComponent>(entity).TexturePath = tiles_.Key();
    }

    // A stable pick among variants, so regenerating gives the same map.
    const std::string& PickTile(const std::vector<std::string>& tiles, int column, int row) const {
        // Mixes seed, column and row in unsigned arithmetic, which wraps around instead of
        // overflowing. Column and row have different multipliers, so swapping them changes the
        // input. The remainder selects the variant: with three tiles it is 0, 1 or 2. The list
        // must not be empty, as its size is the divisor.
        std::uint32_t h = level_.seed * 2654435761u;
        h ^= static_cast<std::uint32_t>(column) * 73856093u;
        h ^= static_cast<std::uint32_t>(row) * 19349663u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return tiles[h % tiles.size()];
    }

    const std::vector<std::string>& TilesFor(const LegendEntry& entry, int column, int row) const {
        // Sides are tried in the legend's order and the first that differs wins, so a corner cell
        // shows the tiles of only one side.
        for (const auto& [side, tiles] : entry.edges) {
            int c = column, r = row;
            if (side == 'n') --r;
            if (side == 's') ++r;
            if (side == 'e') ++c;
            if (side == 'w') --c;
            // Beyond the map there is nothing to compare with, so the map's border does not count
            // as an edge.
            if (c < 0 || r < 0 || c >= level_.Width() || r >= level_.Height()) continue;
            // Compares the ground, not the raw character, so an enemy standing on the same floor
            // does not cause an edge.
            if (level_.GroundSymbol(c, r) != entry.symbol) return tiles;
        }
        return entry.tiles;
    }

    // Draws the cell's tile; the legend's layer, if any, replaces the template's.
    void Tile(Entity entity, const LegendEntry& entry, int column, int row) {
        ShowTile(entity, PickTile(TilesFor(entry, column, row), column, row));
        if (entry.layer != 0) Get<RenderComponent>(entity).Layer = entry.layer;
    }

    // Adds the scene entities of one cell. Floors and walls exist only as map cells, and
    // WritePlayer has already placed the player, so those kinds fall to the default.
    void WriteSceneCell(int column, int row) {
        const LegendEntry& entry = level_.At(column, row);
        const glm::vec2 centre = Centre(column, row);
        switch (entry.kind) {
            case CellKind::Trigger:
                if (!visitedTriggers_.contains({column, row})) WriteTrigger(entry, column, row);
                return;
            case CellKind::Prop: {
                // A width of 0 or less means the prop fills one cell. For a 32 unit cell with its
                // centre at y 80, a prop 64 high goes to 80 - 16 + 32 = 96, so its lower edge lies
                // at 64, the same as the cell's.
                const glm::vec2 size = entry.size.x > 0 ? entry.size : CellSize();
                // Props taller than a cell stand on their cell's bottom edge.
                const glm::vec2 at{centre.x, centre.y - level_.cell / 2 + size.y / 2};
                const Entity prop = Place(Kind("Prop"), at);
                Name(prop, entry.name);
                Size(prop, size, entry.box);
                // Comes after Size, so a prop without a box ends up with no collider even when its
                // template has one.
                if (entry.box.x <= 0) ecs_.RemoveComponent<ColliderComponent>(prop);
                Tile(prop, entry, column, row);
                files_.scene.push_back(prop);
                return;
            }
            case CellKind::Enemy: {
                const Entity enemy = Place(Template(entry.entityTemplate), centre + entry.offset);
                // Blank on the tile set until its animations draw it.
                if (ecs_.HasComponent<TextureComponent>(enemy)) {
                    Get<TextureComponent>(enemy).TexturePath = tiles_.Key();
                }
                // The enemy is listed before its children, so that the parent they point to comes
                // earlier in the scene.
                files_.scene.push_back(enemy);
                WriteChildren(entry, enemy, centre + entry.offset);
                return;
            }
            case CellKind::Item: {
                const Entity item = Place(Template(entry.entityTemplate), centre + entry.offset);
                Name(item, entry.name);
                if (!entry.tiles.empty()) Tile(item, entry, column, row);
                files_.scene.push_back(item);
                return;
            }
            case CellKind::Breakable: {
                // A breakable wall is made of two entities: this one carries the picture and the
                // break sound in the scene, and WriteMapCell puts a WallBlocker in the same cell
                // of the map.
                const Entity wall = Place(Kind("BreakableWall"), centre);
                Name(wall, entry.name);
                Size(wall, CellSize(), CellSize());
                Tile(wall, entry, column, row);
                // Set even when the legend gives no audio, so an empty path replaces the
                // template's.
                Get<AudioComponent>(wall).AudioPath = entry.audio;
                files_.scene.push_back(wall);
                return;
            }
            default:
                return;
        }
    }

    // One box over the connected cells that show the same trigger character.
    void WriteTrigger(const LegendEntry& entry, int column, int row) {
        // Flood fill with a stack of its own, over the four direct neighbours. Areas that touch
        // only at a corner become separate triggers.
        std::vector<std::pair<int, int>> stack{{column, row}};
        int minC = column, maxC = column, minR = row, maxR = row;
        visitedTriggers_.insert({column, row});
        while (!stack.empty()) {
            const auto [c, r] = stack.back();
            stack.pop_back();
            minC = std::min(minC, c), maxC = std::max(maxC, c);
            minR = std::min(minR, r), maxR = std::max(maxR, r);
            for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nc = c + dc, nr = r + dr;
                if (nc < 0 || nr < 0 || nc >= level_.Width() || nr >= level_.Height()) continue;
                if (level_.rows[nr][nc] != entry.symbol || visitedTriggers_.contains({nc, nr}))
                    continue;
                // Marked when pushed rather than when popped, so no cell is stacked twice.
                visitedTriggers_.insert({nc, nr});
                stack.push_back({nc, nr});
            }
        }
        // The box spans the outermost cells, so for an L shape it also covers the cells in the
        // notch. Columns 2 to 4 on one row of 32 unit cells give a size of 96 by 32, centred on
        // column 3.
        const glm::vec2 a = Centre(minC, minR), b = Centre(maxC, maxR);
        const glm::vec2 size{(maxC - minC + 1) * level_.cell, (maxR - minR + 1) * level_.cell};
        const Entity trigger = Place(Kind("TriggerBox"), (a + b) / 2.0f);
        Get<EntityComponent>(trigger).Name = entry.name.empty() ? entry.script : entry.name;
        Size(trigger, size, size);
        Get<ScriptComponent>(trigger).ScriptName = entry.script;
        files_.scene.push_back(trigger);
    }

    void WritePlaced(const PlacedEntity& placed) {
        const Entity entity = Place(Template(placed.entityTemplate), placed.position);
        for (const auto& [key, value] : placed.options) {
            try {
                Apply(entity, key, value);
            } catch (const SourceError& error) {
                throw SourceError("line " + std::to_string(placed.line) + ": " + error.what());
            }
        }
        // Listed only after its options are applied, so a parent=@Name option cannot find the
        // entity itself.
        files_.scene.push_back(entity);
    }

    template <typename Component>
    Component& Need(Entity entity, const std::string& key) {
        if (!ecs_.HasComponent<Component>(entity)) {
            throw SourceError("'" + key + "' needs a template with " +
                              std::string(Component::kName));
        }
        return Get<Component>(entity);
    }

    static glm::vec2 Pair(const std::string& key, const std::string& value) {
        const std::size_t x = value.find('x', 1);
        if (x == std::string::npos) throw SourceError("'" + key + "' should be AxB");
        return {std::stof(value.substr(0, x)), std::stof(value.substr(x + 1))};
    }

    // A parent by file index, or "@Name" for the scene entity of that name
    // placed before it.
    Entity ParentIndex(const std::string& value) {
        if (!value.starts_with('@')) return static_cast<Entity>(std::stoi(value));
        // Takes the first match in scene order, so of two entities with one name the earlier is
        // the parent. In a scene, the camera, the player and entities from map cells are searched
        // too, as they are listed before the placed ones.
        for (const Entity entity : files_.scene) {
            if (ecs_.HasComponent<EntityComponent>(entity) &&
                Get<EntityComponent>(entity).Name == value.substr(1)) {
                return entity;
            }
        }
        throw SourceError("no entity named '" + value.substr(1) + "' is placed before");
    }

    // Changes one value of a placed entity; the template must have the
    // component (and, for it to be written, the value element).
    void Apply(Entity entity, const std::string& key, const std::string& value) {
        if (key == "name") {
            Need<EntityComponent>(entity, key).Name = value;
        } else if (key == "size") {
            // Called only for its check, because Size gets the transform without one. Size also
            // sets the collider box when the template has a collider, so quad and box stay equal.
            Need<TransformComponent>(entity, key);
            Size(entity, Pair(key, value), Pair(key, value));
        } else if (key == "script") {
            Need<ScriptComponent>(entity, key).ScriptName = value;
        } else if (key == "flag") {
            Need<ScriptComponent>(entity, key).Placeholder1 = value == "true";
        } else if (key == "texture") {
            Need<TextureComponent>(entity, key).TexturePath = value;
        } else if (key == "uv") {
            // The comma parts the two points: "0x0,0.5x1" sets Point1 to {0, 0} and Point2 to
            // {0.5, 1}.
            const std::size_t comma = value.find(',');
            if (comma == std::string::npos) throw SourceError("'uv' should be U1xV1,U2xV2");
            Need<RenderComponent>(entity, key).Point1 = Pair(key, value.substr(0, comma));
            Need<RenderComponent>(entity, key).Point2 = Pair(key, value.substr(comma + 1));
        } else if (key == "layer") {
            Need<RenderComponent>(entity, key).Layer = std::stoi(value);
        } else if (key == "hidden") {
            Need<RenderComponent>(entity, key).Invisible = value == "true";
        } else if (key == "colour") {
            Need<RenderComponent>(entity, key).Colour = value;
        } else if (key == "text") {
            Need<FontComponent>(entity, key).Content = value;
        } else if (key == "spacing") {
            Need<FontComponent>(entity, key).Offset = std::stof(value);
        } else if (key == "font") {
            Need<FontComponent>(entity, key).FontType =
                value == "small" ? FontKind::Small : FontKind::Other;
        } else if (key == "parent") {
            Need<ParentChildComponent>(entity, key).Parent = ParentIndex(value);
        } else if (key == "offset") {
            Need<ParentChildComponent>(entity, key).Offset = Pair(key, value);
        } else if (key == "anim") {
            Need<AnimationComponent>(entity, key).AnimationState = value;
        } else if (key == "frame-time") {
            Need<AnimationComponent>(entity, key).Timer = std::stof(value);
        } else if (key == "audio") {
            Need<AudioComponent>(entity, key).AudioPath = value;
        } else if (key == "audio2") {
            Need<AudioComponent>(entity, key).AudioPath2 = value;
        } else if (key == "tile") {
            ShowTile(entity, value);
        }
    }

    // Adds one entity for each cell, whatever its kind, so the map list ends with Width times
    // Height entries in row order.
    void WriteMapCell(int column, int row) {
        const LegendEntry& entry = level_.At(column, row);
        const glm::vec2 centre = Centre(column, row);
        Entity cell = kNoEntity;
        if (entry.kind == CellKind::Breakable) {
            cell = Place(Kind("WallBlocker"), centre);
            Size(cell, CellSize(), CellSize());
        } else if (entry.kind == CellKind::Wall) {
            cell = Place(Kind("Wall"), centre);
            Name(cell, entry.name);
            Size(cell, CellSize(), CellSize());
            Tile(cell, entry, column, row);
        } else {
            // For a marker this is the floor entry under it, so name, tiles and layer come from
            // the floor and not from the marker.
            const LegendEntry& ground = level_.legend.at(level_.GroundSymbol(column, row));
            cell = Place(Kind("Floor"), centre);
            Name(cell, ground.name);
            Size(cell, CellSize(), CellSize());
            Tile(cell, ground, column, row);
        }
        // Numbers the cells row by row from the top left: in a map 10 wide, column 3 of row 2 is
        // 23. SaveLevel passes this number to WriteGridCell.
        files_.cells[cell] = column + row * level_.Width();
        files_.map.push_back(cell);
    }

    const LevelSource& level_;
    const SpriteSheet& tiles_;
    LevelFiles& files_;
    EcsCore& ecs_;
    std::set<std::pair<int, int>> visitedTriggers_;
};

void Save(TextSerializer& writer, const std::filesystem::path& file) {
    // An error from making the folder is ignored, because the write that follows then fails and
    // reports the path.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!writer.Save(file.string())) throw SourceError("cannot write " + file.string());
}

}  // namespace

LevelFiles::LevelFiles() {
    RegisterAllComponents(ecs);
}

void BuildLevel(const LevelSource& level, const SpriteSheet& tiles, LevelFiles& files) {
    Builder(level, tiles, files).Build();
}

void SaveLevel(LevelFiles& files, const std::filesystem::path& root) {
    EntityFileExtras extras;
    // The lambda holds files by reference and returns a pointer into its templates, so files must
    // stay unchanged while WriteEntities runs.
    extras.layout = [&](Entity entity) { return &files.placedFrom.at(entity)->Layout(); };
    TextSerializer writer;
    if (files.output == OutputKind::Prefab) {
        WriteEntities(writer, files.ecs, files.name, files.scene, extras);
        Save(writer, root / "Assets" / "Prefabs" / (files.name + ".xml"));
        return;
    }
    if (files.output == OutputKind::Grid) {
        // The editor's grid is centred on its centre point.
        extras.rootValues = [&](ISerializer& w) {
            // With the origin at {0, 0}, a map of 10 by 6 cells of 32 units runs from {0, -192} to
            // {320, 0}, and its centre point is {160, -96}.
            const MapGeometry& g = files.geometry;
            w.PushChild("MapCenter");
            w.WriteVec2("CenterPoint", (g.gridMin + g.gridMax) / 2.0f);
            w.Pop();
            w.PushChild("MapSize");
            w.WriteInt("Width", g.width);
            w.WriteInt("Height", g.height);
            w.Pop();
            w.PushChild("TileXY");
            w.WriteFloat("TileX", g.tile.x);
            w.WriteFloat("TileY", g.tile.y);
            w.Pop();
        };
        extras.entityPrefix = [&](ISerializer& w, Entity entity) {
            WriteGridCell(w, files.cells.at(entity));
        };
        WriteEntities(writer, files.ecs, files.name, files.map, extras);
        Save(writer, root / "GridData" / (files.name + ".xml"));
        return;
    }
    // The scene goes out before the two callbacks below are set. Only map cells have an entry in
    // files.cells, so the prefix callback would throw for a scene entity.
    WriteEntities(writer, files.ecs, files.name, files.scene, extras);
    Save(writer, root / "Scenes" / (files.name + ".xml"));
    if (files.map.empty()) {
        return;
    }

    extras.rootValues = [&](ISerializer& w) { WriteMapGeometry(w, files.geometry); };
    extras.entityPrefix = [&](ISerializer& w, Entity entity) {
        WriteGridCell(w, files.cells.at(entity));
    };
    // The same writer serves both files, so the scene has to be cleared out before the map is
    // written.
    writer.Clear();
    WriteEntities(writer, files.ecs, files.name, files.map, extras);
    Save(writer, root / "MapData" / (files.name + ".xml"));
}

}  // namespace kelvane::content
