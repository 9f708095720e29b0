#pragma once

#include <filesystem>

#include "core/Engine.h"

namespace kelvane {

// The one headless engine of the benchmark run, started on first use in a
// scratch folder that holds just the configuration and game script it reads,
// and an empty Scenes folder for generated scenes. The folder goes at exit.
Engine& BenchEngine();
const std::filesystem::path& BenchRoot();

}  // namespace kelvane
