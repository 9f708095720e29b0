#pragma once

#include <spdlog/details/null_mutex.h>
#include <spdlog/sinks/base_sink.h>

#include <memory>

namespace kelvane {

// Copies the engine log's warnings and errors into the editor console with
// their level, so that what went wrong underneath an editor command (a disk
// that is full, a file that does not read) is seen where the designer looks.
// Information lines stay on standard output: the console has its own.
class ConsoleSink : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
protected:
    void sink_it_(const spdlog::details::log_msg& message) override;
    void flush_() override {}
};

// While one lives, the sink copies nothing: an editor message that is put in
// the console itself is logged under it, so that it shows once.
class ConsoleSinkPause {
public:
    ConsoleSinkPause();
    ~ConsoleSinkPause();
    ConsoleSinkPause(const ConsoleSinkPause&) = delete;
    ConsoleSinkPause& operator=(const ConsoleSinkPause&) = delete;
};

// Adds the sink to the engine log while it lives.
class ConsoleSinkAttachment {
public:
    ConsoleSinkAttachment();
    ~ConsoleSinkAttachment();
    ConsoleSinkAttachment(const ConsoleSinkAttachment&) = delete;
    ConsoleSinkAttachment& operator=(const ConsoleSinkAttachment&) = delete;

private:
    std::shared_ptr<ConsoleSink> sink_ = std::make_shared<ConsoleSink>();
};

}  // namespace kelvane
