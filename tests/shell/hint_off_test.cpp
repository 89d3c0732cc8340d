#include <gmock/gmock.h>

#include "shell/Hand_Indication.h"
#include "shell/activity/Hints.h"
#include "support/game.h"

namespace harness {
namespace {

using testing::ElementsAre;

// A bare screen with the hint layer on it, and the `hint` lines that it tells.
class HintOff : public testing::Test {
protected:
    HintOff() {
        director().replace(scene_of<Layer>);
        game.frame();
        hints = &screen().add<Hand_Indication>();
    }
    static Node& screen() { return *director().front()->children().front(); }
    std::vector<std::string> told() const { return game.trace.texts("hint"); }
    double told_off_at() const { return game.trace.times("hint", "off").at(0); }

    Game game;
    Hand_Indication* hints = nullptr;
};

TEST_F(HintOff, ComesOnTheFrameOnWhichTheHintIsHidden) {
    hints->TapEffect({300, 500}, 0.5, 1, Endless, 0);
    game.wait(3);
    EXPECT_THAT(told(), ElementsAre("tap 300 500"));
    hints->HideHand();
    game.frame();
    EXPECT_THAT(told(), ElementsAre("tap 300 500", "off"));
    EXPECT_DOUBLE_EQ(told_off_at(), game.trace.now);
}

TEST_F(HintOff, WaitsThroughTheBreaksOfAHintThatComesAgainAndAgain) {
    auto& ghost = screen().add<Ghost_Hint>();
    ghost.Glide("Hand_indication.png", {100, 200}, {400, 600});  // fades out and waits 2 s after each glide
    game.wait(10);
    EXPECT_EQ(game.trace.count("hint", "off"), 0);
    ghost.Park();
    game.frame();
    EXPECT_EQ(game.trace.count("hint", "off"), 1);
    EXPECT_DOUBLE_EQ(told_off_at(), game.trace.now);
}

TEST_F(HintOff, ComesAsTheHintsOwnActionsPutItAway) {
    hints->Arrow1Indi({200, 300}, 0.5, 1, 0, 3, false);  // three bounces of 0.4 s, then hidden
    game.wait(1.6);
    EXPECT_EQ(game.trace.count("hint", "off"), 0);
    game.wait(0.2);
    EXPECT_EQ(game.trace.count("hint", "off"), 1);
    EXPECT_NEAR(told_off_at(), 1.7, 0.02);
}

TEST_F(HintOff, IsToldOnceForAPictureThatStaysOnAsSomethingElse) {
    auto& part = screen().add_sprite("Arrow_Indication.png", {.at = {320, 500}});
    Tell_Hint(screen(), part, Hint_Gesture::Kind::Tap, {{320, 500}});
    game.wait(1);
    End_Hint(part);
    End_Hint(part);
    game.wait(1);
    EXPECT_THAT(told(), ElementsAre("tap 320 500", "off"));
}

// A test that leaves out a hint's own pictures from what a gesture changed knows them by their watch, for as long as
// they may show: a hand whose hint a later one replaced is still a hint's picture, and one that stays on as something
// else is not.
TEST_F(HintOff, LeavesItsWatchOnEachPictureThatToldAHintUntilItEnds) {
    const auto watched = [](const Node& picture) {
        return std::ranges::count_if(picture.children(), [](const auto& child) { return Watches_A_Hint(*child); });
    };
    auto& part = screen().add_sprite("Arrow_Indication.png", {.at = {320, 500}});
    Tell_Hint(screen(), part, Hint_Gesture::Kind::Tap, {{320, 500}});
    hints->TapEffect({300, 500}, 0, 1, Endless, 0);
    Tell_Hint(screen(), part, Hint_Gesture::Kind::Tap, {{320, 500}});
    game.frame();
    const Sprite& hand = game.sprite("Hand_indication.png");
    EXPECT_EQ(watched(hand), 1);
    EXPECT_EQ(watched(part), 1);
    End_Hint(part);
    game.frame();
    EXPECT_EQ(watched(part), 0);
    EXPECT_EQ(watched(hand), 1);
    EXPECT_THAT(told(), ElementsAre("tap 320 500", "tap 300 500", "tap 320 500", "off"));
}

TEST_F(HintOff, IsNotToldForAHintThatANewOneReplaces) {
    hints->Arrow1Indi({200, 300}, 0, 1, 0, Endless, false);
    game.wait(1);
    hints->TapEffect({300, 500}, 0, 1, Endless, 0);
    game.wait(1);
    hints->HideArrow1();  // no longer the hint told last
    game.wait(1);
    EXPECT_EQ(game.trace.count("hint", "off"), 0);
    hints->Hide_All();
    game.frame();
    EXPECT_EQ(game.trace.count("hint", "off"), 1);
}

TEST_F(HintOff, ComesWhenThePictureGoesOffTheScreenOrItsParentHidesIt) {
    auto& pointer = screen().add<Pointer_Hint>();
    pointer.Point_At({320, 500});
    game.wait(1);
    pointer.position = {5000, 500};
    game.frame();
    EXPECT_EQ(game.trace.count("hint", "off"), 1);

    pointer.Point_At({320, 500});
    game.wait(1);
    screen().visible = false;
    game.frame();
    EXPECT_EQ(game.trace.count("hint", "off"), 2);

    screen().visible = true;
    pointer.Sway_From({320, 500});
    game.wait(1);
    pointer.remove_from_parent();
    game.frame();
    EXPECT_THAT(told(), ElementsAre("tap 320 500", "off", "tap 320 500", "off", "rub 320 500 470 500", "off"));
}

}  // namespace
}  // namespace harness
