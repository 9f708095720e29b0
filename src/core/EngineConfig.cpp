/*
 * Turns the engine's configuration file into an EngineConfig. LoadEngineConfig fills a text reader
 * from disk and passes it to ReadEngineConfig, which works on any reader that is already loaded.
 * The helpers share that reader's current position, so both window sides are read while it stands
 * on Window, and each later helper returns to the top before it enters its own element. A number
 * out of range ends the read with a ConfigError.
 */
#include "core/EngineConfig.h"

#include <fmt/format.h>

#include "serialization/TextDeserializer.h"

namespace kelvane {
namespace {

// Expects the reader to stand on the Window element already. The range is checked on the 64-bit
// value, before the cast: 16384 passes and fits an int, 16385 throws.
int ReadWindowSide(IDeserializer& reader, const char* attribute) {
    std::uint64_t side = 0;
    reader.ReadUnsigned(attribute, side);
    if (side < 1 || side > kMaxWindowSide) {
        throw ConfigError(fmt::format("{}: Window {} must be from 1 to {}, not {}",
                                      kEngineConfigPath, attribute, kMaxWindowSide, side));
    }
    return static_cast<int>(side);
}

bool ReadFlag(IDeserializer& reader, const char* element) {
    bool flag = false;
    reader.Reset();
    reader.EnterChild("EngineConfig");
    reader.EnterChild(element);
    reader.ReadBool("Bool", flag);
    return flag;
}

// Without vsync (or where it has no effect, as on a virtual display) the loop
// would otherwise spin a core drawing frames nobody sees.
int ReadFrameCap(IDeserializer& reader) {
    reader.Reset();
    reader.EnterChild("EngineConfig");
    if (!reader.TryEnterChild("FrameCap")) {
        return kDefaultFrameCap;
    }
    std::uint64_t rate = 0;
    reader.ReadUnsigned("Value", rate);
    // Zero is let through because it means no limit; 1000 is the last rate accepted.
    if (rate > kMaxFrameCap) {
        throw ConfigError(fmt::format("{}: FrameCap Value must be from 0 to {}, not {}",
                                      kEngineConfigPath, kMaxFrameCap, rate));
    }
    return static_cast<int>(rate);
}

}  // namespace

EngineConfig ReadEngineConfig(IDeserializer& reader) {
    EngineConfig config;
    reader.Reset();
    reader.EnterChild("EngineConfig");
    reader.EnterChild("Window");
    reader.ReadString("Name", config.title);
    config.width = ReadWindowSide(reader, "Width");
    config.height = ReadWindowSide(reader, "Height");

    config.editor = ReadFlag(reader, "EditorState");
    config.vsync = ReadFlag(reader, "VSYNC");
    config.fullscreen = ReadFlag(reader, "Fullscreen");
    config.frameCap = ReadFrameCap(reader);
    reader.Reset();
    return config;
}

EngineConfig LoadEngineConfig() {
    TextDeserializer reader;
    reader.LoadFile(kEngineConfigPath);
    return ReadEngineConfig(reader);
}

}  // namespace kelvane
