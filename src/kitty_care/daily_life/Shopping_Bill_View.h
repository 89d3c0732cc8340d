// The checkout of kitty level 5: for each trip's bag, the child sticks the bill on it and packs it into the basket.
#pragma once

#include "kitty_care/daily_life/Shop_Counter.h"

namespace game {

class Shopping_Bill_View : public Shop_Counter {
public:
    // Each bag goes through both.
    enum Step { Paying = 1, Packing };

    static ScenePtr createScene() { return scene_of<Shopping_Bill_View>(); }
    Shopping_Bill_View();

private:
    // One bag is three pictures, of which one shows at a time.
    struct Bag {
        Sprite* on_counter = nullptr;
        Sprite* sticker_spot = nullptr;
        Node* in_hand = nullptr;  // all but its back, which is the held tool's own picture
        Sprite* in_basket = nullptr;
    };

    void Build_Billing_Machine();
    void Build_Basket();
    void Build_Counter_Bags();
    void Preload_Sound();

    void Enter_Effect();
    void Tool_Entry_Exit();
    void Bag_Hand_Move();
    void Tool_Indication() override;

    void Touch_Began() override;
    void Touch_Ended() override;
    void Tool_End();
    void Tool_Completed_Particle();

    void Bill_Click_Method();
    void Bill_End();
    void Bag_Click_Method();
    void Bag_End();
    void View_Done();

    const Bag& Current_Bag() const { return bags.at(packed_bags); }

    Sprite* machine_bill = nullptr;  // the price, on the machine's screen
    Sprite* basket = nullptr;
    Sprite* hand = nullptr;
    Sprite* bill = nullptr;
    std::array<Bag, Trip_Count> bags;
    std::array<Particles*, 2> tap_particles{};
    int packed_bags = 0;
};

}  // namespace game
