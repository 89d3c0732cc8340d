// What the checkout and the meal share: the kitty behind the table, and things that are carried above the finger.
#pragma once

#include "kitty_care/daily_life/Shop.h"
#include "shell/activity/Held_Tool.h"

namespace game {

class Shop_Counter : public Shop {
protected:
    explicit Shop_Counter(int first_step);

    void Add_Kitty_Behind_Table(Vec2 at);

    void Click_Common_Action(Sprite& thing, const std::string& image, double held_scale = 1);
    void Touch_Moved() override;
    // A missed drop flies back.
    void Return_To(Sprite& home);

    Skeleton* kitty = nullptr;
    Held_Tool* held_tool = nullptr;

private:
    static void Hide_Slot(Skeleton& kitty);
};

}  // namespace game
