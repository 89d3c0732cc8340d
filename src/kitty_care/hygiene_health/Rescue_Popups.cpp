/*
 * Builds the close-ups and works out what a tool touches in them. Rescue_Popup supplies the
 * dimmer, the opening and closing, and hit areas in the screen's space, which the nail and ear
 * popups use because their parts are children of the picture while the tools are measured on the
 * screen. Nails remember their state in tags and opacity, bugs in whether they are visible. The
 * clock stands apart, with a dimmer and timing of its own.
 */
#include "kitty_care/hygiene_health/Rescue_Popups.h"

#include "shell/activity/Activity.h"

namespace game {
namespace {

// It divides 255 evenly, 17 times, so the rough layer can reach 0 just as the filed one reaches
// 255. Strokes_Needed relies on that too.
constexpr int Stroke_Wear = 15;  // of a rough nail's opacity

}  // namespace

Rescue_Popup::Rescue_Popup(Node& owner, const char* picture_pattern)
    : screen(owner),
      close_up{&Add_Dimmer(owner),
               &owner.add_sprite(kitty_asset(picture_pattern, Selected_Character), {.at = {320, 419.52}, .scale = 0})} {
}

void Rescue_Popup::Open(Action then) const {
    // The call-back is chained behind the dimming, so it waits for that to end. The sound plays
    // only if the close-up agrees to open.
    if (!close_up.Open(Item_Scale, sequence(Dim(), std::move(then)))) return;
    play_kitty_sound("PanelIn.mp3");
}

void Rescue_Popup::Close(Action then) const {
    if (close_up.Close(sequence(Brighten(), std::move(then)))) play_kitty_sound("PanelOut.mp3");
}

Rect Rescue_Popup::Hit_Area(const Node& thing, double share) const {
    // No scale is applied to the size here. With a share of 0.2, a part 100 wide gets an area 20
    // wide about its middle, so that neighbouring nails are not hit together.
    return Rect::around(thing.position_in(screen), {thing.size.width * share, thing.size.height * share});
}

// ---- The nails ----

Rescue_Nail_Popup::Rescue_Nail_Popup(Node& owner, const char* picture_pattern, std::span<const Vec2> places,
                                     double nail_scale)
    : Rescue_Popup(owner, picture_pattern) {
    // Each place gets four layers, which share one index across the four vectors. The filed nail
    // starts clear and comes into sight as the rough one on the same spot wears off.
    for (const Vec2 at : places) {
        const auto layer = [&](const char* image, int opacity = 255) {
            return &close_up.picture->add_sprite(kitty_asset(image),
                                                 {.at = at, .scale = nail_scale, .opacity = opacity});
        };
        skins.push_back(layer("KRV_Nail_Skin.png"));
        filed_nails.push_back(layer("KRV_Nail_Trim.png", 0));
        rough_nails.push_back(layer("KRV_Nail_Cut_1.png"));
        tips.push_back(layer("KRV_Nail_Cut_2.png"));
    }
}

bool Rescue_Nail_Popup::In_Reach(const Sprite& part, const Rect& tool) const {
    return part.tag == NoTag && Hit_Area(part, 0.2).meets(tool);
}

// Takes one part at a time, the first in reach, so blades that cover two nails still need two
// cuts. The tag keeps the part from being cut again.
bool Rescue_Nail_Popup::Cut(const std::vector<Sprite*>& parts, const Rect& blades) {
    Sprite* part = First(parts, [&](const Sprite& one) { return In_Reach(one, blades); });
    if (!part) return false;
    part->tag = Done;
    part->visible = false;
    // What falls is a copy added to the screen, so it drops free of the popup's picture and
    // removes itself after 2 seconds. The cut part stays in the picture, hidden, and its pointer
    // remains valid.
    screen.add_sprite(part->image_path(), {.at = part->position_in(screen), .scale = Item_Scale, .z = 1})
        .run(together(move_by(2, {0, -1000}), rotate_by(2, 360)), remove_self());
    return true;
}

bool Rescue_Nail_Popup::Cut_Tip(const Rect& blades) {
    return Cut(tips, blades);
}

bool Rescue_Nail_Popup::Cut_Skin(const Rect& blades) {
    return Cut(skins, blades);
}

const Sprite* Rescue_Nail_Popup::File(const Rect& file) {
    for (std::size_t i = 0; i < rough_nails.size(); ++i) {
        Sprite& nail = *rough_nails[i];
        if (!In_Reach(nail, file)) continue;
        Wear_Off(nail, Stroke_Wear);
        // Rises by as much as the rough nail loses: after 5 strokes the filed layer is at 75. A
        // nail that is Done is out of reach, which keeps this from passing 255.
        filed_nails[i]->opacity += Stroke_Wear;
        return &nail;
    }
    return nullptr;
}

const Sprite* Rescue_Nail_Popup::Next_Tip() const {
    return First_Untouched(tips);
}

const Sprite* Rescue_Nail_Popup::Next_Rough_Nail() const {
    return First_Untouched(rough_nails);
}

const Sprite* Rescue_Nail_Popup::Next_Skin() const {
    return First_Untouched(skins);
}

int Rescue_Nail_Popup::Strokes_Needed() const {
    // Multiplied before it is divided: 5 nails give 5 * 255 / 15 = 85 strokes.
    return static_cast<int>(rough_nails.size()) * 255 / Stroke_Wear;
}

// ---- The ear ----

Rescue_Ear_Popup::Rescue_Ear_Popup(Node& owner) : Rescue_Popup(owner, "KRV_Ear_Popup_%d.png") {
    constexpr double Upwards = 0;
    constexpr double Downwards = -165;
    Add_Bug({508.04, 776.72}, Upwards, {655.87, 1142.23}, Downwards);
    // This one sets out from about where the first turns, so the two run in opposite directions.
    Add_Bug({635.87, 1142.23}, Downwards, {488.04, 776.72}, Upwards);
}

void Rescue_Ear_Popup::Add_Bug(Vec2 start, double heading, Vec2 turning_point, double heading_back) {
    Sprite& bug =
        close_up.picture->add_sprite(kitty_asset("KRV_EP_Bug_1.png"), {.at = start, .scale = 0.9, .rotation = heading});
    Frame_Animation_WO_SOUND(bug, 0, 1, 2, kitty_asset("KRV_EP_Bug_"), Endless, 0.15);
    // Drawn once per bug and then repeated by the loop, so each keeps its own pace. The turns take
    // no time, and the last restores the heading for the next round.
    const double there = random_real(5, 7);
    const double back = random_real(5, 7);
    bug.run(forever(move_to(there, turning_point), rotate_to(0, heading_back), move_to(back, start),
                    rotate_to(0, heading)));
    bugs.push_back(&bug);
}

bool Rescue_Ear_Popup::Catch_Bug(const Rect& lens) {
    // A caught bug is hidden, not removed, so being visible is what marks it as still in the ear.
    Sprite* bug = First(bugs, [&](const Sprite& one) { return one.visible && Hit_Area(one, 0.25).meets(lens); });
    if (!bug) return false;
    bug->stop_actions();
    bug->visible = false;
    return true;
}

// ---- The clock ----

Rescue_Clock_Popup::Rescue_Clock_Popup(Node& owner)
    : dimmer(Add_Dimmer(owner)),
      face(owner.add_sprite(kitty_asset("KRV_Clock.png"), {.at = Screen_Centre, .scale = 0})),
      hour_hand(face.add_sprite(kitty_asset("KRV_Clock_Fork_2.png"),
                                {.at = {459.18, 431.01}, .anchor = {0.5, 0}, .rotation = -90})),
      minute_hand(face.add_sprite(kitty_asset("KRV_Clock_Fork_1.png"), {.at = {444.95, 412.52}, .anchor = {0.5, 0}})) {
    // Both hands are children of the face and turn about the lower end of their image, where their
    // anchor lies. The face must therefore be made before them, as the order of the members in the
    // class ensures.
    face.add_sprite(kitty_asset("KRV_Watch_Middle.png"), {.at = {446.38, 429.58}});
}

void Rescue_Clock_Popup::Open(Action hands_start, Action hands_stop) const {
    dimmer.opacity = Dimmed;
    face.run(back_out(scale_to(0.5, Item_Scale - 0.2)));
    // The face takes 0.5 seconds to grow, so the hands wait 0.51. The second call-back comes after
    // the full turn, about 2.51 seconds from opening.
    minute_hand.run(delay(0.51), std::move(hands_start), rotate_by(2, 360), std::move(hands_stop));
    hour_hand.run(delay(0.51), rotate_to(2, -70));
}

void Rescue_Clock_Popup::Close() const {
    face.run(back_in(scale_to(0.5, 0)));
    // The dark stays until the face has shrunk away, then goes at once.
    dimmer.run(delay(0.5), fade_out(0));
}

}  // namespace game
