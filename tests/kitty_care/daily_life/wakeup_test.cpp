/*
 * Plays the screens KittyWakeup_View1 and KittyWakeup_View2 in a simulated game and checks what is
 * drawn, heard and traced. The tests open a screen or jump to a step, act through taps and drags,
 * let game time pass, and then read sprites or the trace. The waits matter, since a tap made too
 * early can meet a row or a part that is still moving. SEL_Bed and SEL_Curtain hold choices
 * outside the screens, so a test sets them before it opens one. The hint test makes its own Game
 * for each bed instead of using the fixture.
 */
#include "kitty_care/daily_life/KittyWakeup_View1.h"
#include "kitty_care/daily_life/KittyWakeup_View2.h"
#include "kitty_care/daily_life/Sleeping_View.h"
#include "support/level_test.h"

namespace harness {
namespace {

using enum Choice_Panel::Category;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

class Wakeup : public LevelTest {
protected:
    Wakeup() : LevelTest("KittyWakeup_View1", 1.1) {}

    const Choice_Panel& choices() const { return game.first<Choice_Panel>(); }
    // Categories count from 1 and the thumbs from 0, hence the minus one. The wait gives the row
    // time to open before a thumb in it is tapped.
    void open_row(Choice_Panel::Category category) {
        game.tap(*choices().category_thumbs[category - 1]);
        game.wait(0.5);
    }
    // Designs are numbered from 1, as in the image names: choose(Bed, 5) taps choice_thumbs[4] and
    // brings in KWV_Bed5_Back.png.
    void choose(Choice_Panel::Category category, int design) {
        open_row(category);
        game.tap(*choices().choice_thumbs[design - 1]);
        game.wait(0.3);
    }
    // One visible sprite with the image is enough. With no such sprite the answer is false, so an
    // EXPECT_FALSE on it also holds for a picture that was never added.
    bool shows(const std::string& image) const { return std::ranges::any_of(game.sprites(image), &Node::visible); }
    void expect_at(const std::string& image, Vec2 place) const {
        EXPECT_LT(distance(game.sprite(image).position, place), 0.01) << image << " in " << game.screen_name();
    }
};

TEST_F(Wakeup, APartFitsOnlyItsOwnPlaceAndTheGhostShowsTheFirstOneLeft) {
    game.open("KittyWakeup_View1");
    game.wait(2.5);
    // The finger lets go 100 below the wanted point, because a carried part counts as being 100
    // above the finger.
    const auto drop = [&](int part, Vec2 at) {
        game.drag(game.centre_of(game.sprite(numbered("KWV_CP_Panel_Thumb_%d.png", part))), at - Vec2{0, 100});
        game.wait(0.6);
    };
    const Sprite& three = game.sprite("KWV_Clock_Use_Part_3.png");
    const Sprite& nine = game.sprite("KWV_Clock_Use_Part_5.png");

    // Part 3 let go over another part's place is refused: its own place stays hidden and its thumb
    // is back in the panel.
    drop(3, game.centre_of(nine));
    EXPECT_FALSE(three.visible);
    EXPECT_TRUE(shows("KWV_CP_Panel_Thumb_3.png"));

    drop(3, game.centre_of(three));
    drop(1, Screen_Centre);
    EXPECT_TRUE(three.visible);
    EXPECT_EQ(three.colour, White);
    // Of the three drops only the two accepted ones make this sound.
    EXPECT_EQ(game.trace.count("sound", "KRV_Put_SFX"), 2);
    // With parts 1 and 3 placed, the lowest number left is 2.
    EXPECT_EQ(game.first<Ghost_Hint>().image_path(), kitty_asset("KWV_Clock_Use_Part_2.png"));
}

TEST_F(Wakeup, TheChosenBedroomIsTheOneInTheSecondStageAndAtBedtime) {
    start_at(KittyWakeup_View1::Furnish);
    choose(Blanket, 2);
    choose(Curtain, 4);
    EXPECT_FALSE(choices().done_button.visible);
    choose(Bed, 5);
    // The blanket's picture is a parameter because it ends in 4 on the wake-up screens and in 1 at
    // bedtime, while its place on bed 5 stays the same.
    const auto expect_the_room = [&](const std::string& blanket) {
        expect_at("KWV_Bed5_Back.png", {416.43, 548.37});
        expect_at(blanket, {494.93, 490.34});
        EXPECT_TRUE(shows("KWV_Curtain_4_1.png"));
        EXPECT_FALSE(shows("KWV_Bed1_Front.png"));
    };
    expect_the_room("KWV_Blanket_2_4.png");

    ASSERT_TRUE(game.play_until([&] { return game.screen_name() == "KittyWakeup_View2"; }));
    expect_the_room("KWV_Blanket_2_4.png");
    ASSERT_TRUE(game.play());
    // ElementsAre wants the whole list, so a second End from the second screen would fail here.
    EXPECT_THAT(game.trace.texts("event"), ElementsAre("KittyWakeup_View1_End"));

    director().replace(Sleeping_View::createScene, fade(0));
    game.wait(0.1);
    expect_the_room("KWV_Blanket_2_1.png");
    EXPECT_THAT(game.trace.texts("missing"), IsEmpty());
}

TEST_F(Wakeup, ASecondVisitShowsTheFirstDesignsButRemembersTheLastChoice) {
    // The choices are set before the screen opens, yet it draws design 1; the remembered 3 appears
    // only when the curtain is tapped.
    SEL_Bed = SEL_Curtain = 3;
    start_at(KittyWakeup_View1::Furnish);
    EXPECT_TRUE(shows("KWV_Bed1_Back.png"));
    game.tap(game.sprite("KWV_Curtain_1_1.png"));
    EXPECT_TRUE(shows("KWV_Curtain_3_2.png"));
    choose(Blanket, 1);
    // This is the blanket's place on bed 3, the same as in the quick choices test below, so the
    // blanket follows the remembered bed and not the bed 1 drawn at first.
    expect_at("KWV_Blanket_1_4.png", {482.13, 451.94});
    choose(Curtain, 2);
    EXPECT_TRUE(shows("KWV_Curtain_2_2.png"));  // it stays open
}

TEST_F(Wakeup, ATapBesideTheOpenRowOnlyClosesIt) {
    start_at(KittyWakeup_View1::Furnish);
    open_row(Bed);
    // Clearing drops the sounds of opening the row. The first tap then only closes it, and only
    // the second one reaches the mat.
    game.trace.clear();
    const Vec2 on_the_mat{200, 250};
    game.tap(on_the_mat);
    game.wait(0.3);
    game.tap(on_the_mat);
    EXPECT_THAT(game.trace.texts("sound"), ElementsAre(kitty_asset("PanelOut.mp3"), kitty_asset("Button_Press.mp3")));
    EXPECT_NEAR(choices().position.y, -60, 0.01);
}

// Bed 3 is tapped 0.07 s after bed 2, while the first change may still be moving things. Blanket
// and bed must still end at the exact places for bed 3.
TEST_F(Wakeup, QuickChoicesLeaveTheBlanketOnItsBed) {
    start_at(KittyWakeup_View1::Furnish);
    choose(Blanket, 1);
    open_row(Bed);
    for (const Sprite* thumb : {choices().choice_thumbs[1], choices().choice_thumbs[2]}) {
        game.tap(*thumb);
        game.wait(0.07);
    }
    game.wait(0.3);
    expect_at("KWV_Bed3_Front.png", {450.56, 502.29});
    expect_at("KWV_Blanket_1_4.png", {482.13, 451.94});
}

TEST_F(Wakeup, ThePraiseAtTheHandOverIsNotSilencedByTheNewScreen) {
    start_at(KittyWakeup_View1::Furnish);
    ASSERT_TRUE(game.play_until([&] { return game.trace.count("scene") > 0; }));
    // The pattern matches only if the praise comes after the scene line; a sound traced before the
    // change would not do.
    EXPECT_THAT(game.trace.printed(), testing::ContainsRegex("scene KittyWakeup_View2.*sound Appriciation"));
}

TEST_F(Wakeup, TheAlarmRingsUntilItIsTappedAfterTheWakeUpCall) {
    game.open("KittyWakeup_View2");
    game.wait(10.5);
    game.tap(Screen_Centre);
    game.wait(7);
    game.tap(Screen_Centre);
    game.wait(20);
    // The alarm rings at 6 and 16 s. The tap at 10.5 s does not stop it, but the one at about 17.5
    // s does: at the same pace it would ring again at 26 s, well before the test ends.
    EXPECT_THAT(game.trace.times("sound", "KWV_AlarmSound"), ElementsAre(DoubleNear(6, 0.03), DoubleNear(16, 0.03)));
    EXPECT_THAT(audio().loops(), IsEmpty());
    EXPECT_EQ(game.step(), KittyWakeup_View2::Curtain);
}

TEST_F(Wakeup, ThePointerComesBackAfterTheMatOrTheClockIsBounced) {
    game.open("KittyWakeup_View2");
    ASSERT_TRUE(game.play_to_step(KittyWakeup_View2::Cheer));
    for (const char* toy : {"KWV_Mat.png", "KWV_Clock.png"}) {
        game.tap(game.sprite(toy));
        EXPECT_FALSE(pointer().visible) << toy;
        game.wait(1.1);
        EXPECT_TRUE(pointer().visible) << toy;
    }
}

TEST(WakeupHints, LeadThroughAllFiveTapsInEveryBed) {
    for (int bed = 1; bed <= Bedroom_Designs; ++bed) {
        Game game;
        // The bed is set before the screen opens, so that the screen and its pointer are built for
        // it.
        SEL_Bed = bed;
        game.open("KittyWakeup_View2");
        game.wait(12.2);
        for (int tap = 0; tap < 5; ++tap) {
            // The tap goes where the pointer is at that moment, and the wait after it lets the
            // pointer move on to the next place.
            game.tap(game.first<Pointer_Hint>().position);
            game.wait(2.1);
        }
        EXPECT_TRUE(game.wait_until([&] { return game.level_complete(); }, 2)) << "bed " << bed;
    }
}

}  // namespace
}  // namespace harness
