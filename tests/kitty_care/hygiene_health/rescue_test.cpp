/*
 * Plays the KittyRescue_View screen with simulated fingers and checks what comes of it: slot
 * alphas on the kitty, visible sprites, the progress percentage, the step number, and the sounds,
 * hints and host calls noted in game.trace. A test either begins at a step with start_at, or opens
 * the screen and gets there with play_to_step. The second way matters for the steps that come
 * twice, because a further call goes on to the later pass. Counts taken from the trace cover
 * everything since it began or was last cleared, so tests that look at one stretch of play clear
 * it first.
 */
#include <sstream>

#include "kitty_care/hygiene_health/KittyRescue_View.h"
#include "support/hint_follower.h"
#include "support/level_test.h"
#include "support/ordeal.h"

namespace harness {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using enum KittyRescue_View::Step;

class Rescue : public LevelTest {
protected:
    Rescue() : LevelTest("KittyRescue_View", 2.5) {}

    void drop(const char* thumb, Vec2 at) { game.drag(game.centre_of(game.sprite(thumb)), at); }
    // Keeps grabbing at the tool for as long as the step lasts.
    void expect_no_more_picks(const char* thumb) {
        // The step is remembered before the grabbing starts, so that a step finished twice would
        // show as step + 2 below. The loop ends when the step changes or three seconds have passed
        // on the trace's clock.
        const int step = game.step();
        const double give_up = game.trace.now + 3;
        while (game.step() == step && game.trace.now < give_up) ASSERT_FALSE(game.pick(game.sprite(thumb)));
        // The wait leaves time for a second finish to show itself. PanelOut is counted over the
        // whole trace, so a caller must not bring an earlier one with it; both callers begin with
        // start_at at the step they test.
        game.wait(4);
        EXPECT_EQ(game.step(), step + 1);
        EXPECT_EQ(game.trace.count("sound", "PanelOut"), 1);
    }

