// A level's map data, read by the map reader into a world of its own, as a
// scene change reads it ahead into its staging world: a map that loads lists
// its entities consistently and each stands on a cell of the map. Whether a
// scene change that meets a broken map leaves the open scene untouched is the
// scene target's check and a unit test's; building a scene for every input
// here would cost most of the run.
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
    } catch (const TextParseException&) {
        // Refused with its place named: the scene change reports it.
    }
    if (loaded) {
        fuzz::RequireConsistentWorld(world);
        const GameMap& map = world.gameMap;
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
