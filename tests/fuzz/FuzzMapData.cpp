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
        for (Entity entity : engine.world.gameEntities) {
            if (const auto cell = engine.world.gameMap.CellOfEntity(entity)) {
                fuzz::Require(*cell >= 0, "a mapped entity stands on a cell");
            }
        }
    } else {
        fuzz::Require(fuzz::WorldFingerprint(engine.world) == before,
                      "broken map data leaves the open scene untouched");
    }
    return 0;
}
