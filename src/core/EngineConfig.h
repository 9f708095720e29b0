#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace kelvane {

class IDeserializer;

inline constexpr const char* kEngineConfigPath = "Config/EngineConfig.xml";

// The start-up options of the whole program. Every element and attribute of
// the file is required; there are no built-in defaults.
struct EngineConfig {
    std::string title;
    int width = 0;
    int height = 0;
    bool editor = false;
    bool vsync = false;
    bool fullscreen = false;
};

// A configuration the program cannot run with.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Largest window side accepted from the file; larger or zero sizes make the
// window system refuse the window.
inline constexpr std::uint64_t kMaxWindowSide = 16384;

// Reads the configuration from a reader that has loaded the file.
EngineConfig ReadEngineConfig(IDeserializer& reader);

// Loads and reads the configuration file of the working directory.
EngineConfig LoadEngineConfig();

}  // namespace kelvane
