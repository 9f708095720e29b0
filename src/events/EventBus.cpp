/*
 * Keeps the reset callbacks in a list built on first use, so a table can register whenever it is
 * first constructed.
 */
#include "events/EventBus.h"

namespace kelvane {
namespace {

std::vector<std::function<void()>>& TableResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void detail::RegisterEventTableReset(std::function<void()> reset) {
    TableResets().push_back(std::move(reset));
}

void ResetAllEventTables() {
    for (const auto& reset : TableResets()) {
        reset();
    }
}

}  // namespace kelvane
