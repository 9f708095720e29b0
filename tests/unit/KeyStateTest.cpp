/*
 * Pins down how KeyState turns the keys a source reports as down into held keys and single
 * presses. A press counts only if the key was not seen down before, and polling is what marks a
 * key as seen. EndInputFrame closes each simulated frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ScriptedKeySource.h"
#include "input/KeyState.h"

namespace kelvane {
namespace {

class KeyStateTest : public testing::Test {
protected:
    KeyStateTest() {
        auto source = std::make_unique<ScriptedKeySource>();
        // The pointer is taken before ownership moves to state_, and stays valid while state_
        // keeps this source.
        keys_ = source.get();
        state_.SetSource(std::move(source));
    }

    ScriptedKeySource* keys_;
    KeyState state_;
};

TEST_F(KeyStateTest, HoldingAKeyIsOnePressButHeldEveryFrame) {
    keys_->held = {Key::C};
    int presses = 0;
    for (int frame = 0; frame < 5; ++frame) {
        // The bool adds 0 or 1, so the sum over five frames is the number of edges.
        presses += state_.IsKeyPressed(Key::C);
        EXPECT_TRUE(state_.IsKeyHeld(Key::C)) << "frame " << frame;
        state_.EndInputFrame();
    }
    EXPECT_EQ(presses, 1);

    keys_->held.clear();
    EXPECT_FALSE(state_.IsKeyPressed(Key::C));
    EXPECT_FALSE(state_.IsKeyHeld(Key::C));
    state_.EndInputFrame();

    keys_->held = {Key::C};
    EXPECT_TRUE(state_.IsKeyPressed(Key::C)) << "a new physical press";
}

TEST_F(KeyStateTest, ASecondPollInOneFrameSeesNoNewPress) {
    keys_->held = {Key::Space};
    EXPECT_TRUE(state_.IsKeyPressed(Key::Space));
    EXPECT_FALSE(state_.IsKeyPressed(Key::Space));
}

TEST_F(KeyStateTest, AnEdgeMarksEveryKeyPolledSoFarThisFrameAsSeen) {
    keys_->held = {Key::Up, Key::Space};
    EXPECT_TRUE(state_.IsKeyHeld(Key::Up));
    EXPECT_TRUE(state_.IsKeyPressed(Key::Space));
    // Up was only asked about as held, but the edge found for Space marked it as seen too.
    EXPECT_FALSE(state_.IsKeyPressed(Key::Up));
}

TEST_F(KeyStateTest, APressAfterAHeldOnlyFrameIsNoEdge) {
    keys_->held = {Key::Left};
    EXPECT_TRUE(state_.IsKeyHeld(Key::Left));
    state_.EndInputFrame();
    EXPECT_FALSE(state_.IsKeyPressed(Key::Left));
}

TEST(KeyStateWithoutSource, EveryKeyIsUp) {
    KeyState state;
    EXPECT_FALSE(state.IsKeyHeld(Key::Enter));
    EXPECT_FALSE(state.IsKeyPressed(Key::Enter));
}

}  // namespace
}  // namespace kelvane
