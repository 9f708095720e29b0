// The game script: read, and the scene manager reads it as the engine does
// at start.
#include "FuzzEngine.h"
#include "format/GameScript.h"
#include "serialization/TextParseException.h"

using namespace kelvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine& engine = fuzz::HeadlessEngine();
    if (!fuzz::IsWellFormedXml(data, size)) {
        return -1;
    }
    fuzz::WriteInput(kGameScriptPath, data, size);
    try {
        engine.sceneManager.ReadGameScript();
        // The start scene is only ever a name looked up in the scene list.
        engine.sceneManager.ChangeScene(engine.sceneManager.startScene);
        fuzz::RequireConsistentWorld(engine.world);
    } catch (const TextParseException&) {
    }
    return 0;
}
