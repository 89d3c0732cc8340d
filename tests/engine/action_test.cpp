/*
 * Steps the engine frame by frame and checks what actions and timers have done by then. A frame is
 * a sixtieth of a second, so frames(30) is half a second, and say adds a letter to said, which
 * shows the order of calls. Actions given to one run call follow each other, while separate run
 * calls go on side by side. Timers belong to a node as well, but are kept apart from its actions.
 */
#include "engine/engine_fixture.h"

namespace engine {
namespace {

using Actions = EngineTest;

TEST_F(Actions, NothingChangesUntilTheNextFrameButTheNodeIsBusyAtOnce) {
    Node& node = root->add<Node>();
    // Even a move that takes no time waits for the frame, so code that starts it sees the old
    // position until then.
    node.run(move_to(0, {5, 5}));
    EXPECT_TRUE(node.busy());
    EXPECT_FALSE(root->busy());
    EXPECT_THAT(node.position, IsAt(0, 0));
    frames(1);
    EXPECT_THAT(node.position, IsAt(5, 5));
    EXPECT_FALSE(node.busy());

    // An action started from a call-back has to wait for the following frame, which is why one
    // frame is not enough to hide the node.
    node.run([&] { node.run(hide()); });
    frames(1);
    EXPECT_TRUE(node.visible);
    frames(1);
    EXPECT_FALSE(node.visible);
}

TEST_F(Actions, TheyEndExactlyOnTargetAndLeftOverTimeCarriesOn) {
    // So far away, adding up small steps would leave a rounding error, and the test compares with
    // ==. The last step must set the target itself.
    Node& node = root->add<Node>({.at = {1e8, 1e8}});
    node.run(together(back_out(move_to(0.31, {0.1, 0.7})), bounce_out(scale_to(0.2, 0.6)), back_in(fade_to(0.1, 254))),
             rotate_by(1, 100));
    frames(30);
    EXPECT_EQ(node.position, Vec2(0.1, 0.7));
    EXPECT_EQ(node.scale, Scale(0.6));
    EXPECT_EQ(node.opacity, 254);
    // The longest part takes 0.31 of the 0.5 seconds. The other 0.19 go to the rotation at 100
    // degrees a second, which makes 19; starting it at the next frame would give less.
    EXPECT_NEAR(node.rotation, 19, 0.001);
}

TEST_F(Actions, MovesAddUpWithEachOtherAndWithAPositionSetMeanwhile) {
    Node& node = root->add<Node>();
    node.run(move_to(1, {100, 0}));
    node.run(jump_by(1, {0, 10}, 40));
    frames(30);
    // Halfway, the move has brought 50 across, and the jump 5 of its 10 plus its full height of
    // 40.
    EXPECT_THAT(node.position, IsAt(50, 45));
    node.position.x += 1000;
    frames(30);
    // Each action adds its own change and does not write the position outright, so the 1000 from
    // outside stay: 100 + 1000 across.
    EXPECT_THAT(node.position, IsAt(1100, 10));
}

TEST_F(Actions, RepeatsAreExactAndEndlessOnesDoNotHang) {
    // A repeat of 0 says nothing. The last one is 2 times 2, and its two delays of 0.001 fit into
    // the same frame.
    root->run(repeat(3, say("a")), repeat(0, say("x")), repeat(2, delay(0.001), repeat(2, say("b"))));
    frames(1);
    EXPECT_EQ(said, "aaabbbb");

    said.clear();
    // An endless repeat that takes no time runs about once a frame instead of looping for good
    // inside one. As it never ends, neither does the group, and the x after it is never said.
    root->run(together(forever(say("c")), delay(0.01)), say("x"));
    frames(5);
    EXPECT_THAT(said, testing::MatchesRegex("c{5,6}"));
    EXPECT_TRUE(root->busy());
}

TEST_F(Actions, WhatFallsDueInAFrameRunsByDueTimeThenByStart) {
    // All four fall due between 0.664 and 0.747, in the ninth step. The d was started first but is
    // due last, at 0.705. The others are all due at 0.7, though reached by different sums, and
    // must count as equal: a and b in the order of their start, then c, which was started at 0.1.
    // The z of its node does not matter.
    root->add<Node>().run(delay(0.705), say("d"));
    root->add<Node>().run(delay(0.2), delay(0.5), say("a"));
    root->run(delay(0.7F), say("b"));
    root->add<Node>({.z = -1}).run(delay(0.1), [this] { root->run(delay(0.6), say("c")); });
    for (int i = 0; i < 9; ++i) engine.step(0.083);
    EXPECT_EQ(said, "abcd");
}

TEST_F(Actions, ACallBackMayStopItsOwnActionsOrRemoveItsNode) {
    Node& stopped = root->add<Node>();
    // Stopping drops the x that waits behind this call-back, and the action started right after
    // must survive the stop.
    const auto start_anew = [&] {
        stopped.stop_actions();
        stopped.run(say("a"));
    };
    stopped.run(start_anew, say("x"));

    Node& removed = root->add<Node>();
    removed.add<Node>().run(delay(0.01), say("x"));
    // The node outlives its removal until the frame ends, so the call-back can still use it.
    // Neither its own x nor its child's is said.
    const auto remove = [&] {
        removed.remove_from_parent();
        removed.name = "still here until the end of the frame";
    };
    removed.run(remove, say("x"));
    frames(3);
    EXPECT_EQ(said, "a");
    EXPECT_EQ(root->children().size(), 1);
}

TEST_F(Actions, AFrameAnimationKeepsItsLastFrameAndChildrenStayPut) {
    Sprite& sprite = root->add_sprite("");
    const Node& child = sprite.add<Node>({.at = {3, 4}});
    sprite.run(animate(0.1, {"dot.png", "wide.png"}));
    // Five frames are 0.083 seconds, still within the first picture's 0.1.
    frames(5);
    EXPECT_EQ(sprite.image_path(), "dot.png");
    frames(60);
    EXPECT_EQ(sprite.size, Size(100, 50));
    EXPECT_THAT(child.position, IsAt(3, 4));
}

// Counts the calls of two methods. The second asks for itself again, with no delay, until it has
// run three times.
struct Clockwork : Node {
    int ticks = 0;
    int tocks = 0;

