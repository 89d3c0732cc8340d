// What the trips, the checkout and the meal share: the room, its rack, the lines of a list, and the reward's sounds.
#pragma once

#include "kitty_care/Kitty.h"
#include "kitty_care/daily_life/Product.h"
#include "shell/activity/Hints.h"

namespace game {

// A product's picture on a list, and the tick that crosses it off.
struct List_Line {
    Sprite* picture = nullptr;
    Sprite* tick = nullptr;

    List_Line() = default;
    List_Line(Node& list, Product product, Vec2 picture_at, Vec2 tick_at);
    void Tick_Off() const;
};

class Shop : public Activity {
protected:
    static constexpr int Product_Count = 8;
    using Shelf = std::array<Sprite*, Product_Count>;

    Shop(bool reports, int first_step);

    // The rack with the products of Shop_Category, each tagged with its number.
    Shelf Add_Rack(double product_scale);
    // These, and the sounds that all three screens use.
    static void Preload(std::initializer_list<const char*> files);

    void Sparkle_And_Laugh();
};

}  // namespace game