    const Skeleton& kitty() const { return game.first<Skeleton>(); }
    const Ghost_Hint& ghost() const { return game.first<Ghost_Hint>(); }
    // The two hints are put away differently: the ghost is moved to Park_Position, while the
    // pointer is judged by its visible flag. Either one being out counts.
    bool hinting() const { return ghost().position != Park_Position || pointer().visible; }
    // This really presses back, so after a true answer the popup is open. Ask for it last when a
    // true answer is expected.
    bool buttons_answer() {
        game.back();
        return PopupOpen;
    }
};

TEST_F(Rescue, TheNailStepsRunTwiceAndEveryAilmentIsGoneInTheEnd) {
    game.open("KittyRescue_View");
    game.frame();
    // The operators work from left to right, so Tail_Hair is added after the cotton and nail slots
    // are taken out. Each slot in the result must show fully now and be gone at the end; a slot
    // hidden at the start would fail the first loop.
    const Slots ailments = Neglect_Slots() - Numbered_Slots({"L_Ear_Cotton_%d", "R_Ear_Cotton_%d"}, 5) -
                           Slots{"R_Hand_Nail_1"} + Slots{"Tail_Hair"};
    for (const std::string& slot : ailments) EXPECT_EQ(kitty().slot_alpha(slot), 1) << slot;

    std::vector<int> steps{Opening};
    // Only changes are recorded. Starting the list with Opening keeps steps.back() valid on the
    // first call.
    game.watcher = [&] {
        if (game.step() != steps.back()) steps.push_back(game.step());
    };
    ASSERT_TRUE(game.play());
    // Steps 9 to 14 are passed twice before 15 follows.
    EXPECT_EQ(steps, (std::vector{-1, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}));
    for (const std::string& slot : ailments) EXPECT_NEAR(kitty().slot_alpha(slot), 0, 0.001) << slot;
    EXPECT_EQ(game.trace.count("sound", "KRV_Nail Cutter_SFX"), 2 * (6 + 3));
    EXPECT_EQ(game.trace.count("sound", "they smells so good"), 1);
    EXPECT_EQ(game.trace.count("host", "interstitialAd"), 0);
    EXPECT_TRUE(audio().loops().empty());
}

TEST_F(Rescue, EveryStepThatWaitsForTheChildShowsAHint) {
    game.open("KittyRescue_View");
    for (int step = Bucket; step != Ending; ++step) {
        if (step == Clock || step == Nails_Close || step == Ear_Closes) continue;
        ASSERT_TRUE(game.play_to_step(step));
        game.wait(2.3);
        // With neither hint out this falls back on the ghost, so the check catches a missing hint
        // only because the parked ghost's position lies outside the visible area.
        const Node& hint = pointer().visible ? static_cast<const Node&>(pointer()) : ghost();
        EXPECT_TRUE(game.visible_area().contains(hint.position)) << "step " << step;
    }
}

TEST_F(Rescue, RubbishDroppedBesideTheDustbinGoesBack) {
    start_at(Rubbish);
    drop("KRV_Garbage_2.png", {400, 800});
    EXPECT_FALSE(game.sprite("KRV_Garbage_2.png").visible);
    game.wait(0.6);
    EXPECT_TRUE(game.sprite("KRV_Garbage_2.png").visible);
    EXPECT_TRUE(hinting());
    EXPECT_EQ(game.trace.count("sound", "Trash_Object"), 0);
}

// A child who grabs the rubbish as soon as the dustbin starts to come in, and takes it where the pointer shows.
TEST_F(Rescue, RubbishTakenAtOnceIsShownWhereTheDustbinWillStand) {
    game.open("KittyRescue_View");
    ASSERT_TRUE(game.play_to_step(Rubbish));
    const Sprite& dustbin = game.sprite("KRV_Dustbin_Back.png");
    // The case is tested only if the dustbin is still moving when the rubbish is taken.
    ASSERT_TRUE(dustbin.busy());
    ASSERT_TRUE(game.pick(game.sprite("KRV_Garbage_1.png")));
    // The latest tap hint reads like "tap 320 500"; dropping its first four characters leaves the
    // two numbers for the stream.
    std::istringstream tap(game.trace.texts("hint", "tap").back().substr(4));
    Vec2 told;
    tap >> told.x >> told.y;
    // Copied now, because the pointer may move or vanish once the finger slides.
    const Vec2 shown = pointer().position;

    game.slide(told);
    ASSERT_TRUE(game.wait_until([&] { return !dustbin.busy(); }, 1));
    const Vec2 rim = dustbin.position + Vec2{0, 70};
    EXPECT_TRUE(game.visible_area().contains(rim));
    // Both hints were given while the dustbin was still on its way, yet they must match the rim as
    // measured after it has come to rest.
    for (const Vec2 hint : {told, shown}) EXPECT_LT(distance(hint, rim), 1) << hint.x << " " << hint.y;

    game.up();
    game.wait(1);
    EXPECT_EQ(game.trace.count("sound", "Trash_Object"), 1);
}

TEST_F(Rescue, TheFreshenerReleasedOnItsLastPuffFinishesTheStepOnce) {
    start_at(Freshener);
    ASSERT_TRUE(game.play_until([&] { return percent() > 95; }));
    game.up();
    // The tag must still be NoTag at the release: the file test below takes another tag as the
    // sign that a tool has finished, and this release has to come before that.
    ASSERT_EQ(game.sprite("KRV_RoomFreshner_Thumb.png").tag, NoTag);
    expect_no_more_picks("KRV_RoomFreshner_Thumb.png");
}

TEST_F(Rescue, TheTissueFinishesTheStepOnceAndOnlyWhenItIsLetGo) {
    start_at(Tissue);
    ASSERT_TRUE(game.play_until([&] { return game.holding() && percent() == 100; }));
    // A full bar alone must not end the step, however long the tissue is held.
    game.wait(3);
    EXPECT_EQ(game.step(), Tissue);
    game.up();
    expect_no_more_picks("KRV_NoseTissue_Thumb.png");
}

TEST_F(Rescue, TheLastStrokeFinishesARubAndFillsTheBar) {
    game.open("KittyRescue_View");
    for (const auto& [step, spots] : {std::pair{Dirt_Brush, 6}, {Towel, 3}, {Trimmer, 6}}) {
        ASSERT_TRUE(game.play_to_step(step));
        game.trace.clear();
        // The trace was cleared on reaching the step, so the count is of this rub alone: the
        // brush, for example, is stopped at its sixth sound. The init-capture copies spots, since
        // not every compiler lets a lambda capture a structured binding directly.
        ASSERT_TRUE(game.play_until([&, all = spots] { return game.trace.count("sound", "KBV_Particle_SFX") == all; }));
        EXPECT_FALSE(game.holding());
        game.wait(0.2);
        EXPECT_NEAR(percent(), 100, 0.01) << "step " << step;
        game.wait(0.9);
        EXPECT_EQ(game.step(), step + 1);
    }
}

TEST_F(Rescue, TheStarStopsAtTheEndOfTheBarWhenThePawIsFiled) {
    start_at(Hand);
    // Starting from Hand skips the first pass, so this Skin_Cutter is the one that follows the
    // filing of the paw.
    ASSERT_TRUE(game.play_to_step(Skin_Cutter));
    EXPECT_NEAR(game.sprite("KBV_Progressbar_Star1.png").position.x, 390, 0.01);
}

TEST_F(Rescue, TheHintComesBackAfterEachOfTheFirstTwoCreams) {
    start_at(Cream);
    for (const Vec2 cut : {Vec2{278, 265}, {419, 682}}) {
        // The cream works away from the finger, so the finger goes 100 right of the cut and 40
        // further in y: for the first cut it lets go at (378, 305).
        drop("KRV_Cream_Thumb.png", cut + Vec2{100, 40});
        const double dropped = game.trace.now;
        ASSERT_TRUE(game.wait_until([&] { return hinting(); }, 3));
        EXPECT_NEAR(game.trace.now - dropped, 0.6 + 0.7, 0.05);
    }
    drop("KRV_Cream_Thumb.png", {519, 722});  // on the same cut again
    EXPECT_EQ(game.trace.count("sound", "KRV_Cream_SFX"), 2);
    EXPECT_EQ(kitty().slot_alpha("Cut_2"), 1);
}

TEST_F(Rescue, ThePawCannotBeOpenedAgainOnceItIsDone) {
    start_at(Hand);
    ASSERT_TRUE(game.play_to_step(Nails_Close));
    // Clears the PanelIn of the nail steps just played, so that one caused by the taps would stand
    // out.
    game.trace.clear();
    for (int taps = 0; taps < 120; ++taps) game.tap({204, 455});
    EXPECT_EQ(game.step(), Ear);
    EXPECT_EQ(game.trace.count("sound", "PanelIn"), 0);
}

TEST_F(Rescue, ADueInterstitialComesAsThePawClosesAndTheEarFollowsAtOnce) {
    game.make_interstitials_due();
    game.open("KittyRescue_View");
    ASSERT_TRUE(game.play_to_step(Ear));
    // The paw counts as closed half a second after the last PanelOut. ElementsAre with one matcher
    // also demands that there was exactly one ad, and the last check that Ear began at that same
    // moment.
    const double closed = game.trace.times("sound", "PanelOut").back() + 0.5;
    EXPECT_THAT(game.trace.times("host", "interstitialAd"), ElementsAre(DoubleNear(closed, 0.02)));
    EXPECT_NEAR(game.trace.now, closed, 0.05);
}

TEST_F(Rescue, ACarriedBugStaysOnTheMagnifierUntilAFingerTakesItToThePlate) {
    start_at(Magnifier);
    ASSERT_TRUE(game.play_until([&] { return game.trace.count("sound", "KRV_Spect_Catch_SFX") == 1; }));
    game.up();
    game.wait(2);
    EXPECT_TRUE(game.sprite("KRV_Spect_Tool_2.png").visible);
    // While the bug is carried, no hint is shown and back opens no popup; both must hold without a
    // finger on the screen.
    EXPECT_FALSE(hinting());
    EXPECT_FALSE(buttons_answer());

    game.drag({600, 300}, {600, 60});
    EXPECT_EQ(game.trace.count("sound", "KBV_Particle_SFX"), 1);
    EXPECT_EQ(game.step(), Magnifier);
    EXPECT_TRUE(buttons_answer());
}

TEST_F(Rescue, TheThermometerWorksOnlyTipFirstAndCountsUpTo104) {
    start_at(Thermometer);
    drop("KRV_Thermometer_Thumb.png", {320, 645});
    game.wait(1);
    EXPECT_EQ(game.trace.count("sound", "PanelIn"), 0);

    // The finger is moved along by 0.4 of the ghost's width so that the tip meets the mark. A
    // ghost 100 wide would give x = 359.15, whereas the first drop, at 320, put the finger itself
    // there.
    const float on_its_ghost = 319.15F + 0.4F * ghost().box().width;  // it is held near its far end
    drop("KRV_Thermometer_Thumb.png", {on_its_ghost, 655});
    // Found while it still reads 96; the reference then follows the same label as its text
    // changes.
    const Label& label = *First(game.all<Label>(), [](const Label& one) { return one.text() == "96"; });
    game.wait(1.1);
    EXPECT_EQ(label.text(), "97");
    game.wait(5);
    EXPECT_EQ(label.text(), "104");
    EXPECT_EQ(percent(), 100);
    game.wait(1);
    EXPECT_FALSE(label.visible);
    EXPECT_EQ(game.step(), Water);
}

// The file works at its far end: a child who only ever carries it along its ghost and lets go files on with each carry,
// on the feet and on the paw.
TEST_F(Rescue, EachCarryOfTheFileAlongItsGhostFilesOn) {
    game.open("KittyRescue_View");
    const Sprite& file = game.sprite("KRV_NailTrim_Thumb.png");
    for (const char* pass : {"feet", "paw"}) {
        ASSERT_TRUE(game.play_to_step(Trimmer)) << pass;
        // A tag other than NoTag ends the carries, as the file is then finished. The limit of 150
        // stops a file that never gets there, which the check after the loop reports.
        for (int carry = 0; carry < 150 && game.step() == Trimmer && file.tag == NoTag; ++carry) {
            const auto ghost = next_ghost();
            ASSERT_TRUE(ghost) << pass << ", carry " << carry;
            game.wait(1.5);                                   // watching it glide
            const float before = carry == 0 ? 0 : percent();  // the bar starts empty at the file's first pick
            game.drag(ghost->first, ghost->second);
            game.wait(0.1);
            if (percent() <= before) {
                ADD_FAILURE() << pass << ": carry " << carry << " to " << ghost->second.x << ", " << ghost->second.y
                              << " filed nothing";
                // One failure is enough; further carries would only repeat it.
                break;
            }
        }
        EXPECT_NE(file.tag, NoTag) << pass;
        ASSERT_TRUE(game.play_to_step(Skin_Cutter)) << pass;
    }
}

// These tools work away from the finger: the pointer shows where the finger goes for them to reach the next thing left.
class RescueHints : public Rescue, public testing::WithParamInterface<KittyRescue_View::Step> {};

TEST_P(RescueHints, FollowedAsShownFinishTheStep) {
    game.open("KittyRescue_View");
    ASSERT_TRUE(game.play_to_step(GetParam()));
    for (int hint = 0; hint < 40 && game.step() == GetParam(); ++hint)
        follow_next_hint(game, game.trace.lines().size());
    EXPECT_NE(game.step(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(, RescueHints,
                         testing::Values(Dirt_Brush, Cream, Nail_Cutter, Trimmer, Skin_Cutter, Thermometer));

// The bugs walk, so whether the lens meets one depends on the moment: every kitty and screen gets its try.
TEST(RescueMagnifier, FollowingItsHintCatchesABug) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Game game(varied(seed));
        game.open("KittyRescue_View");
        ASSERT_TRUE(game.play_to_step(Magnifier));
        follow_next_hint(game, game.trace.lines().size());
        EXPECT_EQ(game.trace.count("sound", "KRV_Spect_Catch_SFX"), 1) << "seed " << seed;
    }
}

}  // namespace
}  // namespace harness
