/*
 * Plays the three doctor stages, throat, ears and fever, which report as one level, and checks
 * tools, germs, hints and timing. Tests start a stage at a step, carry the tool from its thumb to
 * a point, and read the result from the kitty's skeleton slots, the zoom view or the trace. Points
 * are where the finger lets go, which need not be where the tool's working end is. The pointer and
 * hint tests make a new Game for each row of a table, and the last one runs on a tablet's screen.
 */
#include <sstream>

#include "kitty_care/hygiene_health/Doctor_View_Ear_Cleaning.h"
#include "kitty_care/hygiene_health/Doctor_View_Fever.h"
#include "kitty_care/hygiene_health/Doctor_View_Throat.h"
#include "support/hint_follower.h"
#include "support/level_test.h"

namespace harness {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using Throat = Doctor_View_Throat;
using Ears = Doctor_View_Ear_Cleaning;
using Fever = Doctor_View_Fever;

class Doctor : public LevelTest {
protected:
    // The screen is a parameter so that DoctorOnATablet can use the same helpers on another size.
    explicit Doctor(Size screen = Small_Phone) : LevelTest("Doctor_View_Throat", 7.5, {.screen = screen}) {}

    // The tool's thumb sits Max_Gap_WIDTH further left than 150, so the drag must start there to
    // catch it; the target is not shifted.
    void carry_tool_to(Vec2 point) { game.drag({150 - Max_Gap_WIDTH, 110}, point); }
    // Looked up at each call, so after a change of stage it gives the kitty of the new one.
    const Skeleton& kitty() const { return game.first<Skeleton>(); }
    const Zoom_View& zoom() const { return game.first<Zoom_View>(); }
};

TEST_F(Doctor, ThreeStagesReportThreeStartsAndOneEndWithTheInterstitialBeforeTheFever) {
    game.make_interstitials_due();
    game.open("Doctor_View_Throat");
    ASSERT_TRUE(game.play());
    EXPECT_THAT(game.trace.texts("scene"),
                ElementsAre("Doctor_View_Throat", "Doctor_View_Ear_Cleaning", "Doctor_View_Fever"));
    // All three stages report under the first one's name: each adds a Start, but only one End is
    // sent.
    EXPECT_EQ(game.trace.count("event", "Doctor_View_Throat_Start"), 3);
    EXPECT_EQ(game.trace.count("event", "Doctor_View_Throat_End"), 1);
    // Comparing the two lists demands one ad for each Fever scene, at exactly the same time.
    EXPECT_EQ(game.trace.times("host", "interstitialAd"), game.trace.times("scene", "Fever"));
    EXPECT_EQ(game.trace.count("sound", "uh.mp3"), 2);  // once under the spray, once under the thermometer
    for (const char* mark : {"Red_Head", "L_Red_Eye", "R_Red_Eye"}) EXPECT_EQ(kitty().slot_alpha(mark), 0) << mark;
    EXPECT_EQ(kitty().animation(), "Happy");
    EXPECT_TRUE(audio().loops().empty());
}

TEST_F(Doctor, TheClockWigglesOnceAtATimeAndNotUnderTheZoomView) {
    start_at(Throat::Magnifier);
    game.tap({130, 937});
    game.tap({130, 937});
    ASSERT_TRUE(game.play_to_step(Throat::Tongue_Cleaner));
    // The first wiggle is long over by now, so the third tap could only be ignored because of the
    // zoom view.
    game.wait(5);
    game.tap({130, 937});
    EXPECT_EQ(game.trace.count("sound", "Tool_Enable_SFX"), 1);
}

TEST_F(Doctor, AThroatGermCanBeHitOnlyInTheAir) {
    start_at(Throat::Germ_Hunt);
    // Gives the first germ that passes the test, or null if none does, which is why the hunt below
    // waits for one in the air before tapping it.
    const auto germ_that = [&](const auto& test) { return First(zoom().germs, test); };
    const auto rests = [](const Sprite& germ) { return germ.visible && !germ.busy(); };
    const auto flies = [](const Sprite& germ) { return germ.position.y > 600; };
    game.tap(*germ_that(rests));
    EXPECT_EQ(game.trace.count("sound", "DV_Geams_Kill"), 0);
    ASSERT_TRUE(game.wait_until([&] { return germ_that(flies) != nullptr; }));
    game.tap(*germ_that(flies));
    game.wait(0.2);
    // One hit is worth 5 percent, and the wait before lets the bar take it in.
    EXPECT_EQ(percent(), 5);
}

TEST_F(Doctor, EitherEarMayComeFirstButOnlyOnce) {
    start_at("Doctor_View_Ear_Cleaning", Ears::First_Torch);
    // A drop at x 150 treats the left ear and leaves the germs in the right one.
    carry_tool_to({150, 800});
    ASSERT_TRUE(game.play_to_step(Ears::Second_Torch));
    EXPECT_EQ(kitty().slot_alpha("L_Ear_Germs"), 0);
    EXPECT_EQ(kitty().slot_alpha("R_Ear_Germs"), 1);
    game.wait(3);
    // The same ear again changes nothing, and the pointer then leads to the other one at x 450.
    carry_tool_to({150, 800});
    EXPECT_EQ(game.step(), Ears::Second_Torch);
    EXPECT_TRUE(game.wait_until([&] { return pointer().position == Vec2{450, 825}; }, 5));
}

TEST_F(Doctor, TheFirstTapLightsAGermAndTheSecondKillsIt) {
    start_at("Doctor_View_Ear_Cleaning", Ears::First_Hunt);
    const Sprite& germ = *zoom().germs.front();
    game.tap(germ);
    EXPECT_TRUE(Zoom_View::Alive(germ));
    // The first tap moves the dark sheet so that its middle lies on the germ, which is still
    // alive.
    EXPECT_LT(distance(game.sprite("DV_Ear_Black_Bg_1.png").position, germ.position), 1);
    game.tap(germ);
    game.wait(0.3);
    // One germ is an eighth of the bar: 100 / 8 is 12.5.
    EXPECT_EQ(percent(), 12.5);
}

TEST_F(Doctor, TheDarkHasNoChinks) {
    game.open("Doctor_View_Ear_Cleaning");
    const Rect sheet = game.sprite("DV_Ear_Black_Bg_1.png").extent();
    const auto tiles = game.sprites("DV_Ear_Black_Bg_2.png");
    // Checked first, because with no tiles at all the loop would pass without testing anything.
    ASSERT_EQ(tiles.size(), 8);
    for (const Sprite* tile : tiles) {
        // A tile whose box did not reach the sheet would leave a lit gap between them.
        EXPECT_TRUE(tile->box().meets(sheet)) << tile->position.x << ' ' << tile->position.y;
    }
}

TEST_F(Doctor, AnEarKeepsItsLastCottonAndTheDoneButtonWaitsForBoth) {
    start_at("Doctor_View_Ear_Cleaning", Ears::Cottons);
    const auto plug = [&](int cotton, Vec2 ear) {
        game.drag(game.centre_of(game.sprite(numbered("DV_Ear_Panel_Thumb_%d.png", cotton))), ear);
        game.wait(0.4);
    };
    plug(2, {440, 740});
    // A second cotton in the same ear takes the place of the first: slot 2 goes dark and slot 4
    // shows.
    plug(4, {440, 740});
    EXPECT_EQ(kitty().slot_alpha("R_Ear_Cotton_2"), 0);
    EXPECT_EQ(kitty().slot_alpha("R_Ear_Cotton_4"), 1);
    EXPECT_FALSE(game.sprite("DV_Ear_Done.png").visible);
    // Cotton 4 can be used again for the other ear, and only now are both plugged and the button
    // shown.
    plug(4, {200, 740});
    EXPECT_EQ(kitty().slot_alpha("L_Ear_Cotton_4"), 1);
    EXPECT_TRUE(game.sprite("DV_Ear_Done.png").visible);
}

// The cotton hangs above the finger: let go where the arrow points, it plugs the ear all the same.
TEST_F(Doctor, ACottonLetGoWhereTheArrowPointsPlugsTheRightEarAndThenTheLeft) {
    start_at("Doctor_View_Ear_Cleaning", Ears::Cottons);
    // A cotton let go elsewhere goes back, and the arrows, which sway on while hidden, end their hint.
    game.drag(game.centre_of(game.sprite("DV_Ear_Panel_Thumb_1.png")), {320, 600});
    game.frame();
    EXPECT_EQ(game.trace.texts("hint").back(), "off");
    game.wait(0.6);
    for (const char* slot : {"R_Ear_Cotton_1", "L_Ear_Cotton_1"}) {
        game.down(game.centre_of(game.sprite("DV_Ear_Panel_Thumb_1.png")));
        // The hint is told when the cotton is picked up. Dropping the four characters of "tap "
        // leaves the x and y of the arrow's tip.
        std::istringstream told(game.trace.texts("hint", "tap").back().substr(4));
        Vec2 tip;
        told >> tip.x >> tip.y;
        game.slide(tip);
        game.up();
        game.wait(0.4);
        EXPECT_EQ(kitty().slot_alpha(slot), 1) << slot;
    }
}

TEST_F(Doctor, TheThermometerCountsOnlyWithItsTipInHerMouth) {
    start_at("Doctor_View_Fever", Fever::Thermometer);
    carry_tool_to({320, 625});
    // Longer than the 5.2 s that a good drop takes to end the step, so a drop that counted would
    // show.
    game.wait(6);
    ASSERT_EQ(game.step(), Fever::Thermometer);
    carry_tool_to({425, 625});
    const double dropped = game.trace.now;
    ASSERT_TRUE(game.wait_until([&] { return game.step() == Fever::Ice_Bag; }));
    // From the good drop to the ice bag takes 5.2 s, with her sound 2.9 s after it.
    EXPECT_NEAR(game.trace.now - dropped, 5.2, 0.03);
    EXPECT_THAT(game.trace.times("sound", "uh.mp3"), ElementsAre(DoubleNear(dropped + 2.9, 0.03)));
    EXPECT_EQ(game.first<Label>().text(), "102 C");
}

TEST_F(Doctor, TheHintForTheOtherEyeShowsThreeSecondsAfterTheFirst) {
    start_at("Doctor_View_Fever", Fever::Eye_Drops);
    carry_tool_to({400, 700});
    const double dropped = game.trace.now;
    ASSERT_TRUE(game.wait_until([&] { return pointer().visible; }, 10));
    EXPECT_NEAR(game.trace.now - dropped, 3, 0.03);
    // The pointer must move to the eye that has had no drops.
    EXPECT_TRUE(game.wait_until([&] { return pointer().position == Vec2{267, 721}; }, 4));

    carry_tool_to({400, 700});  // that eye has had its drops
    game.wait(3);
    // The second drop on the treated eye adds no sound: the four are from the first.
    EXPECT_EQ(game.trace.count("sound", "snd_drop"), 4);
}

TEST(DoctorsPointer, AFingerThatFollowsItPlacesTheTool) {
    const std::array<std::pair<const char*, int>, 5> steps{{{"Doctor_View_Throat", Throat::Magnifier},
                                                            {"Doctor_View_Ear_Cleaning", Ears::First_Torch},
                                                            {"Doctor_View_Fever", Fever::Ice_Bag},
                                                            {"Doctor_View_Fever", Fever::Eye_Drops},
                                                            {"Doctor_View_Fever", Fever::Bottle}}};
    for (const auto& [stage, step] : steps) {
        Game game;
        game.open(stage);
        ASSERT_TRUE(game.play_to_step(step));
        // Time for the pointer to show itself before its place is used.
        game.wait(3);
        ASSERT_TRUE(game.pick(*game.sprite("DV_Hand_Thumb.png").children().front()));
        // The finger goes to the pointer's own place with nothing added, so the pointer must
        // already allow for the distance between finger and tool.
        game.slide(game.first<Pointer_Hint>().position);
        // Cleared just before the release, so that a Tool_Exit from an earlier step is not blamed
        // on this one.
        game.trace.clear();
        game.up();
        EXPECT_EQ(game.trace.count("sound", "Tool_Exit"), 0) << stage << " sent the tool home in step " << step;
    }
}

// Each hint is followed as shown, again after a tool has gone home, until the tool's job is done.
TEST(DoctorsHints, AFingerThatFollowsThemGetsTheJobDone) {
    const std::array<std::pair<const char*, int>, 3> steps{{{"Doctor_View_Throat", Throat::Tongue_Cleaner},
                                                            {"Doctor_View_Throat", Throat::Spray},
                                                            {"Doctor_View_Fever", Fever::Thermometer}}};
    for (const auto& [stage, step] : steps) {
        Game game;
        game.open(stage);
        ASSERT_TRUE(game.play_to_step(step));
        game.wait(5);  // the spray comes a while after the germ hunt
        for (int tries = 0; tries < 30 && game.step() == step; ++tries) {
            // The first try searches the trace from its start, since the hint may have been told
            // during the wait; later tries take only new ones. An empty answer means no hint came,
            // and the check below then fails.
            if (follow_next_hint(game, tries == 0 ? 0 : game.trace.lines().size()).empty()) break;
        }
        EXPECT_NE(game.step(), step) << stage << " is still at step " << step;
    }
}

class DoctorOnATablet : public Doctor {
protected:
    DoctorOnATablet() : Doctor(Tablet) {}
};

TEST_F(DoctorOnATablet, TheHintAndTheSyrupFindTheSpoon) {
    start_at("Doctor_View_Fever", Fever::Bottle);
    // The box is read from the screen and not written as numbers, so it is right wherever the
    // tablet's layout puts the spoon.
    const Rect spoon = game.sprite("DV_Syrup_Spoon.png").box();
    ASSERT_TRUE(game.pick(game.sprite("DV_Medicine_Bottle.png")));
    // Picking the bottle moves the pointer to the spoon, so it is read only after the pick.
    EXPECT_TRUE(spoon.contains(pointer().position));
    game.slide(pointer().position);
    game.up();
    game.wait(1);
    // The scene may hold particles that are not running; the active ones are what pours. First
    // gives null if there are none, so the assert must come before the position is read.
    const Particles* stream = First(game.all<Particles>(), [](const Particles& each) { return each.active(); });
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(spoon.contains(stream->position));
}

}  // namespace
}  // namespace harness
