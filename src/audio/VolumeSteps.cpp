/*
 * Steps in whole tenths: 0.34 rounds to 3, plus 1 is 4, giving 0.4.
 */
#include "audio/VolumeSteps.h"

#include <algorithm>
#include <cmath>

namespace kelvane {

float StepVolume(float volume, int tenths) {
    const long current = std::lround(volume * 10.0f);
    return static_cast<float>(std::clamp(current + tenths, 0L, 10L)) / 10.0f;
}

}  // namespace kelvane
