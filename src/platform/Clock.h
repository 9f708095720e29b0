#pragma once

#include <cstdint>

namespace kelvane::platform {

// Wall time in seconds since an arbitrary fixed start; never goes backwards.
double WallSeconds();

// Wall time in whole microseconds, for timing sections of a frame.
std::int64_t WallMicroseconds();

}  // namespace kelvane::platform
