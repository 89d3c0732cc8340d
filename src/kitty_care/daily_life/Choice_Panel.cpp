/*
 * Runs the tabs and the row of designs. Choosing a tab puts all tabs back to rest, lifts the
 * chosen one and brings the row up with that category's pictures. `raised` tells whether the row
 * is up, and `category` picks both the pictures and the badge that a choice clears.
 */
#include "kitty_care/daily_life/Choice_Panel.h"

#include <algorithm>

#include "shell/Effects.h"

namespace game {
namespace {

constexpr std::array Design_Thumbs{"KWV_Bed_Thumb_%d.png", "KWV_Blanket_Thumb_%d.png", "KWV_Curtain_Thumb_%d.png"};

}  // namespace

Choice_Panel::Choice_Panel()
    : Sprite(kitty_asset("KWV_Bottom_Panel.png")),
      done_button(
          add_sprite(kitty_asset("RDV_Done.png"), {.at = {934.84, 213.71}, .scale = 1.3, .z = 1, .visible = false})) {
    for (int i = 0; i < std::ssize(category_thumbs); ++i) {
        // No picture or place yet: Rest_Category_Thumbs, called after the loop, sets both.
        category_thumbs[i] = &add<Sprite>({.z = -1});
        badges[i] = &category_thumbs[i]->add_sprite(kitty_asset("KWV_Thumb_Exclamatory.png"), {.at = {175.54, 177.55}});
    }
    Rest_Category_Thumbs();
    for (int i = 0; i < Bedroom_Designs; ++i) {
        choice_thumbs[i] = &add_sprite(kitty_asset("KWV_Bed_Thumb_%d.png", i + 1), {.at = {111.38 + 187 * i, 105.62}});
    }
}

void Choice_Panel::Choose(Category wanted) {
    category = wanted;
    Rest_Category_Thumbs();
    // Categories count from 1, so `wanted` must not be None. The tabs have just been put to rest,
    // so the lift of 20 never adds up over repeated choices.
    Sprite& thumb = *category_thumbs[category - 1];
    thumb.run(move_by(0.2, {0, 20}));
    thumb.set_image(kitty_asset("KWV_Main_Thumb_%d_1.png", category));
    Panel_Entry_Exit();
}

// Moves the panel down by 120 without looking at `raised`, so it is meant for a row that is up.
void Choice_Panel::Close_Row() {
    category = None;
    Rest_Category_Thumbs();
    Lower_Row();
}

void Choice_Panel::Note_Choice(Sprite& thumb) {
    badges[category - 1]->visible = false;
    // Testing the button first keeps a later choice from starting a second pulse on it.
    if (!done_button.visible && std::ranges::none_of(badges, &Node::visible)) {
        done_button.visible = true;
        Scale_In_out(done_button, 0, Endless);
    }
    thumb.run(Press(0.1, 1));
}

void Choice_Panel::Rest_Category_Thumbs() {
    for (int i = 0; i < std::ssize(category_thumbs); ++i) {
        category_thumbs[i]->stop_actions();
        category_thumbs[i]->position = {199 + 270 * i, 252.11};
        category_thumbs[i]->set_image(kitty_asset("KWV_Main_Thumb_%d.png", i + 1));
    }
}

// A row that is up goes down first, so that its pictures change out of sight.
void Choice_Panel::Panel_Entry_Exit() {
    // Lower_Row clears `raised` before its closing action calls this again, so the second pass
    // goes on to raise the row.
    if (raised) return Lower_Row([this] { Panel_Entry_Exit(); });

    raised = true;
    play_kitty_sound("PanelIn.mp3");
    for (int i = 0; i < Bedroom_Designs; ++i) {
        choice_thumbs[i]->set_image(kitty_asset(Design_Thumbs[category - 1], i + 1));
    }
    run(move_by(0.2, {0, 120}));
}

void Choice_Panel::Lower_Row(Action then) {
    raised = false;
    play_kitty_sound("PanelOut.mp3");
    run(move_by(0.2, {0, -120}), std::move(then));
}

}  // namespace game
