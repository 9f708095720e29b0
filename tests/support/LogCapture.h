/*
 * Adds a sink to the program's logger that writes into a string stream, whose text can be read or
 * searched.
 */
#pragma once

#include <spdlog/sinks/ostream_sink.h>

#include <memory>
#include <sstream>
#include <string>

#include "base/Log.h"

namespace kelvane::test {

// What the program logs while the value lives.
class LogCapture {
public:
    LogCapture() { Log()->sinks().push_back(sink_); }
    // Takes off whichever sink is last, so captures that overlap must end in reverse order of
    // their start.
    ~LogCapture() { Log()->sinks().pop_back(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string Text() const { return output_.str(); }
    bool Holds(const std::string& text) const { return Text().find(text) != std::string::npos; }

private:
    std::ostringstream output_;
    std::shared_ptr<spdlog::sinks::ostream_sink_st> sink_ =
        std::make_shared<spdlog::sinks::ostream_sink_st>(output_);
};

}  // namespace kelvane::test
