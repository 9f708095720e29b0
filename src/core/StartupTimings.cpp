/*
 * Splits start-up into consecutive stages and logs them once, when the first frame has been drawn.
 */
#include "core/StartupTimings.h"

#include <fmt/format.h>

#include <cmath>

#include "base/Log.h"
#include "platform/Clock.h"

namespace kelvane {
namespace {

// Taken while the program's globals are set up, before main runs.
const double kProgramStart = platform::WallSeconds();

long Milliseconds(double seconds) {
    return std::lround(seconds * 1000.0);
}

}  // namespace

// The first stage begins at program start, not at construction, so earlier set-up time is counted
// too.
StartupTimings::StartupTimings() : stageStart_(kProgramStart) {}

void StartupTimings::Finish(std::string stage) {
    const double now = platform::WallSeconds();
    // A stage that took 30 ms with 10 ms of it reported through Add is stored as 20 ms, so the
    // total in Summary counts no time twice.
    stages_.emplace_back(std::move(stage), now - stageStart_ - insideStage_);
    stageStart_ = now;
    insideStage_ = 0.0;
}

void StartupTimings::Add(std::string stage, double seconds) {
    stages_.emplace_back(std::move(stage), seconds);
    insideStage_ += seconds;
}

void StartupTimings::FirstFrameDrawn() {
    if (reported_) {
        return;
    }
    reported_ = true;
    Finish("first frame");
    Log()->info("Start-up: {}", Summary());
}

std::string StartupTimings::Summary() const {
    std::string text;
    double total = 0.0;
    for (const auto& [stage, seconds] : stages_) {
        text += fmt::format("{} {} ms, ", stage, Milliseconds(seconds));
        total += seconds;
    }
    return text + fmt::format("drawn {} ms after start", Milliseconds(total));
}

}  // namespace kelvane
