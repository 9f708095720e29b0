// The engine configuration: read, it names a window the window system takes.
#include "FuzzEngine.h"
#include "core/EngineConfig.h"
#include "serialization/TextParseException.h"

using namespace kelvane;

// Puts the input in place of the engine configuration and requires of whatever loads that both
// window sides lie between 1 and kMaxWindowSide; either exception counts as a refusal.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::HeadlessEngine();
    if (!fuzz::IsWellFormedXml(data, size)) {
        return -1;
    }
    fuzz::WriteInput(kEngineConfigPath, data, size);
    try {
        const EngineConfig config = LoadEngineConfig();
        // A side of 0 or less has to be refused by the loader; one that gets this far stops the
        // run.
        fuzz::Require(config.width >= 1 && config.width <= static_cast<int>(kMaxWindowSide),
                      "the window width is one a window can have");
        fuzz::Require(config.height >= 1 && config.height <= static_cast<int>(kMaxWindowSide),
                      "the window height is one a window can have");
    } catch (const TextParseException&) {
    } catch (const ConfigError&) {
    }
    return 0;
}
