// The cutscene script: read, every cutscene has a place in the intro.
#include "FuzzEngine.h"
#include "format/GameScript.h"
#include "serialization/TextParseException.h"

using namespace kelvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::HeadlessEngine();
    if (!fuzz::IsWellFormedXml(data, size)) {
        return -1;
    }
    fuzz::WriteInput(kCutsceneScriptPath, data, size);
    try {
        for (const auto& [name, place] : ReadCutsceneOrder()) {
            fuzz::Require(place >= 1, "a cutscene's place counts from 1");
        }
    } catch (const TextParseException&) {
    }
    return 0;
}
