/*
 * Plays the Teeth_Cleaning_View level, in which tools are picked, worked in the open mouth and put
 * back. The tests check when a tool may be held, how far its work counts and what remains when it
 * is dropped early. Many of them touch a tool during the short time in which it should refuse,
 * then again when it should accept. The last ones follow the hints alone, for tools that work away
 * from the finger.
 */
#include "mother_baby/Teeth_Cleaning_View.h"
#include "support/hint_follower.h"
#include "support/level_test.h"

namespace harness {
namespace {

using enum Teeth_Cleaning_View::Step;
using testing::DoubleNear;
using testing::ElementsAre;

class TeethCleaning : public LevelTest {
protected:
    TeethCleaning() : LevelTest("Teeth_Cleaning_View", 0) {}

    const Sprite& held_tool() const { return game.first<Held_Tool>(); }
    const Sprite& insect(int n) const { return game.sprite(numbered("TCV_Insect_%d.png", n)); }
};

TEST_F(TeethCleaning, EndsWithNothingLeftOnTheTeethAndTheInterstitialComesAfterTheInsects) {
    game.make_interstitials_due();
    game.open("Teeth_Cleaning_View");
    ASSERT_TRUE(game.play());
    for (const Sprite* layer : game.all<Sprite>()) {
        // Only sprites that hang directly on the mouth and can be seen matter; a cleaned layer may
        // still exist with an opacity of 0.
        if (layer->parent() != &game.sprite("TCV_Open_Mouth.png") || layer->opacity == 0) continue;
        EXPECT_THAT(layer->image_path(), testing::AnyOf("TCV_White_Teeth.png", "TCV_Clean_Teeth.png"));
    }
    const double last_insect = game.trace.times("sound", "kill_fly3").back();
    // One interstitial, 1.5 s after the last insect and at no other point of the level.
    EXPECT_THAT(game.trace.times("host", "interstitialAd"), ElementsAre(DoubleNear(last_insect + 1.5, 0.04)));
    EXPECT_EQ(game.trace.count("sound", "PanelOut"), 7);
    EXPECT_TRUE(audio().loops().empty());
}

TEST_F(TeethCleaning, ADroppedSprayFallsSilentAndKeepsItsProgress) {
    start_at(Spray);
    game.wait(1);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        ASSERT_TRUE(game.pick(game.sprite("TCV_Spray.png")));
        game.rub({300, 280}, {310, 280}, 0.5);
        game.up();
        game.wait(0.3);
        EXPECT_TRUE(audio().loops().empty());
        // Each attempt adds 15 percent, so the second reading is 30: dropping the spray costs
        // nothing.
        EXPECT_NEAR(percent(), 15 * attempt, 0.01);  // every second move finds the bar still filling
    }
    // Picking the spray up again must not bring the panel in a second time.
    EXPECT_EQ(game.trace.count("sound", "Panel"), 1);
}

TEST_F(TeethCleaning, AFinishedToolCannotBePickedAgain) {
    start_at(Spray);
    // The step does not end with the full bar. The spray first comes back into view while the step
    // is still Spray, and that is when the pick has to be refused.
    ASSERT_TRUE(game.play_until([&] { return progress().Full() && !game.holding(); }));
    game.lift_all();
    const Sprite& spray = game.sprite("TCV_Spray.png");
    ASSERT_TRUE(game.wait_until([&] { return spray.visible; }));
    ASSERT_EQ(game.step(), Spray);
    EXPECT_FALSE(game.pick(spray));
}

TEST_F(TeethCleaning, TheBrushWaitsForThePaste) {
    start_at(Brush);
    game.wait(2);
    game.tap(game.sprite("TCV_Tube.png"));
    game.wait(1);
    // The tube has been tapped but the paste is not on yet, so the brush must stay out of the
    // hand.
    game.down({400, 120});
    EXPECT_FALSE(game.holding());
    game.up();

    // This second tap puts the paste on. Once it has had 1.8 s, the same touch as before takes the
    // brush.
    game.tap({260, 320});
    game.wait(1.8);
    game.down({400, 120});
    EXPECT_TRUE(game.holding());
    EXPECT_FALSE(game.sprite("TCV_Tube_Frame_1.png").visible);
}

TEST_F(TeethCleaning, AnInsectCountsOnceAndOnlyWhileItCanBeSeen) {
    start_at(Insects);
    game.wait(0.5);
    // Half a second into the step the insect does not count yet; 0.8 s later it does.
    game.tap(insect(1));
    EXPECT_EQ(game.trace.count("sound", "kill_fly3"), 0);

    game.wait(0.8);
    for (int i = 0; i < 6; ++i) game.tap(insect(1));
    game.wait(2);
    EXPECT_EQ(game.trace.count("sound", "kill_fly3"), 1);
    // Six taps on one insect count as one, so the others still keep the step open.
    EXPECT_EQ(game.step(), Insects);
}

TEST_F(TeethCleaning, TheLaidTongueCleanerSlidesUpAndDownAndRubsOnlyUnderTheFinger) {
    start_at(Tongue);
    game.wait(2);
    ASSERT_TRUE(game.pick(game.sprite("TCV_Tounge_Cleaner.png")));
    // Laying the cleaner on the tongue fixes its x. From here on a drag changes only its height.
    game.move({326, 200});
    game.up();
    game.wait(0.4);
    game.drag({100, 300}, {100, 700});
    // The finger rises by 400, but the cleaner stops at 320. It slides with a finger far to its
    // side, though without rubbing.
    EXPECT_EQ(held_tool().position, Vec2(325.97, 320));
    EXPECT_EQ(percent(), 0);
    game.drag({326, 300}, {326, 100});
    // From 320 a drag of 200 down would end at 120, but the cleaner stops at 170. This time the
    // finger is over it, so the bar moves.
    EXPECT_EQ(held_tool().position, Vec2(325.97, 170));
    EXPECT_GT(percent(), 0);
}

TEST_F(TeethCleaning, ASyringePickedBeforeItsHintKeepsItsDropZone) {
    start_at(Injection);
    game.wait(1.6);
    const Sprite& syringe = game.sprite("TCV_Injection.png");
    ASSERT_TRUE(game.pick(syringe));
    // The syringe is held through the time when its hint would come, to show that the hint's turn
    // does not upset the drop zone.
    game.wait(1);
    game.slide({320, 100});
    EXPECT_TRUE(game.holding());
    game.slide({340, 340});
    // Reaching the zone takes the syringe out of the hand without the finger being lifted.
    EXPECT_FALSE(game.holding());
}

TEST_F(TeethCleaning, TheBadToothCannotBeTakenBackFromTheLeavingPlate) {
    start_at(Denture_Out);
    game.wait(2);
    ASSERT_TRUE(game.play_to_step(Teeth_In));
    game.wait(0.55);
    const Sprite& tooth = *game.sprites("TCV_Dirty_Teeth_1.png").at(1);  // the first is in the mouth
    // Makes sure that the tooth is still on screen, so that the refusal comes from the leaving
    // plate and not from a touch that hits nothing.
    ASSERT_TRUE(game.visible_area().contains(game.centre_of(tooth)));
    EXPECT_FALSE(game.pick(tooth));
    game.wait(1.2);
    EXPECT_TRUE(game.pick(tooth));
}

TEST_F(TeethCleaning, TheTowelWorksAnywhere) {
    start_at(Towel);
    game.wait(2);
    ASSERT_TRUE(game.pick(game.sprite("TCV_Towel.png")));
    // The rub stays in the corner of the screen, far from the splash, and still has to clear it.
    game.rub({5, 5}, {15, 5}, 2);
    EXPECT_EQ(game.sprite("TCV_Water_Splash.png").opacity, 0);
    EXPECT_EQ(game.step(), Ending);
}

// The spray is held by its foot and sprays from its top: a finger that goes round with the hand takes the nozzle round
// the mouth.
TEST_F(TeethCleaning, AFingerThatGoesRoundWithTheSpraysHandFillsTheBar) {
    start_at(Spray);
    game.wait(1);
    ASSERT_TRUE(game.pick(game.sprite("TCV_Spray.png")));
    const Sprite& hand = game.sprite("Hand_indication.png");
    std::vector<Vec2> round;
    // The hand's path is recorded first and replayed afterwards, so the finger rests while the
    // hint is shown. Frames in which the hand is hidden or faded out are left out.
    for (int frame = 0; frame < 200; ++frame) {
        game.frame();
        if (hand.visible && hand.opacity > 0)
            round.push_back(game.screen().to_local(hand.parent()->to_world(hand.position)));
    }
    ASSERT_FALSE(round.empty());
    for (const Vec2 finger : round) game.move(finger);
    EXPECT_GT(percent(), 40) << round.size() << " moves";
}

// The tools that work with their tip, not where the finger holds them, and the spot remover's last move after its last
// spot, which its step still waits for.
class TeethCleaningHints : public TeethCleaning, public testing::WithParamInterface<Teeth_Cleaning_View::Step> {};

TEST_P(TeethCleaningHints, DoingWhatTheyShowFinishesTheStep) {
    start_at(GetParam());
    for (int follows = 0; follows < 200 && game.step() == GetParam(); ++follows) {
        // A step that gives no hint fails here at once, and the limit of 200 ends a step that
        // keeps giving hints without getting anywhere.
        ASSERT_NE(follow_next_hint(game, game.trace.lines().size()), "") << "after " << follows << " hints";
    }
    EXPECT_EQ(game.step(), GetParam() + 1);
}

INSTANTIATE_TEST_SUITE_P(, TeethCleaningHints, testing::Values(Black_Spots, Insect_Dirt, Dust_Stains, Injection));

}  // namespace
}  // namespace harness
