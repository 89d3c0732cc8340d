// The panel from which the bedroom is furnished: a tab for each category, over a row of five designs that rises when
// a tab is chosen.
#pragma once

#include "kitty_care/daily_life/Daily_Life_State.h"
#include "shell/Prelude.h"

namespace game {

class Choice_Panel : public Sprite {
public:
    enum Category { None, Bed, Blanket, Curtain };

    Choice_Panel();

    // None while the row is lowered.
    Category Chosen() const { return category; }
    void Choose(Category wanted);
    void Close_Row();
    // A design of the chosen category has been tapped. The done button appears once each category has had one.
    void Note_Choice(Sprite& thumb);

    std::array<Sprite*, 3> category_thumbs{};
    std::array<Sprite*, Bedroom_Designs> choice_thumbs{};
    Sprite& done_button;

private:
    void Rest_Category_Thumbs();
    void Panel_Entry_Exit();
    void Lower_Row(Action then = delay(0));

    Category category = None;
    bool raised = false;
    std::array<Sprite*, 3> badges{};
};

}  // namespace game
