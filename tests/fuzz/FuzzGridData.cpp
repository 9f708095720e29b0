// The editor's grid data: the painted grid is the file's, consistent, or the
// world is untouched.
#include "FuzzEngine.h"
#include "serialization/TextParseException.h"

using namespace kelvane;

// Loads the input as grid data into the world of the one shared engine, so each run starts from
// what the one before it left.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine& engine = fuzz::HeadlessEngine();
    if (!fuzz::IsWellFormedXml(data, size)) {
        return -1;
    }
    fuzz::WriteInput("GridData/Fuzz.xml", data, size);
    // Taken before the load, which works on this same world, to have something to compare with
    // after a refusal.
    const std::string before = fuzz::WorldFingerprint(engine.world);
    TileGrid& grid = engine.world.tileGrid;
    try {
        grid.LoadGridData("Fuzz");
        for (const auto& [entity, tile] : grid.TileTable()) {
            fuzz::Require(engine.world.ecs.IsAlive(entity), "a placed entity is alive");
            // The sign is tested first: cast to size_t, a tile of -1 would become the largest
            // value there is.
            fuzz::Require(tile >= 0 && static_cast<std::size_t>(tile) < grid.Tiles().size(),
                          "a placed entity stands on a tile of the grid");
        }
    } catch (const TextParseException&) {
        fuzz::Require(fuzz::WorldFingerprint(engine.world) == before,
                      "broken grid data leaves the grid as it was");
    }
    // Holds after a refused load as well as after a good one.
    fuzz::RequireConsistentWorld(engine.world);
    return 0;
}
