// A level's map data, read with its scene: the world is the new scene with
// its map, consistent, or the open scene untouched.
#include "FuzzEngine.h"

using namespace kelvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine& engine = fuzz::HeadlessEngine();
    fuzz::WriteInput("MapData/Fuzz.xml", data, size);
    const std::string before = fuzz::WorldFingerprint(engine.world);
    if (engine.sceneManager.ChangeScene("Fuzz")) {
        fuzz::RequireConsistentWorld(engine.world);
        const GameMap& map = engine.world.gameMap;
        for (Entity entity : engine.world.gameEntities) {
            if (const auto cell = map.CellOfEntity(entity)) {
                fuzz::Require(cell->row >= 0 && cell->row < map.height && cell->column >= 0 &&
                                  cell->column < map.width,
                              "a mapped entity stands on a cell of the map");
            }
        }
    } else {
        fuzz::Require(fuzz::WorldFingerprint(engine.world) == before,
                      "broken map data leaves the open scene untouched");
    }
    return 0;
}
