/*
 * The buttons are made once, and Offer reuses them for another set by changing their pictures and
 * places. A button's tag ties it to its thumbnail and to its place in the list.
 */
#include "shell/activity/Item_Panel.h"

#include "shell/Effects.h"
#include "shell/Game_State.h"

namespace game {

// The list is sized from its_layout because the member layout is declared after list and is not
// yet initialised there.
Item_Panel::Item_Panel(const std::string& image, const Layout& its_layout, const std::string& thumbnails,
                       const Click& click)
    : Sprite(image),
      list(add<ScrollView>({.at = {20, 65}},
                           ScrollView::Options{.view = {size.width * its_layout.width_share, size.height * 0.85}})),
      layout(its_layout) {
    list.set_content_size({115, layout.pitch * static_cast<float>(layout.items)});
    const auto unless_popup = [click](Button& button) {
        if (!PopupOpen) click(button);
    };
    for (int item = 1; item <= layout.items; ++item) {
        buttons.push_back(&list.content().add<Button>({.scale = layout.button_scale, .z = 1, .tag = item},
                                                      std::string(), unless_popup));
        buttons.back()->press_zoom = 0;
    }
    Offer(thumbnails);
    every_frame(&Item_Panel::Follow_Popups);
}

Vec2 Item_Panel::Place_Of(int item) const {
    // With top_place at y 500 and a pitch of 120, item 3 stands at 500 - 240 = 260.
    return layout.top_place - Vec2{0, layout.pitch * static_cast<float>(item - 1)};
}

void Item_Panel::Offer(const std::string& thumbnails, float lift) {
    Rest_Buttons();
    list.scroll_to_bottom(0);
    for (Button* button : buttons) {
        button->set_image(thumbnails + numbered("%d.png", button->tag));
        button->position = Place_Of(button->tag) + Vec2{0, lift};
    }
}

void Item_Panel::Pulse(Button& chosen) {
    // Stops the previous pulse, and also this button's own if it is chosen again, so that pulses
    // never stack.
    Rest_Buttons();
    chosen.run(forever(Press(0.15, layout.button_scale)));
}

void Item_Panel::Rest_Buttons() {
    for (Button* button : buttons) {
        button->stop_actions();
        button->scale = layout.button_scale;
    }
}

void Item_Panel::Follow_Popups() {
    // Written again on every frame, so a value that a screen gives list.enabled does not last.
    list.enabled = !PopupOpen;
}

}  // namespace game
