#include "LevelWriter.h"

#include <algorithm>
#include <functional>
#include <set>

#include "EntityXml.h"
#include "XmlText.h"

namespace kelvane::content {

namespace {

constexpr int kWallLayer = 5;
constexpr int kFloorLayer = 9;

class Builder {
public:
    Builder(const LevelSource& level, const SpriteSheet& tiles, LevelFiles& files)
        : level_(level), tiles_(tiles), files_(files) {}

    void Build() {
        sceneRoot_ = files_.scene.append_child(level_.scene.c_str());
        mapRoot_ = files_.map.append_child(level_.scene.c_str());
        WriteHeaders();
        pugi::xml_node camera = NextSceneEntity();
        AddEntityType(camera, "Camera", "Camera");
        AddTransform(camera, {0, 0}, {64, 64});
        WritePlayer();
        ForEachCell([&](int column, int row) { WriteSceneCell(column, row); });
        ForEachCell([&](int column, int row) { WriteMapCell(column, row); });
        sceneRoot_.child("Entities").attribute("TotalCount").set_value(sceneCount_);
        mapRoot_.child("Entities").attribute("TotalCount").set_value(mapCount_);
    }

private:
    void ForEachCell(const std::function<void(int, int)>& visit) const {
        for (int row = 0; row < level_.Height(); ++row) {
            for (int column = 0; column < level_.Width(); ++column) visit(column, row);
        }
    }

    glm::vec2 Min() const {
        return {-level_.Width() * level_.cell / 2, -level_.Height() * level_.cell / 2};
    }
    glm::vec2 Centre(int column, int row) const {
        return {Min().x + (column + 0.5f) * level_.cell, -Min().y - (row + 0.5f) * level_.cell};
    }
    glm::vec2 CellSize() const { return {level_.cell, level_.cell}; }

    void WriteHeaders() {
        sceneRoot_.append_child("Entities").append_attribute("TotalCount").set_value(0);
        mapRoot_.append_child("Entities").append_attribute("TotalCount").set_value(0);
        pugi::xml_node size =
            AddValue(mapRoot_, "MapSize", "Width", std::to_string(level_.Width()));
        size.append_attribute("Height").set_value(level_.Height());
        AddValue(mapRoot_, "TileXY", "TileX", Number(level_.cell))
            .append_attribute("TileY")
            .set_value(Number(level_.cell).c_str());
        AddValue(mapRoot_, "GridMin", "GridMinX", Number(Min().x))
            .append_attribute("GridMinY")
            .set_value(Number(Min().y).c_str());
        AddValue(mapRoot_, "GridMax", "GridMaxX", Number(-Min().x))
            .append_attribute("GridMaxY")
            .set_value(Number(-Min().y).c_str());
    }

    pugi::xml_node NextSceneEntity() {
        return sceneRoot_.append_child(("Entity" + std::to_string(sceneCount_++)).c_str());
    }

    void WritePlayer() {
        ForEachCell([&](int column, int row) {
            const LegendEntry& entry = level_.At(column, row);
            if (entry.kind != CellKind::Player) return;
            AddTemplate(NextSceneEntity(), entry.entityTemplate,
                        Centre(column, row) + entry.offset);
        });
    }

    // A stable pick among variants, so regenerating gives the same map.
    const std::string& PickTile(const std::vector<std::string>& tiles, int column, int row) const {
        std::uint32_t h = level_.seed * 2654435761u;
        h ^= static_cast<std::uint32_t>(column) * 73856093u;
        h ^= static_cast<std::uint32_t>(row) * 19349663u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return tiles[h % tiles.size()];
    }

    const std::vector<std::string>& TilesFor(const LegendEntry& entry, int column, int row) const {
        for (const auto& [side, tiles] : entry.edges) {
            int c = column, r = row;
            if (side == 'n') --r;
            if (side == 's') ++r;
            if (side == 'e') ++c;
            if (side == 'w') --c;
            if (c < 0 || r < 0 || c >= level_.Width() || r >= level_.Height()) continue;
            if (level_.GroundSymbol(c, r) != entry.symbol) return tiles;
        }
        return entry.tiles;
    }

    void AddTile(pugi::xml_node entity, const LegendEntry& entry, int column, int row, int layer) {
        const std::string& name = PickTile(TilesFor(entry, column, row), column, row);
        const Frame* frame = tiles_.FindFrame(name);
        if (frame == nullptr) throw SourceError("the tile set has no frame '" + name + "'");
        AddSprite(entity, entry.layer != 0 ? entry.layer : layer, tiles_.FrameUv(*frame),
                  tiles_.Key());
    }

