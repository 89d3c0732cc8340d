// Kitty level 5 begins with two trips through this screen: the child finds the four products of a list on the rack.
#pragma once

#include "kitty_care/daily_life/Shop.h"

namespace game {

class Shopping_View : public Shop {
public:
    enum Step { Opening = -1, Picking, Ending };

    static ScenePtr createScene() { return scene_of<Shopping_View>(); }
    Shopping_View();

private:
    void Shuffle_Value();
    void Build_List();
    static void Hide_Slot(Skeleton& kitty);
    void Preload_Sound();

    void Enter_Effect();
    void Tool_Indication() override;

    void Touch_Began() override;
    void Rack_Item_Click();
    void Generate_Item(const Sprite& product, const List_Line& line);
    void Tool_Completed_Particle();
    void Finish_Trip();
    void View_Done();

    Shelf shelf{};
    Skeleton* kitty = nullptr;
    double walk_cycle = 0;
    Sprite* trolley = nullptr;
    Sprite* trolley_back = nullptr;  // the shopping is its children, and so lies behind the front
    Sprite* list = nullptr;
    std::array<List_Line, List_Length> lines;
    std::array<int, Product_Count> product_order{1, 2, 3, 4, 5, 6, 7, 8};  // the first four are the list
    int pick_count = 0;
};

}  // namespace game
