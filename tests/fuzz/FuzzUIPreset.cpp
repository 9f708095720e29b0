// A UI preset, loaded on top of the open scene: its entities are added,
// consistent, or the world is untouched.
#include "FuzzEngine.h"
#include "serialization/TextParseException.h"

using namespace kelvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine& engine = fuzz::HeadlessEngine();
    if (!fuzz::IsWellFormedXml(data, size)) {
        return -1;
    }
    fuzz::WriteInput("Game/UIPresets/Fuzz.xml", data, size);
    engine.uiPresets.ClearUIPreset();
    const std::string before = fuzz::WorldFingerprint(engine.world);
    try {
        engine.uiPresets.LoadUIPreset("Fuzz", false);
    } catch (const TextParseException&) {
        fuzz::Require(fuzz::WorldFingerprint(engine.world) == before,
                      "a broken preset adds nothing");
    }
    fuzz::RequireConsistentWorld(engine.world);
    return 0;
}