    std::string NameOr(const LegendEntry& entry, const std::string& fallback) const {
        return entry.name.empty() ? fallback : entry.name;
    }

    void WriteSceneCell(int column, int row) {
        const LegendEntry& entry = level_.At(column, row);
        const glm::vec2 centre = Centre(column, row);
        switch (entry.kind) {
            case CellKind::Trigger:
                if (visitedTriggers_.contains({column, row})) return;
                WriteTrigger(entry, column, row);
                return;
            case CellKind::Prop: {
                pugi::xml_node prop = NextSceneEntity();
                const glm::vec2 size = entry.size.x > 0 ? entry.size : CellSize();
                // Props taller than a cell stand on their cell's bottom edge.
                const glm::vec2 at{centre.x, centre.y - level_.cell / 2 + size.y / 2};
                AddEntityType(prop, NameOr(entry, "Prop"), "Object");
                AddTransform(prop, at, size);
                if (entry.box.x > 0) AddCollider(prop, entry.box, false);
                AddTile(prop, entry, column, row, kWallLayer);
                return;
            }
            case CellKind::Enemy:
                AddTemplate(NextSceneEntity(), entry.entityTemplate, centre + entry.offset);
                return;
            case CellKind::Breakable: {
                pugi::xml_node wall = NextSceneEntity();
                AddEntityType(wall, NameOr(entry, "BreakableWall"), "BreakableWall");
                AddTransform(wall, centre, CellSize());
                AddCollider(wall, CellSize(), false);
                AddTile(wall, entry, column, row, kWallLayer);
                // A state without an animation file: the wall stays still
                // until it breaks.
                pugi::xml_node animation = wall.append_child("Animation");
                AddValue(animation, "AnimationState", "CurrentState", "Standing");
                AddValue(animation, "Timer", "Value", "0");
                pugi::xml_node audio = wall.append_child("Audio");
                AddValue(audio, "AudioPath", "Path", entry.audio);
                AddValue(audio, "AudioPath2", "Path", "");
                return;
            }
            default:
                return;
        }
    }

    // One box over the connected cells that show the same trigger character.
    void WriteTrigger(const LegendEntry& entry, int column, int row) {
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
                visitedTriggers_.insert({nc, nr});
                stack.push_back({nc, nr});
            }
        }
        const glm::vec2 a = Centre(minC, minR), b = Centre(maxC, maxR);
        const glm::vec2 size{(maxC - minC + 1) * level_.cell, (maxR - minR + 1) * level_.cell};
        pugi::xml_node trigger = NextSceneEntity();
        AddEntityType(trigger, NameOr(entry, entry.script), "TriggerBox");
        AddTransform(trigger, (a + b) / 2.0f, size);
        AddCollider(trigger, size, true);
        AddScript(trigger, entry.script);
    }

    void WriteMapCell(int column, int row) {
        const LegendEntry& entry = level_.At(column, row);
        pugi::xml_node cell =
            mapRoot_.append_child(("Entity" + std::to_string(mapCount_++)).c_str());
        AddValue(cell, "EntityIndexOnGrid", "Index", std::to_string(column + row * level_.Width()));
        const glm::vec2 centre = Centre(column, row);
        if (entry.kind == CellKind::Breakable) {
            AddEntityType(cell, "Blocker", "Wall");
            AddTransform(cell, centre, CellSize());
            return;
        }
        if (entry.kind == CellKind::Wall) {
            AddEntityType(cell, NameOr(entry, "Wall"), "Wall");
            AddTransform(cell, centre, CellSize());
            AddCollider(cell, CellSize(), false);
            AddTile(cell, entry, column, row, kWallLayer);
            return;
        }
        const LegendEntry& ground = level_.legend.at(level_.GroundSymbol(column, row));
        AddEntityType(cell, NameOr(ground, "Floor"), "Floor");
        AddTransform(cell, centre, CellSize());
        AddTile(cell, ground, column, row, kFloorLayer);
    }

    const LevelSource& level_;
    const SpriteSheet& tiles_;
    LevelFiles& files_;
    pugi::xml_node sceneRoot_;
    pugi::xml_node mapRoot_;
    unsigned sceneCount_ = 0;
    unsigned mapCount_ = 0;
    std::set<std::pair<int, int>> visitedTriggers_;
};

}  // namespace

void BuildLevel(const LevelSource& level, const SpriteSheet& tiles, LevelFiles& files) {
    Builder(level, tiles, files).Build();
}

}  // namespace kelvane::content
