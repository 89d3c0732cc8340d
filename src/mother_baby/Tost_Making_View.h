// The mother's toast: two slices go into the toaster and back onto the plate, and are spread with cheese.
#pragma once

#include "mother_baby/Cooking_View.h"
#include "shell/activity/Held_Tool.h"

namespace game {

class Tost_Making_View : public Cooking_View {
public:
    enum Step { Opening = -1, Into_Toaster, Toasting, Onto_Plate, Clearing, Spreading, Ending };

    static ScenePtr createScene() { return scene_of<Tost_Making_View>(); }
    Tost_Making_View();

private:
    using Pair = std::array<Sprite*, 2>;

    void Build_Toaster();
    void Build_Plate();

    void Tool_Entry_Exit();
    void Tool_Indication() override;
    void Tap_Indication() override;

    void Touch_Began() override;
    void Touch_Moved() override;
    void Touch_Ended() override;
    void Click_Common_Action(Sprite& thing, const std::string& picture);
    void Tool_End();
    Rect Working_Part() const;
    bool Tool_Meets(const Rect& target) const;
    Vec2 Next_Spread_Point() const;

    void Set_Down(Sprite& shown, int count);
    void Start_Toasting();
    void Light_Only(int lit);
    void Spread_Cheese();
    void View_Done() { Serve(*TMV_STN, 1); }

    Hand_Indication* TMV_Hand = hint_layer;
    Setting_Panel* TMV_STN = panel;
    Sprite *toaster = nullptr, *lever = nullptr, *plate = nullptr, *cheese_box = nullptr, *cheese_spoon = nullptr;
    Pair toasts{}, slices{}, butter{};
    std::array<Sprite*, 3> lights{};
    Held_Tool* held_tool = nullptr;
    Sprite* picked = nullptr;  // what the held tool stands for
    int slice_count = 0;       // in the toaster
    int toast_count = 0;       // on the plate
};

}  // namespace game
