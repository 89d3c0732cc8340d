// Mother-and-baby level 3: the yard is tidied, a home is built in it part by part, and the baby has its first meal
// there.
#pragma once

#include "mother_baby/Baby_Bowl.h"
#include "shell/activity/Held_Tool.h"
#include "shell/activity/Progress_Panel.h"

namespace game {

// The methods share their state through the members at the bottom. The sprite pointers start null
// and the vectors empty, so the Build_ methods have to fill them before anything reads them.
class Home_Making : public Activity {
public:
    // The numbers run on from Opening at -1, so Trash is 0, Building 5 and Ending 9. A step
    // inserted in the middle shifts all those after it.
    enum Step { Opening = -1, Trash, Rake, Fill_Pan, Empty_Pan, Mop, Building, Watering, Meal, Drink, Ending };
    static constexpr int Trash_Count = 8;
    static constexpr int Leaf_Count = 12;
    static constexpr int Part_Count = 22;

    static ScenePtr createScene() { return scene_of<Home_Making>(); }
    Home_Making();

private:
    void Build_Yard();
    void Build_Yard_Tools();
    void Build_Home();
    void Build_Care_Things();
    void Enter_All_Slot_Maintain();

    void Enter_Effects();
    void Cloud1_Run();
    void Cloud2_Run();
    void Cloud3_Run();

    void Tool_Entry_Exit();
    void Bring_In(Sprite& tool, Vec2 way);
    void Commom_Tool_Done(Sprite& old, Sprite& next);
    void Progress_Entry_Exit();
    void Step_Done(double next_after);

    // Being private does not keep the overrides from Activity, which reaches them through its own
    // virtual functions.
    void Tool_Indication() override;
    void Tap_Indication() override;
    void Point_Down(const Node* thing, Vec2 offset);
    void Point_Left(const Node& thing, Vec2 offset);
    Vec2 Work_From_Finger(const Rect& from_corner) const;

    void Touch_Began() override;
    void Touch_Moved() override;
    void Touch_Ended() override;
    bool Pick(Sprite& thing, const std::string& picture, Vec2 anchor);
    void Click_Common_Action(Sprite& thing, const std::string& picture, Vec2 anchor);
    void Tool_End();
    Rect Working_End(const Rect& from_corner) const;

    void Pick_Trash();
    void Dustbin_Action();
    void LeafTool_Action();
    void Leaf_Collected();
    void Leaf_Put();
    void Leaf_Put_Dustbin();
    void Tool_Action();
    void Mob_Action();

    void Home_Set_Action();
    void Offer_Part(bool from_left, double wait);
    // Parts are numbered from 1 and the vector from 0, so part 1 reads thumbs[0]. An offered_part
    // of 0, or one past the last thumb, makes at() throw std::out_of_range.
    Sprite& Offered_Thumb() const { return *thumbs.at(offered_part - 1); }
    // It uses the same index as Offered_Thumb, so thumbs and parts must be filled in the same
    // order.
    Sprite& Offered_Place() const { return *parts.at(offered_part - 1); }

    void Flower_Jug_Action();
    void FoodTool_Action();
    void FoodWater_Action();
    bool Start_Pouring(Sprite& tool, Vec2 from);
    void HandMoveCall();
    void Tap_Bowl();
    void FoodMove();
    void Food_Eating();

    // The pointer is copied once, before the constructor's body runs, and does not follow a later
    // change of hint_layer.
    Hand_Indication* HM_Hand = hint_layer;
    Setting_Panel* HM_STN = panel;
    Held_Tool* held_tool = nullptr;
    Sprite* picked = nullptr;  // what the held tool stands for
    Progress_Panel* progress = nullptr;
    Particles *dust = nullptr, *sprinkle = nullptr;

    std::array<Sprite*, 3> clouds{};
    std::vector<Sprite*> stains, yard_trash, bin_trash, leaves;
    Sprite *bin = nullptr, *rake = nullptr, *pan = nullptr, *mop = nullptr;
    int picked_trash = 0;  // from 1
    int trash_count = 0;   // in the bin

    Sprite *left_hand = nullptr, *right_hand = nullptr;
    std::vector<Sprite*> thumbs, parts;
    int offered_part = 1;  // all before it are in place

    Skeleton* baby = nullptr;
    Sprite* thirst = nullptr;  // the flowers again, never seen: its opacity counts the watering down
    Sprite *jug = nullptr, *scoop = nullptr, *bottle = nullptr;
    // Empty until a bowl is put in; reading through it before then is undefined behaviour.
    std::optional<Baby_Bowl> bowl;
};

}  // namespace game
