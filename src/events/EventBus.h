#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kelvane {

namespace detail {
// Lets tests empty every handler table between engines in one process.
void RegisterEventTableReset(std::function<void()> reset);
}  // namespace detail

// The handlers of one event type, in subscription order. Delivery order is
// part of the contract, so the table is a vector and handler ids are its
// positions.
template <typename Event>
class EventHandlerTable {
public:
    using Handler = std::function<void(const Event&)>;

    static EventHandlerTable& Instance() {
        static EventHandlerTable table;
        return table;
    }

    int Add(Handler handler) {
        handlers_.push_back(std::move(handler));
        return static_cast<int>(handlers_.size()) - 1;
    }

    std::size_t HandlerCount() const { return handlers_.size(); }

    void Deliver(const Event& event) const {
        for (const auto& handler : handlers_) {
            handler(event);
        }
    }

private:
    EventHandlerTable() {
        detail::RegisterEventTableReset([this] { handlers_.clear(); });
    }

    std::vector<Handler> handlers_;
};

template <typename Event>
int Subscribe(std::function<void(const Event&)> handler) {
    return EventHandlerTable<Event>::Instance().Add(std::move(handler));
}

// Binds a system's handler that takes its own copy of the record. The result
// of the handler is not used by the bus.
template <typename Event, typename System>
int Subscribe(std::shared_ptr<System> system, bool (System::*handler)(Event)) {
    return Subscribe<Event>([system, handler](const Event& event) { ((*system).*handler)(event); });
}

// Binds a system's handler that reads the publisher's record in place.
template <typename Event, typename System>
int Subscribe(std::shared_ptr<System> system, bool (System::*handler)(const Event&)) {
    return Subscribe<Event>([system, handler](const Event& event) { ((*system).*handler)(event); });
}

// Runs every handler of the event's type at once, in subscription order;
// handlers that publish in turn complete before this call returns.
template <typename Event>
void Publish(const Event& event) {
    EventHandlerTable<Event>::Instance().Deliver(event);
}

// Empties every handler table created so far. For tests that build a fresh
// engine in a process that already had one.
void ResetAllEventTables();

}  // namespace kelvane
