/*
 * Lets the child dress the mother by tapping thumbnails, and ends the level by a rope with a
 * button. A tap goes through Touch_Thumbs to Choose, which saves the item, has the mother updated
 * and marks the category as chosen. Once every category has been chosen in this visit, View_Done
 * drops the rope, and pulling it completes the level. The outfit can still be changed while the
 * rope hangs.
 */
#include "mother_baby/Mom_Dressup_View.h"

#include "engine/storage/settings.h"

namespace game {
namespace {

// One kind of garment: the name pattern of its thumbnails, where its burst goes and where its
// thumbnails lie.
struct Category {
    const char* thumb;
    Vec2 burst;
    std::array<Vec2, Items_A_Garment> places;
};
// Must follow the order of Garments, because Choose uses one index for both tables.
constexpr std::array<Category, Garments.size()> Categories{{
    {"DV_Top_Thumb_%d.png", {485, 435}, {{{226, 819}, {348, 816}, {198, 659}, {293, 663}, {388, 661}}}},
    {"DV_Pant_Thumb_%d.png", {487, 269}, {{{213, 482}, {332, 482}, {201, 381}, {285, 382}, {372, 383}}}},
    {"DV_Shoes_Thumb_%d.png", {466, 64}, {{{41, 945}, {131, 943}, {220, 945}, {309, 944}, {401, 945}}}},
    {"DV_Bag_Thumb_%d.png", {581, 321}, {{{61, 841}, {56, 718}, {63, 604}, {55, 371}, {55, 486}}}},
}};

}  // namespace

Mom_Dressup_View::Mom_Dressup_View() : Activity({.direction = Left_Row, .hint_z = 1, .panel_z = 2}) {
    background = &add_sprite("DV_BG.png", {.at = Screen_Centre});
    rope = &add<Done_Rope>({.at = {555, 1960 + Max_Gap_HEIGHT}, .z = 1});
    // An empty node that only times the praise, so that its 1.5 seconds do not mix with the 0.3
    // between taps kept on the background.
    praise_guard = &add<Node>();
    for (std::size_t category = 0; category < Categories.size(); ++category) {
        // Pictures and saved items count from 1, while the thumbs vectors count from 0.
        for (int item = 1; const Vec2 at : Categories[category].places) {
            const std::string image = numbered(Categories[category].thumb, item++);
            thumbs[category].push_back(&add_sprite(image, {.at = at, .scale = Item_Scale}));
        }
    }

    mother = &add<Dressed_Mother>({.at = {1487, 6}, .scale = Item_Scale - 0.05});
    // She stops at 1487 - 1000 = 487 and starts her idle movements only then.
    mother->run(move_by(2, {-1000, 0}), [this] { mother->Random_Animation(); });
    DV_Hand->TapEffect(thumbs[0][1]->position, 1, 0.5, Endless, 0);
}

// ---- Touches ----

void Mom_Dressup_View::Touch_Began() {
    if (!Touch_Is_For_Panel()) Touch_Thumbs();
    Touch_Done_Button();
}

// The panel swallows nothing, and what is meant for it must not change the saved outfit. The exit popup stays a moment
// after YES has cleared PopupOpen, and the back button, whose popup opens late, lies over a pair of shoes.
bool Mom_Dressup_View::Touch_Is_For_Panel() const {
    const bool on_back_button =
        DV_Setting->Settings_Button().box().contains(touch_point - DV_Setting->Back_Button_Offset());
    return PopupOpen || DV_Setting->Open_Popup() != Setting_Panel::Showing::Nothing || on_back_button;
}

void Mom_Dressup_View::Touch_Thumbs() {
    for (std::size_t category = 0; category < thumbs.size(); ++category) {
        // Runs from the last item to the first, so where two thumbnails overlap the one added
        // later is chosen.
        for (int item = Items_A_Garment; item >= 1; --item) {
            // The order of the two tests matters: a tap beside the thumbnails must not start the
            // pause.
            if (Touched(*thumbs[category][item - 1]) && Throttle(*background, 0.3)) return Choose(category, item);
        }
    }
}

void Mom_Dressup_View::Touch_Done_Button() {
    if (!rope->Hangs() || !Touched(rope->button)) return;
    Vibrate(25);
    DV_Hand->HideHand();
    play_sound("Tap_Button.mp3");
    rope->Pull([this] {
        DV_Setting->Hide_All_Btn();
        DV_Setting->Level_Complete_Call();
    });
}

// ---- Dressing ----

void Mom_Dressup_View::Choose(std::size_t category, int item) {
    DV_Hand->HideHand();
    play_sound("Tap_Button.mp3");
    chosen.set(category);
    // Saved before the mother is updated, as that call is not told which item was picked.
    settings().set_number(Garments[category].key, item);
    Selected_Item_Show(category);
    thumbs[category][item - 1]->run(Press(0.1, Item_Scale));
    View_Done();
}

void Mom_Dressup_View::Selected_Item_Show(std::size_t category) {
    if (Throttle(*praise_guard, 1.5)) Appriciation();
    Particle(*this, Categories[category].burst, 0, Plain_Burst, 1);
    mother->Enter_All_Slot_Maintain();
}

void Mom_Dressup_View::View_Done() {
    // Further picks after the rope has come down change the outfit without dropping it again.
    if (!chosen.all() || rope->tag != Done_Rope::Up) return;
    Particle(*this, Screen_Centre, 1, Falling_Stars, 1);
    rope->Drop();
}

}  // namespace game
