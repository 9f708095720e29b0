#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace kelvane {

class IDeserializer;

inline constexpr const char* kEngineConfigPath = "Config/EngineConfig.xml";

// Frames per second a window draws at most when the file names no rate.
inline constexpr int kDefaultFrameCap = 60;

// The start-up options of the whole program. Every element and attribute of
// the file is required, except FrameCap, which files written before it
// existed do not have.
struct EngineConfig {
    std::string title;
    int width = 0;
    int height = 0;
    bool editor = false;
    bool vsync = false;
    bool fullscreen = false;
    // Frames per second at most; 0 draws as fast as the machine allows.
    int frameCap = kDefaultFrameCap;
};

// A configuration the program cannot run with.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Largest window side accepted from the file; larger or zero sizes make the
// window system refuse the window.
inline constexpr std::uint64_t kMaxWindowSide = 16384;

// Largest frame cap accepted from the file.
inline constexpr std::uint64_t kMaxFrameCap = 1000;

// Reads the configuration from a reader that has loaded the file.
EngineConfig ReadEngineConfig(IDeserializer& reader);

// Loads and reads the configuration file of the working directory.
EngineConfig LoadEngineConfig();

}  // namespace kelvane
