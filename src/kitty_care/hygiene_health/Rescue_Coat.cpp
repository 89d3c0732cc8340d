/*
 * Keeps track of the stray's treatment through tags on sprites laid over her. The constructor
 * places hidden markers on the dirt and the cuts, cream blobs at scale 0, and hidden band-aids.
 * Each treating method looks for the first sprite in reach that is still due, moves it on and
 * returns it or what the caller needs to animate it, and the Next methods read the same tags to
 * tell what is left. A band-aid has to be stuck on before it can be pulled off.
 */
#include "kitty_care/hygiene_health/Rescue_Coat.h"

#include "kitty_care/Kitty.h"
#include "shell/activity/Activity.h"

namespace game {
namespace {

// Place i belongs to the slot Dirt_(i + 1), so the first place is Dirt_1. Reordering them would
// fade the wrong patch.
constexpr std::array<Vec2, 6> Dirt_Places{
    {{312.32, 807.78}, {318.29, 732.69}, {230.4, 534.72}, {424.96, 475.84}, {275.63, 305.17}, {361.81, 265.06}}};

// The tube goes from `squeeze_from` to `squeeze_to` while the blob grows out of its anchor.
struct Wound {
    Vec2 at, blob_at, blob_anchor;
    double blob_rotation, blob_sway;
    Vec2 squeeze_from, squeeze_to;
};
// One index serves a wound's row, its marker and its cream blob, and the number of rows sets how
// many Cut slots Heal_Cuts hides.
constexpr std::array<Wound, 3> Wounds{{
    {{268.8, 777.06}, {259.41, 768.53}, {0.3, 0.3}, 0, 3, {347.31, 807.78}, {388.27, 837.65}},
    {{418.99, 682.34}, {415.57, 656.74}, {0.2, 0}, -35, 3, {506.03, 704.53}, {519.68, 751.46}},
    {{278.19, 265.06}, {273.07, 242.02}, {0.2, 0}, -20, 0, {368.64, 292.37}, {391.68, 329.06}},
}};

// They sway with her breath.
struct BandAid {
    Vec2 at;
    double rotation;
    Vec2 sway;
    double seconds;
};
constexpr std::array<BandAid, 4> BandAids{{
    {{372.91, 785.6}, 0, {0, 5}, 0.75},
    {{221.01, 675.52}, 45, {0, 5}, 0.75},
    {{418.13, 533.86}, 80, {-3, 0}, 0.85},
    {{205.65, 448.53}, 90, {3, 0}, 0.85},
}};
// A band-aid goes from untagged to Stuck_On to Pulled_Off. Stuck_On equals Done, so the searches
// for untouched sprites pass over it, while the second value keeps a pulled one from being found
// again.
enum BandAid_Tag { Stuck_On = Done, Pulled_Off };

// What a tool reaches when it is let go on a wound: a fingertip's spread about it too, as the finger lets go beside
// where the hint shows.
Rect Let_Go_Reach(const Node& tool) {
    return tool.box().grown(Fingertip_Spread);
}

}  // namespace

// The stray is kept by reference and must outlive this object. The markers for dirt and cuts share
// one image, so their reach is equal whatever the slot beneath looks like.
Rescue_Coat::Rescue_Coat(Node& owner, Skeleton& stray) : kitty(stray) {
    const auto add_marker = [&owner](Vec2 at) {
        return &owner.add_sprite(kitty_asset("KRV_Dirt_1.png"), {.at = at, .scale = Item_Scale, .visible = false});
    };
    for (const Vec2 at : Dirt_Places) dirt_markers.push_back(add_marker(at));
    for (const Wound& wound : Wounds) {
        wound_markers.push_back(add_marker(wound.at));
        cream_blobs.push_back(&owner.add_sprite(
            kitty_asset("KRV_Body_Cream.png"),
            {.at = wound.blob_at, .scale = 0, .anchor = wound.blob_anchor, .rotation = wound.blob_rotation}));
        cream_blobs.back()->run(forever(Sway(0.75, {0, wound.blob_sway})));
    }
    for (const BandAid& spot : BandAids) {
        band_aids.push_back(
            &owner.add_sprite(kitty_asset("KRV_BandAid_Use.png"),
                              {.at = spot.at, .scale = Item_Scale, .rotation = spot.rotation, .visible = false}));
        band_aids.back()->run(forever(Sway(spot.seconds, spot.sway)));
    }
}

const Sprite* Rescue_Coat::Brush(const Node& tool) {
    Sprite* marker = First_Untouched_Under(dirt_markers, tool.box());
    if (!marker) return nullptr;
    const std::string slot = numbered("Dirt_%d", Index_Of(dirt_markers, marker) + 1);
    // A stroke takes 0.05 off the slot's alpha. From 1, the 18th leaves about 0.1 and the 19th
    // about 0.05, which counts as finished and is set to 0 so that no faint trace stays.
    const auto left = static_cast<float>(kitty.slot_alpha(slot) - 0.05);
    if (left <= 0.05) marker->tag = Done;
    kitty.set_slot_alpha(slot, marker->tag == Done ? 0 : left);
    return marker;
}

std::optional<Rescue_Coat::Squeeze> Rescue_Coat::Cream(const Node& tool) {
    Sprite* marker = First_Untouched_Under(wound_markers, Let_Go_Reach(tool));
    if (!marker) return {};
    // Tagged at once, before the blob has grown, so a second squeeze goes to another cut. Growing
    // the blob and moving the tube are left to the caller.
    marker->tag = Done;
    const int cut = Index_Of(wound_markers, marker);
    return Squeeze{cream_blobs[cut], Wounds[cut].squeeze_from, Wounds[cut].squeeze_to};
}

const Sprite* Rescue_Coat::Wipe(const Node& tool) {
    Sprite* blob = First_Untouched_Under(cream_blobs, tool.box());
    // At 15 a stroke, an opacity of 255 is used up in 17 strokes.
    if (blob) Wear_Off(*blob, 15);
    return blob;
}

const Sprite* Rescue_Coat::Stick_BandAid(const Node& tool) {
    Sprite* band_aid = First_Untouched_Under(band_aids, Let_Go_Reach(tool));
    if (!band_aid) return nullptr;
    band_aid->tag = Stuck_On;
    // The band-aid has lain hidden in its place since the start. It is shown there and hops 20 up
    // and back, without moving along.
    band_aid->run(show(), jump_by(0.5, {}, 20));
    return band_aid;
}

const Sprite* Rescue_Coat::Pull_BandAid(Vec2 finger) {
    // Goes by the finger and not by a tool's box, and passes over band-aids that were never stuck
    // on or are already falling.
    Sprite* band_aid =
        First(band_aids, [finger](const Sprite& one) { return one.tag == Stuck_On && one.box().contains(finger); });
    if (!band_aid) return nullptr;
    band_aid->tag = Pulled_Off;
    // Ends the endless sway, which would otherwise go on pulling at the band-aid during its fall.
    band_aid->stop_actions();
    band_aid->set_z(2);
    band_aid->run(together(rotate_by(1, 360), move_by(1, {0, -1000})), hide());
    return band_aid;
}

void Rescue_Coat::Heal_Cuts() const {
    Hide_Slots(kitty, Numbered_Slots({"Cut_%d"}, Wounds.size()));
}

void Rescue_Coat::Heal_Pimples() const {
    Hide_Slots(kitty, Numbered_Slots({"Pimple_%d"}, BandAids.size()));
}

const Sprite* Rescue_Coat::Next_Dirt() const {
    return First_Untouched(dirt_markers);
}

const Sprite* Rescue_Coat::Next_Cut() const {
    return First_Untouched(wound_markers);
}

const Sprite* Rescue_Coat::Next_Blob() const {
    return First_Untouched(cream_blobs);
}

// A bare pimple is one whose band-aid is still untagged, so the hidden band-aid marks its place.
const Sprite* Rescue_Coat::Next_Pimple() const {
    return First_Untouched(band_aids);
}

const Sprite* Rescue_Coat::Next_BandAid() const {
    return First(band_aids, [](const Sprite& one) { return one.tag == Stuck_On; });
}

}  // namespace game
