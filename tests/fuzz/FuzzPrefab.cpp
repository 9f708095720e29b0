// A prefab, placed into the open scene: its entity is added, consistent, or
// the world is untouched.
#include "FuzzEngine.h"
#include "serialization/TextParseException.h"
#include "world/EntityFactory.h"

using namespace kelvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine& engine = fuzz::HeadlessEngine();
    if (!fuzz::IsWellFormedXml(data, size)) {
        return -1;
    }
    fuzz::WriteInput("Assets/Prefabs/FuzzPrefab.xml", data, size);
    // A fresh scene each time, so that placed prefabs do not pile up.
    if (engine.world.gameEntities.size() > 200) {
        engine.sceneManager.ChangeScene("Everything");
    }
    const std::string before = fuzz::WorldFingerprint(engine.world);
    try {
        InstantiatePrefab(engine.world, "Assets\\Prefabs\\FuzzPrefab.xml", {16.0f, -8.0f});
    } catch (const TextParseException&) {
        fuzz::Require(fuzz::WorldFingerprint(engine.world) == before,
                      "a broken prefab adds nothing");
    }
    fuzz::RequireConsistentWorld(engine.world);
    return 0;
}
