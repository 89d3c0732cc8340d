/*
 * Drives the director through changes of scene and checks which screens still run, hear input or
 * are kept. Time passes only in frames() and tap(), at 1/60 s a step, so a fade of 0.5 lasts 30
 * frames and a tap takes two. front() gives the incoming screen as soon as a change is accepted.
 */
#include "engine/engine_fixture.h"

namespace engine {
namespace {

using Scenes = EngineTest;

TEST_F(Scenes, TheFirstChangeWinsAndSilencesTheOutgoingScreen) {
    const SceneFactory never = [] {
        ADD_FAILURE() << "a refused screen was built";
        return scene_of<Layer>();
    };
    Node& old = *root;
    old.run([&] {
        EXPECT_TRUE(director().replace(scene_of<Layer>, fade(1)));
        EXPECT_FALSE(director().replace(never));
        EXPECT_FALSE(director().push(never));
        EXPECT_FALSE(director().pop());
    });
    // The outgoing screen still moves during the fade, but its call-backs are dropped, so the x is
    // never said.
    old.run(delay(0.01), say("x"), move_to(0.1, {7, 7}));
    frames(1);
    front().run(delay(0.5), say("a"));
    frames(40);
    EXPECT_EQ(said, "a");
    EXPECT_THAT(old.position, IsAt(7, 7));
}

TEST_F(Scenes, ATransitionTakesNoInputAndItsEndSwitchesInputOn) {
    director().replace(scene_of<Layer>, fade(0.5));
    front().listener().touches_began = [this](auto) { said += "touched "; };
    front().listener().key_released = [this](int) { said += "key"; };
    input().release_key(BackKey);
    tap({});
    input().set_enabled(false);
    // The tap above took two frames, so these 28 complete the 30 of the fade, whose end undoes
    // set_enabled(false).
    frames(28);
    EXPECT_EQ(said, "");
    tap({});
    EXPECT_EQ(said, "touched ");
}

TEST_F(Scenes, ACoveredSceneRunsThroughTheTransitionThenIsFrozenUntilThePop) {
    root->run(delay(0.25), say("a"), delay(0.5), say("b"));
    root->listener().touches_began = [this](auto) { said += "x"; };
    director().push(scene_of<Layer>, fade_up(0.5));
    frames(120);
    tap({});
    EXPECT_EQ(said, "a");

    front().run([] { director().pop(); });
    // The scene froze at 0.5 s, 0.25 s short of its "b". The pop takes up the first of these
    // frames, which leaves 14 of the 15 that are needed.
    frames(15);
    EXPECT_EQ(said, "a");
    frames(1);
    EXPECT_EQ(said, "ab");
}

TEST_F(Scenes, KeepsTheScenesThatStayThroughTheChangeUnderWay) {
    const Scene& first = *director().front();
    director().push(scene_of<Layer>, fade_up(0.5));
    const Scene& pushed = *director().front();
    EXPECT_TRUE(director().keeps(first));
    EXPECT_TRUE(director().keeps(pushed));
    frames(40);
    director().pop();
    // The answer changes as soon as the pop is accepted, before a frame has run.
    EXPECT_TRUE(director().keeps(first));
    EXPECT_FALSE(director().keeps(pushed));
    frames(1);
    director().replace(scene_of<Layer>, fade(0.5));
    EXPECT_FALSE(director().keeps(first));
    EXPECT_TRUE(director().keeps(*director().front()));
}

TEST_F(Scenes, AReplacementDropsCoveredScenesAndPoppingTheLastQuits) {
    director().push(scene_of<Layer>);
    frames(1);
    front().run(delay(0.1), [] { director().pop(); });
    // The pop above falls due during this fade, when its screen is already outgoing, so it must
    // not count.
    director().replace(scene_of<Layer>, fade(0.5));
    frames(60);
    EXPECT_FALSE(director().ended());
    director().pop();
    frames(1);
    EXPECT_TRUE(director().ended());
}

TEST_F(Scenes, AnIncomingScreenMayMoveOnBeforeItsTransitionEnds) {
    director().replace(scene_of<Layer>, fade(1));
    front().run(delay(0.1), [] { director().replace(scene_of<Sprite>, fade(0.1)); });
    // A third of a second covers the wait of 0.1 and the second fade of 0.1, but not the first
    // fade of 1.
    frames(20);
    EXPECT_EQ(director().front()->name, "Sprite");
    EXPECT_FALSE(director().changing());
}

}  // namespace
}  // namespace engine
