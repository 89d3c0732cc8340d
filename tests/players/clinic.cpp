/*
 * Plays the dental and the check-up screens by turning the current step into finger movements. On
 * the dental screen work_on picks a tool, brings its tip to a list of points and lets go, and
 * finger_for turns each point into a finger position. rub_off builds that list from the spots that
 * still show. Steps with more than one gesture look at tags and visibility to see which comes
 * next, so they can stretch over several calls.
 */
#include "mother_baby/Mom_Doctor_View.h"
#include "mother_baby/Teeth_Cleaning_View.h"
#include "shell/activity/Held_Tool.h"
#include "support/player.h"

namespace harness {
namespace {

const Sprite& held_tool(const Game& game) {
    return game.first<Held_Tool>();
}

// Where the finger must be for the held tool's tip, at the top left of its picture, to be on the point.
Vec2 finger_for(const Game& game, Vec2 point) {
    const Sprite& tool = held_tool(game);
    // A tool at (300, 400) whose box starts at x 250 and has its top at 480 has its tip at (285,
    // 450). The finger then goes 15 to the right of the point and 50 below it.
    return point + tool.position - Vec2{tool.box().x + 35, tool.box().top() - 30};
}

// Picks the tool and rubs around each point in turn.
void work_on(Game& game, const std::string& tool, const std::vector<Vec2>& points, double seconds_each) {
    if (!game.pick(game.sprite(tool))) return;
    for (const Vec2 point : points) {
        const Vec2 finger = finger_for(game, point);
        game.slide(finger, 10);
        // Arriving can already use the tool up or take it from the hand, and there is nothing left
        // to rub with then.
        if (!game.holding()) break;
        game.rub(finger, finger + Vec2{12, 6}, seconds_each);
    }
    game.up();
}

void rub_off(Game& game, const std::string& tool, const std::string& dirt) {
    std::vector<Vec2> points;
    // The centres are gathered before the tool is picked, so spots that fade during the work do
    // not disturb the list.
    for (const Sprite* spot : game.all<Sprite>()) {
        // The test is on the start of the name, so one prefix covers a whole numbered set. Spots
        // with no opacity left are skipped.
        if (spot->image_path().starts_with(dirt) && spot->opacity != 0) points.push_back(game.centre_of(*spot));
    }
    points.emplace_back(320, 500);  // a full bar needs one more move
    work_on(game, tool, points, 1.3);
}

// Works in three stages over several calls: tap the tube until its tag changes, tap the fixed
// point until the cream shows, and then brush.
void brush_teeth(Game& game) {
    if (const Sprite& tube = game.sprite("TCV_Tube.png"); tube.tag == NoTag) return game.tap(tube);
    if (!game.sprite("TCV_Tube_Cream.png").visible) return game.tap({260, 280});
    work_on(game, "TCV_Brush_1.png", {{200, 610}, {440, 610}, {320, 400}}, 1.2);
}

void clean_tongue(Game& game) {
    const std::string cleaner = "TCV_Tounge_Cleaner.png";
    // An untagged cleaner is first brought to the tongue with no rubbing time. Once it has a tag,
    // the strokes are made with a bare press and without picking it again.
    if (game.sprite(cleaner).tag == NoTag) return work_on(game, cleaner, {{320, 450}}, 0);
    game.down({326, 220});
    game.rub({326, 220}, {326, 380}, 1);
    game.up();
}

void clean_teeth(Game& game) {
    using enum Teeth_Cleaning_View::Step;
    switch (game.step()) {
        case Open_Mouth: return game.tap({325, 600});
        case Spray: return work_on(game, "TCV_Spray.png", {{200, 520}, {300, 520}}, 2);
        case Brush: return brush_teeth(game);
        case Black_Spots: return rub_off(game, "TCV_Black_Spot_Removal.png", "TCV_Black_Dust_");
        case Insect_Dirt: return rub_off(game, "TCV_Insect_Removal.png", "TCV_Insect_Dirt");
        case Insects:
            if (const Sprite* insect = First_Untouched(game.first<Insect_Magnifier>().insects)) {
                game.tap(*insect);
            }
            return game.wait(0.4);
        case Tongue: return clean_tongue(game);
        case Dust_Stains: return rub_off(game, "TCV_Dirt_Cleaner.png", "TCV_Dust_teeth_");
        case Injection:
            // The first visit brings the syringe to its place, and when its tag has changed the
            // next one taps the held tool itself.
            if (game.sprite("TCV_Injection.png").tag != NoTag) return game.tap(held_tool(game));
            return work_on(game, "TCV_Injection.png", {{243, 420}}, 0);
        case Denture_Out: return work_on(game, "TCV_Dirty_Teeth_1.png", {{220, 150}}, 0);
        case Teeth_In:
            // The step waits for a later call as long as no sprite with this picture exists.
            if (game.sprites("TCV_Teeth.png").empty()) return;
            return work_on(game, "TCV_Teeth.png", {{210, 420}}, 0);
        case Freshener: return work_on(game, "TCV_MouthFreshner.png", {{320, 520}}, 0);
        case Towel: return work_on(game, "TCV_Towel.png", {{200, 800}, {350, 500}}, 1);
        default: return;
    }
}

void spread_gel(Game& game) {
    const Sprite& bottle = game.sprite("MDV_Gel_Bottle.png");
    // The bottle's tag splits the step in two: first the bottle is carried to the belly, then the
    // gel tool is picked and rubbed there.
    const bool poured = bottle.tag != NoTag;
    if (!game.pick(poured ? game.sprite("MDV_Gel_Stomach.png") : bottle)) return;
    game.slide({380, 560});
    if (poured) game.rub({380, 560}, {310, 540}, 1);
    game.up();
}

void examine(Game& game) {
    using enum Mom_Doctor_View::Step;
    switch (game.step()) {
        case Blood_Pressure:
        case Oxygen: return game.tap({340, 260});
        case Gel: return spread_gel(game);
        case Sonography: return game.tap(game.sprite("MDV_Sonography_Thumb.png"));
        case Glucose: return game.tap({60, 885});
        case Curtain: return game.tap({612 + Max_Gap_WIDTH, 608});
        default: return;
    }
}

const Player teeth{"Teeth_Cleaning_View", {Teeth_Cleaning_View::createScene, Mother_Mode, 1, clean_teeth}};
const Player check_up{"Mom_Doctor_View", {Mom_Doctor_View::createScene, Mother_Mode, 2, examine}};

}  // namespace
}  // namespace harness
