// A level's map data, read by the map reader into a world of its own, as a
// scene change reads it ahead into its staging world: a map that loads lists
// its entities consistently and each stands on a cell of the map, and one
// that does not is refused, never taken for a level without a map. Whether a
// scene change that meets a broken map leaves the open scene untouched is the
// scene target's check and a unit test's; building a scene for every input
// here would cost most of the run.
#include <cmath>

#include "FuzzEngine.h"
#include "ecs/RegisterComponents.h"
#include "serialization/TextParseException.h"
#include "world/EntityDestruction.h"

using namespace kelvane;

namespace {

World& MapWorld() {
    static World* world = [] {
        auto* made = new World;
        RegisterAllComponents(made->ecs);
        return made;
    }();
    return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The engine's scratch root is where the map file is read from.
    fuzz::HeadlessEngine();
    fuzz::WriteInput("MapData/Fuzz.xml", data, size);
    World& world = MapWorld();
    bool loaded = false;
    try {
        loaded = world.gameMap.LoadMapData("Fuzz");
        // Only a missing file is a level without a map.
        fuzz::Require(loaded, "a map file that is there loads or is refused");
    } catch (const TextParseException&) {
        // Refused with its place named: the scene change reports it.
    }
    if (loaded) {
        fuzz::RequireConsistentWorld(world);
        const GameMap& map = world.gameMap;
        // Cells are found by position within the bounds and by index within
        // the size: the two must describe one grid.
        fuzz::Require(std::abs(static_cast<float>(map.width) * map.tileX -
                               (map.gridMax.x - map.gridMin.x)) <= map.tileX / 2.0f &&
                          std::abs(static_cast<float>(map.height) * map.tileY -
                                   (map.gridMax.y - map.gridMin.y)) <= map.tileY / 2.0f,
                      "a loaded map's size spans its bounds");
        for (Entity entity : world.gameEntities) {
            if (const auto cell = map.CellOfEntity(entity)) {
                fuzz::Require(cell->row >= 0 && cell->row < map.height && cell->column >= 0 &&
                                  cell->column < map.width,
                              "a mapped entity stands on a cell of the map");
            }
        }
    }
    DestroyAllEntitiesAndMaps(world);
    return 0;
}
