/*
 * Plays the bedtime level step by step with a simulated finger, and checks hits, misses, counted
 * rubs, sounds and the time of the ending. A test jumps to a step with start_at(), reads from
 * hint() where the pointer stands, and drags, taps or wiggles there. The step, the sprites and the
 * trace of sounds and events then show the result.
 */
#include "kitty_care/daily_life/Sleeping_View.h"
#include "support/hint_follower.h"
#include "support/level_test.h"

namespace harness {
namespace {

using enum Sleeping_View::Step;
using testing::DoubleNear;
using testing::ElementsAre;

class Bedtime : public LevelTest {
protected:
    Bedtime() : LevelTest("Sleeping_View", 8.1) {}

    Vec2 hint() const { return pointer().position; }
    void wiggle(Vec2 at, int moves) {
        // The x offset alternates between 0 and 1, so successive moves never repeat a point and
        // the finger hardly leaves its place.
        for (int i = 0; i < moves; ++i) game.move(at + Vec2{i % 2, 0});
    }
};

TEST_F(Bedtime, KeepsTheLastScreensCornerAndTogglesTheCurtainOnceForADoubleTap) {
    Direction = Right_Column;
    start_at(Garbage);
    EXPECT_EQ(Direction, Right_Column);
    // No time passes between the two taps, so the second arrives while the curtain is still
    // answering the first.
    for (int tap = 0; tap < 2; ++tap) game.tap({187, 800});
    EXPECT_EQ(game.sprites("KWV_Curtain_1_2.png").size(), 1U);
    EXPECT_EQ(game.trace.count("sound", "Curtain_Close"), 1);
}

TEST_F(Bedtime, GarbageThatMissesTheBinGoesBackAndIsPointedAtAgain) {
    start_at(Garbage);
    game.drag(hint(), {500, 200});
    game.wait(1.1);
    const Sprite& second = game.sprite("Sleep_Garbage_2.png");
    game.drag(second.position, {300, 700});
    game.wait(1.1);
    EXPECT_TRUE(second.visible);
    EXPECT_EQ(hint(), second.position);
    // Only the first drop counts as a throw; the second ended away from the bin.
    EXPECT_EQ(game.trace.count("sound", "Object_Throw"), 1);
}

TEST_F(Bedtime, TheMopTakes51RubsAPuddleAndKeepsThemWhenPutDown) {
    start_at(Mop);
    const auto mop = [&](Vec2 puddle, int rubs) {
        game.down(hint());
        wiggle(puddle + Vec2{0, 180}, rubs);
        game.up();
        game.wait(1.1);
    };
    // Surplus rubs do not carry over: 80 on the first puddle and 50 on the second are more than 2
    // * 51 = 102, yet the step stays at Mop until the second puddle gets its own 51st.
    mop({163, 82}, 80);
    mop({194, 313}, 50);
    EXPECT_EQ(game.step(), Mop);
    mop({194, 313}, 1);
    EXPECT_EQ(game.step(), Freshener);
    // This equals 102 counted rubs at 0.98 each, so the 29 surplus ones add nothing.
    EXPECT_NEAR(percent(), 99.96, 0.001);
    EXPECT_EQ(game.trace.count("sound", "PanelIn"), 1);
}

TEST_F(Bedtime, AFingerThatRubsWhereThePointerDoesMopsBothPuddles) {
    start_at(Mop);
    game.down(hint());
    // The hint is read afresh on the second pass, so the finger follows the pointer to wherever it
    // has moved after the first 51 rubs.
    for (int puddle = 0; puddle < 2; ++puddle) wiggle(hint() + Vec2{0, 100}, 51);  // its fingertip
    game.up();
    EXPECT_EQ(game.step(), Freshener);
}

TEST_F(Bedtime, TheFreshenerTakes501MovesAnywhere) {
    start_at(Freshener);
    game.down(hint());
    game.wait(0.3);
    // The 500 moves must outlast the release: one more, at a quite different place, completes the
    // step.
    wiggle({100, 200}, 500);
    game.up();
    game.wait(1.1);
    EXPECT_EQ(game.step(), Freshener);
    game.down(hint());
    wiggle({600, 1100}, 1);
    game.up();
    EXPECT_EQ(game.step(), Mosquitoes);
    EXPECT_EQ(game.trace.count("sound", "they smells so good"), 1);
}

TEST_F(Bedtime, TheRacketSwatsOneMosquitoARelease) {
    start_at(Mosquitoes);
    const auto mosquitoes = game.all<Mosquito>();
    // With two mosquitoes less than 60 apart, one racket can reach both. Only the first in the
    // list may vanish, although the racket is aimed at the second.
    ASSERT_TRUE(game.wait_until([&] { return distance(mosquitoes[0]->position, mosquitoes[1]->position) < 60; }, 600));
    game.down(hint());
    game.move(mosquitoes[1]->position + Vec2{50, -120});
    game.up();
    game.wait(1);
    EXPECT_FALSE(mosquitoes[0]->visible);
    EXPECT_TRUE(mosquitoes[1]->visible && mosquitoes[2]->visible);
}

// The rings turn on while they are hidden.
TEST_F(Bedtime, TheRingsHintEndsAsARacketThatMissesGoesHome) {
    start_at(Mosquitoes);
    game.down(hint());
    ASSERT_TRUE(game.trace.texts("hint").back().starts_with("tap")) << "the ring is told as the racket is taken";
    game.move({320, 1100});
    game.up();
    game.frame();
    EXPECT_EQ(game.trace.texts("hint").back(), "off");
}

TEST_F(Bedtime, TheKittyGoesToBedOnlyWithTheFingerOverIt) {
    start_at(To_Bed);
    const Skeleton& kitty = *game.all<Skeleton>()[2];
    game.drag(hint(), {450, 800});  // she herself hangs over the bed
    game.wait(1.1);
    // She has flown back to her starting place, so the second drag begins from a kitty at rest.
    EXPECT_LT(distance(kitty.position, {119, 180}), 0.01);
    game.drag(hint(), {340, 540});
    EXPECT_EQ(game.step(), Blanket);
}

TEST_F(Bedtime, APopupWhileTheKittyIsCarriedIsNoDeadEnd) {
    start_at(To_Bed);
    game.down(hint());
    // The popup opens while the finger is still down, so the release comes under it. The level
    // must still be playable to its end.
    game.back();
    ASSERT_TRUE(PopupOpen);
    game.up();
    EXPECT_TRUE(game.play());
}

TEST_F(Bedtime, TapsOnTheHintsEndTheLevelNineSecondsAfterTheLamp) {
    SEL_Bed = 4;  // whose blanket lies farthest right
    start_at(Blanket);
    for (int tap = 0; tap < 5; ++tap) {  // the blanket twice, the radio, and the lamp twice
        game.tap(hint());
        game.wait(1.2);
    }
    // The last tap is followed by 1.2 + 8 = 9.2 s, just long enough to see an ending that is due 9
    // s after the lamp.
    game.wait(8);
    EXPECT_EQ(game.sprites("KWV_Blanket_1_3.png").size(), 1U);
    const auto lamp = game.trace.times("sound", "Lamp_OFF");
    ASSERT_EQ(lamp.size(), 1U);
    EXPECT_THAT(game.trace.times("event", "_End"), ElementsAre(DoubleNear(lamp[0] + 9, 0.03)));
    EXPECT_TRUE(audio().loops().empty());
}

// There, a tap on the very top edge of the mop's picture lands just outside it.
TEST(BedtimeOnATallPhone, TappingWhereThePointerShowsTakesTheMop) {
    Game game({.screen = Tall_Phone});
    game.open("Sleeping_View");
    ASSERT_TRUE(game.play_to_step(Mop));
    // Clearing the trace leaves the count below to the hinted gesture alone, without the sounds
    // made on the way to this step.
    game.trace.clear();
    EXPECT_FALSE(follow_next_hint(game).empty());
    EXPECT_EQ(game.trace.count("sound", "Button_Press"), 1);
    EXPECT_GT(game.first<Progress_Panel>().Percent(), 0);
}

}  // namespace
}  // namespace harness
