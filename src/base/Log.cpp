/*
 * Builds the shared console logger on first use and hands out the same one afterwards.
 */
#include "base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

namespace kelvane {
namespace {

constexpr const char* kLoggerName = "sConsole";
constexpr const char* kPattern = "%^[%D %T] [CORE] [%l] %n: %v%$";

std::shared_ptr<spdlog::logger> CreateLogger() {
    auto logger = spdlog::get(kLoggerName);
    // spdlog throws when a name is registered twice, so a logger already registered under this
    // name is reused.
    if (!logger) {
        logger = spdlog::stdout_color_mt(kLoggerName);
    }
    logger->set_level(spdlog::level::info);
    spdlog::set_pattern(kPattern);
    return logger;
}

}  // namespace

std::shared_ptr<spdlog::logger>& Log() {
    static std::shared_ptr<spdlog::logger> logger = CreateLogger();
    return logger;
}

void InitLogging() {
    Log();
}

}  // namespace kelvane
