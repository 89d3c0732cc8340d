// The mother's sandwich: a small plate brings ten ingredients in turn, and each is piled onto the big plate.
#pragma once

#include "mother_baby/Cooking_View.h"
#include "shell/activity/Held_Tool.h"

namespace game {

class Sandwich_View : public Cooking_View {
public:
    // The ingredient on offer. Those that are not named are simply laid on.
    enum Step { Bottom_Slice, Ketchup = 7, Cheese_Spread, Top_Slice };

    static ScenePtr createScene() { return scene_of<Sandwich_View>(); }
    Sandwich_View();

private:
    void Enter_Effect();
    void Item_Entry_Exit();
    void Refill();
    Action Plate_In();
    void Tool_Indication() override;
    void Tap_Indication() override;

    void Touch_Began() override;
    void Touch_Moved() override;
    void Touch_Ended() override;
    void Let_Go();

    void Lay_On();
    void Shake_On();
    void Spread_Cheese();
    void Put_Back();
    void View_Done() { Serve(*SV_Stn, 1); }

    Hand_Indication* SV_Hand = hint_layer;
    Setting_Panel* SV_Stn = panel;
    Sprite *big_plate = nullptr, *small_plate = nullptr, *plate_item = nullptr, *cheese_box = nullptr;
    std::vector<Sprite*> pieces;  // by step
    Held_Tool* held_tool = nullptr;
};

}  // namespace game
