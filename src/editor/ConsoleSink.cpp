/*
 * Passes warnings and graver messages from the engine log to the editor console, unless a pause is
 * alive. The attachment puts the sink in the logger's list and takes it out again, while the
 * pauses share one counter with the sink.
 */
#include "editor/ConsoleSink.h"

#include <algorithm>
#include <string_view>

#include "base/Log.h"
#include "editor/ConsoleData.h"

namespace kelvane {
namespace {

// The log and the console are used from the main thread only.
int pauses = 0;

}  // namespace

void ConsoleSink::sink_it_(const spdlog::details::log_msg& message) {
    // Off is the highest spdlog level, so the lower bound alone would let it through.
    if (pauses > 0 || message.level < spdlog::level::warn || message.level == spdlog::level::off) {
        return;
    }
    const ConsoleLevel level =
        message.level == spdlog::level::warn ? ConsoleLevel::Warning : ConsoleLevel::Error;
    Console().AddLog(std::string_view(message.payload.data(), message.payload.size()), level);
}

ConsoleSinkPause::ConsoleSinkPause() {
    // A count instead of a flag lets pauses nest: the sink copies again only when the last one
    // ends.
    ++pauses;
}

ConsoleSinkPause::~ConsoleSinkPause() {
    --pauses;
}

ConsoleSinkAttachment::ConsoleSinkAttachment() {
    Log()->sinks().push_back(sink_);
}

ConsoleSinkAttachment::~ConsoleSinkAttachment() {
    auto& sinks = Log()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

}  // namespace kelvane
