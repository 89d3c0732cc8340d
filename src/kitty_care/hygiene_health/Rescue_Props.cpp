/*
 * Moves the litter and the tool plate on and off the screen and keeps count of what they have
 * received. Rubbish is tagged Done as it is binned, and a hidden twin inside the dustbin takes its
 * place. The plate holds all the thumbs at once and shows one of them on each entry, so it should
 * be out of sight when it changes them.
 */
#include "kitty_care/hygiene_health/Rescue_Props.h"

#include "kitty_care/Dustbin.h"
#include "shell/activity/Activity.h"

namespace game {
namespace {

constexpr std::array<Vec2, 6> Rubbish_Places{
    {{94.72, 545.81}, {568.32, 533.01}, {500.05, 224.96}, {103.25, 376}, {566.61, 383.68}, {173.23, 280.42}}};

// Each offset serves for the way in and, reversed, for the way out, so the prop ends where it
// began and can come again.
constexpr Vec2 Dustbin_Rise{0, 800};
constexpr Vec2 Plate_Slide{800, 0};

}  // namespace

// ---- The litter ----

Rescue_Litter::Rescue_Litter(Node& owner) {
    for (int n = 1; const Vec2 at : Rubbish_Places) {
        items.push_back(&owner.add_sprite(kitty_asset("KRV_Garbage_%d.png", n++), {.at = at, .scale = Item_Scale}));
    }
    dustbin = &owner.add_sprite(kitty_asset("KRV_Dustbin_Back.png"),
                                {.at = {119.47, -683.42 - Max_Gap_HEIGHT}, .scale = Item_Scale, .visible = false});
    // Worked out before anything moves: -683.42 + 800 gives a height of 116.58, less
    // Max_Gap_HEIGHT.
    dustbin_place = dustbin->position + Dustbin_Rise;
    // The twins are added between the dustbin's back and front, in the order of the items, so that
    // Bin can find one by the item's index.
    for (const Sprite* item : items) {
        binned.push_back(&dustbin->add_sprite(item->image_path(), {.at = {176.92, 360.52}, .visible = false}));
    }
    dustbin->add_sprite(kitty_asset("KRV_Dustbin_Front.png"), {.at = dustbin->size.centre()});
    dustbin->add_sprite(kitty_asset("KRV_Dustbin_Shadow.png"), {.at = dustbin->size.centre(), .z = -1});
}

void Rescue_Litter::Bring_Dustbin() const {
    for (Sprite* item : items) item->run(forever(Press(0.25, Item_Scale)));
    dustbin->run(kitty_sound("Tool_Exit.mp3"), Slide_In(1, Dustbin_Rise));
}

void Rescue_Litter::Take_Dustbin_Away() const {
    dustbin->run(back_in(move_by(1, -Dustbin_Rise)));
}

const Sprite* Rescue_Litter::Next_Item() const {
    return First_Untouched(items);
}

Sprite* Rescue_Litter::Item_At(Vec2 point) const {
    return First(items, [point](const Sprite& item) { return item.tag == NoTag && item.box().contains(point); });
}

void Rescue_Litter::Bin(Sprite& item) {
    // Ends the endless pulse that Bring_Dustbin started.
    item.stop_actions();
    item.tag = Done;

    Tumble_Into(*dustbin, *binned[Index_Of(items, &item)], kitty_sound("ToolDone_SFX_1.mp3"));
}

// ---- The side plate ----

Rescue_Side_Plate::Rescue_Side_Plate() : Sprite(kitty_asset("KRV_Side_Plate.png")) {
    for (const double x : {340.27, 230.27}) {
        bugs.push_back(
            &add_sprite(kitty_asset("KRV_EP_Bug_1.png"), {.at = {x, 160.33}, .scale = 0.6, .z = 1, .visible = false}));
    }
}

Sprite& Rescue_Side_Plate::Add_Thumb(const char* image, Vec2 at) {
    return add_sprite(kitty_asset(image), {.at = at, .visible = false});
}

void Rescue_Side_Plate::Enter(const Sprite& thumb, double wait) {
    // Run only after the wait, so the old thumb stays on the plate while it slides out: Exit takes
    // 1 second, and a swap of tools waits 1.1. The thumb is held by reference and must last until
    // then. Bugs are children as well, so a new entry hides them.
    const auto swap_thumbs = [this, &thumb] {
        for (const auto& thing : children()) thing->visible = thing.get() == &thumb;
    };
    run(delay(wait), swap_thumbs, kitty_sound("Tool_Exit.mp3"), Slide_In(1, -Plate_Slide));
}

void Rescue_Side_Plate::Exit() {
    run(back_in(move_by(1, Plate_Slide)));
}

bool Rescue_Side_Plate::Takes_Bug_From(const Rect& lens) {
    // The places fill in order, so once the last bug shows, both are there. With none left to
    // show, the lens is refused.
    Sprite* bug = First(bugs, [](const Sprite& one) { return !one.visible; });
    // The lens must be in the space of the plate's parent, where it has to meet a square of 100
    // about the plate's position.
    if (!bug || !lens.meets(Rect::around(position, {100, 100}))) return false;
    bug->visible = true;
    return true;
}

}  // namespace game
