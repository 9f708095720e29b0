#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

namespace kelvane {

// One timed section of one frame. The label points at a string literal and is
// never copied.
struct ProfileRecord {
    const char* label = nullptr;
    float elapsed = 0.0f;  // milliseconds
};

// The process-wide list of section timings that the profiler shows and empties.
// It keeps only the newest records, so that it stays bounded when nothing
// empties it.
class ProfileLog {
public:
    static constexpr std::size_t kSectionsPerFrame = 13;

    void SetCapacityInFrames(std::size_t frames);
    void Append(ProfileRecord record);
    void Clear() { records_.clear(); }
    const std::deque<ProfileRecord>& Records() const { return records_; }

private:
    std::deque<ProfileRecord> records_;
    std::size_t capacity_ = 120 * kSectionsPerFrame;
};

ProfileLog& Profile();

// Times one section of the frame and appends its record when it goes out of
// scope, also when the section is left by an exception.
class ScopedSectionTimer {
public:
    explicit ScopedSectionTimer(const char* label);
    ~ScopedSectionTimer();
    ScopedSectionTimer(const ScopedSectionTimer&) = delete;
    ScopedSectionTimer& operator=(const ScopedSectionTimer&) = delete;

private:
    const char* label_;
    std::int64_t startMicroseconds_;
};

}  // namespace kelvane
