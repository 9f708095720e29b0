/*
 * Section timers measure their own lifetime and append the result to one shared log, which drops
 * its oldest record once full.
 */
#include "core/Profiler.h"

#include "platform/Clock.h"

namespace kelvane {

void ProfileLog::SetCapacityInFrames(std::size_t frames) {
    // The limit counts records, not frames: 2 frames give 2 * 13 = 26. Lowering it drops the
    // oldest surplus at once.
    capacity_ = frames * kSectionsPerFrame;
    while (records_.size() > capacity_) {
        records_.pop_front();
    }
}

void ProfileLog::Append(ProfileRecord record) {
    if (capacity_ == 0) {
        return;
    }
    if (records_.size() == capacity_) {
        records_.pop_front();
    }
    records_.push_back(record);
}

ProfileLog& Profile() {
    static ProfileLog log;
    return log;
}

ScopedSectionTimer::ScopedSectionTimer(const char* label)
    : label_(label), startMicroseconds_(platform::WallMicroseconds()) {}

ScopedSectionTimer::~ScopedSectionTimer() {
    const auto elapsed = platform::WallMicroseconds() - startMicroseconds_;
    Profile().Append({label_, static_cast<float>(elapsed) * 0.001f});
}

}  // namespace kelvane
