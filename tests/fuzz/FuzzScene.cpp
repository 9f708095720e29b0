// A scene file, opened as the editor opens one: the world is the new scene,
// consistent, or the open scene untouched.
#include "FuzzEngine.h"

using namespace kelvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine& engine = fuzz::HeadlessEngine();
    fuzz::WriteInput("Scenes/Fuzz.xml", data, size);
    const std::string before = fuzz::WorldFingerprint(engine.world);
    if (engine.sceneManager.ChangeScene("Fuzz")) {
        fuzz::Require(engine.world.currentScene == "Fuzz", "the loaded scene is the open one");
        fuzz::RequireConsistentWorld(engine.world);
    } else {
        fuzz::Require(fuzz::WorldFingerprint(engine.world) == before,
                      "a broken scene leaves the open one untouched");
    }
    return 0;
}
