#pragma once

#include <spdlog/spdlog.h>

#include <memory>

namespace kelvane {

// The one console logger, "sConsole". Created on first use, so code that runs
// before the program entry sets it up (tests, tools) still logs the same way.
std::shared_ptr<spdlog::logger>& Log();

// Creates the logger with its coloured console sink, level info and the
// project-wide line pattern. Called once by the program entry.
void InitLogging();

}  // namespace kelvane