    void tick() { ++ticks; }
    void tock() {
        if (++tocks < 3) after(0, &Clockwork::tock);
    }
};

TEST_F(Actions, ATimerIsKeyedByItsMethodAndIsNotAnAction) {
    auto& clock = root->add<Clockwork>();
    clock.after(0.5, &Clockwork::tick);
    clock.after(0, &Clockwork::tock);
    EXPECT_FALSE(clock.busy());
    clock.stop_actions();
    frames(2);
    // A timer without delay that starts itself anew waits for the next frame, so two frames make
    // two calls. It also shows that stop_actions leaves timers alone.
    EXPECT_EQ(clock.tocks, 2);

    // Setting the same method again replaces the timer and starts its time over. The old one would
    // have fired at frame 30, and by the next check 31 have passed.
    clock.after(0.5, &Clockwork::tick);
    frames(29);
    EXPECT_EQ(clock.ticks, 0);
    frames(60);
    EXPECT_EQ(clock.ticks, 1);

    // Every 0.1 seconds, first after a whole second, three times in all: nothing after 59 frames,
    // then 1 + 3 = 4 ticks and no more.
    clock.every(0.1, &Clockwork::tick, 1, 3);
    frames(59);
    EXPECT_EQ(clock.ticks, 1);
    frames(120);
    EXPECT_EQ(clock.ticks, 4);

    clock.every_frame(&Clockwork::tick);
    frames(2);
    clock.cancel(&Clockwork::tick);
    frames(2);
    EXPECT_EQ(clock.ticks, 6);
}

TEST_F(Actions, AStallIsClampedAndBackgroundTimeDoesNotCount) {
    root->run(delay(0.5), say("x"));
    // A step of 30 seconds must count for less than the 0.5 that the delay needs, and the frames
    // while paused add nothing to it.
    engine.step(30);
    director().set_paused(true);
    frames(60);
    EXPECT_EQ(said, "");
}

}  // namespace
}  // namespace engine
