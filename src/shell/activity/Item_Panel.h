// The panel on which one category's items are offered, as buttons in a list that scrolls. How the panel comes and goes
// is each screen's own.
#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "shell/Prelude.h"

namespace game {

class Item_Panel : public Sprite {
public:
    struct Layout {
        int items;
        double width_share;  // of the panel, for the list
        Vec2 top_place;      // of item 1, in the list
        float pitch;
        double button_scale = 1;
    };
    // The button's tag is the item's number, from 1. It is never called while a popup is open.
    using Click = Button::Click;

    // A thumbnail's file is `thumbnails` + number + ".png".
    Item_Panel(const std::string& image, const Layout& layout, const std::string& thumbnails, const Click& click);

    Vec2 Place_Of(int item) const;
    // Other items, `lift` above their places. The list shows its end, ready for Scroll_To_Top.
    void Offer(const std::string& thumbnails, float lift = 0);
    // Rolls past every item, so that the child sees that there are more.
    void Scroll_To_Top() { list.scroll_to_top(1); }

    // Until the next one is chosen, or the buttons are put to rest.
    void Pulse(Button& chosen);
    void Rest_Buttons();

    ScrollView& list;

private:
    void Follow_Popups();

    Layout layout;
    std::vector<Button*> buttons;
};

}  // namespace game
