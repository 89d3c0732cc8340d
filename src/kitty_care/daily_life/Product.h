// A product of the shop, and the two shopping lists that fill the bags at the checkout and are eaten at the meal.
#pragma once

#include "kitty_care/daily_life/Daily_Life_State.h"
#include "shell/Prelude.h"

namespace game {

inline constexpr int Trip_Count = 2;
inline constexpr int List_Length = 4;

struct Product {
    int set = 1;     // 1 or 2
    int number = 1;  // 1 to 8

    bool operator==(const Product&) const = default;
    std::string Rack_Image() const { return kitty_asset("SV_Rack_Item_%d_%d.png", set, number); }
    std::string Panel_Image() const { return kitty_asset("SV_Panel_Item_%d_%d.png", set, number); }
    std::string Food_Image() const { return kitty_asset("EV_Food_%d_%d.png", set, number); }
};

// Trips and lines count from 0.
inline int& List_Entry(int trip, int line) {
    return Store_Item_Number.at(1 + trip * List_Length + line);
}

inline Product Bought(int trip, int line) {
    return {trip + 1, List_Entry(trip, line)};
}

}  // namespace game
