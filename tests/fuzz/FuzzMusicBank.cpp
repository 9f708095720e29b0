// A music bank: read, every event plays a file inside the data folders.
#include "FuzzEngine.h"
#include "audio/MusicBank.h"
#include "format/PlainName.h"

using namespace kelvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::HeadlessEngine();
    fuzz::WriteInput("Assets/fuzz.bank", data, size);
    if (const auto bank = ReadMusicBank("Assets/fuzz.bank")) {
        for (const auto& [event, file] : bank->eventFiles) {
            fuzz::Require(IsPlainAssetPath(file), "a music file is a path inside Assets");
        }
    }
    return 0;
}
