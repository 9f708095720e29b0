#include <benchmark/benchmark.h>

#include "events/EventBus.h"
#include "events/Events.h"

namespace kelvane {
namespace {

struct Receiver {
    float total = 0.0f;
    bool OnForce(SetForceEvent event) {
        total += event.force.x;
        return false;
    }
};

// The common case in the game: one subscriber, a small record copied to a
// by-value handler.
void BM_PublishOneEvent(benchmark::State& state) {
    ResetAllEventTables();
    auto receiver = std::make_shared<Receiver>();
    Subscribe(receiver, &Receiver::OnForce);
    const SetForceEvent event{1, {1.0f, 2.0f}};
    for (auto _ : state) {
        Publish(event);
    }
    benchmark::DoNotOptimize(receiver->total);
    state.SetItemsProcessed(state.iterations());
    ResetAllEventTables();
}
BENCHMARK(BM_PublishOneEvent);

}  // namespace
}  // namespace kelvane
