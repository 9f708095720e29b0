/*
 * Checks the event bus with small event types of its own: delivery order, handler ids, nested
 * publishing and member functions as handlers.
 */
#include <gtest/gtest.h>

#include <string>

#include "events/EventBus.h"

namespace kelvane {
namespace {

struct Ping {
    int value = 0;
};
struct Pong {
    int value = 0;
};
struct NeverSubscribed {};

class EventBusTest : public testing::Test {
protected:
    // The tables are global, and the handlers below capture locals by reference. A handler left
    // behind would write to variables of a finished test.
    void SetUp() override { ResetAllEventTables(); }
    void TearDown() override { ResetAllEventTables(); }
};

TEST_F(EventBusTest, PublishingWithoutSubscribersDoesNothing) {
    Publish(NeverSubscribed{});
    EXPECT_EQ(EventHandlerTable<NeverSubscribed>::Instance().HandlerCount(), 0u);
}

TEST_F(EventBusTest, DeliversInSubscriptionOrderWithIdsPerType) {
    std::string order;
    EXPECT_EQ(Subscribe<Ping>([&](const Ping&) { order += 'a'; }), 0);
    EXPECT_EQ(Subscribe<Ping>([&](const Ping&) { order += 'b'; }), 1);
    // Ids are counted separately for each event type, so the first Pong handler gets 0 again.
    EXPECT_EQ(Subscribe<Pong>([&](const Pong&) { order += 'x'; }), 0);
    Publish(Ping{});
    EXPECT_EQ(order, "ab");
}

TEST_F(EventBusTest, NestedPublishCompletesBeforeTheOuterHandlerGoesOn) {
    int seenByOuter = 0;
    int pongValue = 0;
    Subscribe<Pong>([&](const Pong& pong) { pongValue = pong.value; });
    Subscribe<Ping>([&](const Ping& ping) {
        // Publish returns only after the Pong handler has stored 21 × 2 = 42. With queued delivery
        // the next line would still read 0.
        Publish(Pong{ping.value * 2});
        seenByOuter = pongValue;
    });
    Publish(Ping{21});
    EXPECT_EQ(seenByOuter, 42);
}

struct Counter {
    int byValue = 0;
    int byReference = 0;
    bool OnCopy(Ping ping) {
        byValue += ping.value;
        return false;
    }
    bool OnReference(const Pong& pong) {
        byReference += pong.value;
        return false;
    }
};

TEST_F(EventBusTest, BindsMemberHandlersOfSharedSystems) {
    auto counter = std::make_shared<Counter>();
    // The event type is deduced from the member's parameter, whether taken by value or by const
    // reference.
    Subscribe(counter, &Counter::OnCopy);
    Subscribe(counter, &Counter::OnReference);
    Publish(Ping{3});
    Publish(Pong{4});
    EXPECT_EQ(counter->byValue, 3);
    EXPECT_EQ(counter->byReference, 4);
}

}  // namespace
}  // namespace kelvane
