/*
 * Measures elapsed time on a steady clock, so changes to the system's date do not affect it.
 */
#include "platform/Clock.h"

#include <chrono>

namespace kelvane::platform {
namespace {

using Clock = std::chrono::steady_clock;

const Clock::time_point& Start() {
    // Set once, by the first call; both functions count from it.
    static const Clock::time_point start = Clock::now();
    return start;
}

}  // namespace

double WallSeconds() {
    return std::chrono::duration<double>(Clock::now() - Start()).count();
}

std::int64_t WallMicroseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - Start()).count();
}

}  // namespace kelvane::platform
