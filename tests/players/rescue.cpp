/*
 * Plays the rescue screen, where a long row of steps brings tools from a plate to the kitty. take
 * guards the use of the plate's tools, and work_over and bring build on it for rubbing at many
 * places and for a single carry. The places come from waiting, which leaves out treated sprites
 * and those in closed close-ups. A step whose tool is not ready does nothing, and a later call
 * tries again.
 */
#include "kitty_care/hygiene_health/KittyRescue_View.h"
#include "support/player.h"

namespace harness {
namespace {

// Those that still need treating, and are not inside a closed close-up.
std::vector<Vec2> waiting(const Game& game, const char* image) {
    std::vector<const Sprite*> things = game.sprites(image);
    // A close-up is closed when its scale is zero or less. Its sprites still exist then and would
    // otherwise count as work to do.
    std::erase_if(things, [](const Sprite* thing) { return thing->parent()->scale.x <= 0; });
    return game.untouched_places(things);
}

// The tool lies on the plate, and the plate has come to rest.
bool take(Game& game, const char* thumb_image) {
    const Sprite& thumb = game.sprite(thumb_image);
    // A tool already in the hand skips the checks on the plate, because its thumb may be hidden or
    // the plate moving by then.
    return game.holding() ? game.pick(thumb) : thumb.visible && !thumb.parent()->busy() && game.pick(thumb);
}

void work_over(Game& game, const char* thumb, const std::vector<Vec2>& places, Vec2 reach, double seconds_each) {
    if (take(game, thumb)) game.work_over(game.sprite(thumb), places, reach, seconds_each);
}

void bring(Game& game, const char* thumb, Vec2 to) {
    if (take(game, thumb)) game.carry(game.sprite(thumb), to);
}

void bin_rubbish(Game& game) {
    const Sprite* item = First_Untouched(game.sprites("KRV_Garbage_%d.png", 6));
    if (item) game.carry(*item, game.sprite("KRV_Dustbin_Back.png").position + Vec2{0, 70});
}

// The last three markers are those of the cuts.
std::vector<Vec2> dirt_places(const Game& game) {
    std::vector<Vec2> places = waiting(game, "KRV_Dirt_1.png");
    // With ten markers waiting, the first seven are kept. This relies on the cuts coming last and
    // on at least three markers being there, as the size is unsigned.
    places.resize(places.size() - 3);
    return places;
}

void catch_bug(Game& game) {
    // The lens sits away from the finger by this much, so a bug at (300, 600) needs the finger at
    // (450, 550).
    constexpr Vec2 Lens{-150, 50};
    if (!take(game, "KRV_Spect_Thumb.png")) return;
    // There is one popup per kitty, numbered by the selected character, and the bugs are its
    // children.
    const Sprite& ear = game.sprite(numbered("KRV_Ear_Popup_%d.png", Selected_Character));
    for (const auto& bug : ear.children()) {
        if (bug->visible) game.slide(game.centre_of(*bug) - Lens, 10);
        // The lens goes to the side plate after each bug, within the same press, so that one is
        // delivered before the next is sought.
        game.slide(game.sprite("KRV_Side_Plate.png").position - Lens, 10);
    }
    game.up();
}

void rescue(Game& game) {
    using enum KittyRescue_View::Step;
    // A finished step takes no more gestures, since the screen still reports it until the next one
    // begins.
    if (game.activity()->Step_Finished()) return;
    switch (game.step()) {
        case Bucket: return game.tap(game.sprite("KRV_Bucket.png"));
        case Rubbish: return bin_rubbish(game);
        case Freshener: return work_over(game, "KRV_RoomFreshner_Thumb.png", {{480, 700}, {200, 850}}, {}, 2.2);
        case Dirt_Brush: return work_over(game, "KRV_DirtBrush_Thumb.png", dirt_places(game), {-150, 20}, 1.1);
        case Cream:
            // The list is made once before the loop, so cuts that get their cream on the way do
            // not shift the others.
            for (const Vec2 cut : waiting(game, "KRV_Dirt_1.png")) {
                bring(game, "KRV_Cream_Thumb.png", cut + Vec2{100, 40});
            }
            return;
        case Towel: return work_over(game, "KRV_Towel_Thumb.png", waiting(game, "KRV_Body_Cream.png"), {}, 1.9);
        case BandAids_On:
            // At least one band-aid place must still be waiting here, because front needs a list
            // that is not empty.
            return bring(game, "KRV_Bandaid_Thumb.png", waiting(game, "KRV_BandAid_Use.png").front() - Vec2{0, 95});
        case BandAids_Off:
            for (const Sprite* band_aid : game.sprites("KRV_BandAid_Use.png")) {
                // Band-aids without the Done tag are not tapped, but the pause still follows for
                // each sprite.
                if (band_aid->tag == Done) game.tap(*band_aid);
                game.wait(0.3);
            }
            return;
        case Foot: return game.tap({318, 185});
        case Nail_Cutter:
            // The cutter, the trimmer and the skin cutter differ in picture and reach, as each
            // tool works at its own distance from the finger.
            return work_over(game, "KRV_NailCutter_Thumb.png", waiting(game, "KRV_Nail_Cut_2.png"), {-110, 100}, 0.3);
        case Trimmer:
            return work_over(game, "KRV_NailTrim_Thumb.png", waiting(game, "KRV_Nail_Cut_1.png"), {0, 220}, 0.3);
        case Skin_Cutter:
            return work_over(game, "KRV_SkinCutter_Thumb.png", waiting(game, "KRV_Nail_Skin.png"), {-130, 60}, 0.3);
        case Hand: return game.tap({204, 455});
        case Ear: return game.tap({428, 798});
        case Magnifier: return catch_bug(game);
        case Ear_Drops: return bring(game, "KRV_Eardrop_Thumb.png", {361, 600});
        case Tissue: return work_over(game, "KRV_NoseTissue_Thumb.png", {{320, 670}}, {0, 70}, 1.8);
        case Thermometer: return bring(game, "KRV_Thermometer_Thumb.png", {490, 645});
        case Water: return bring(game, "KRV_Water_Glass_Thumb_2.png", {320, 560});
        case Scissors: return bring(game, "KRV_Use_Scissor_1.png", {430, 300});
        default: return;
    }
}

const Player player{"KittyRescue_View", {KittyRescue_View::createScene, Kitty_Mode, 7, rescue}};

}  // namespace
}  // namespace harness
