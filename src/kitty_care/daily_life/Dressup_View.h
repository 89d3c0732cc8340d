// Kitty level 4: the child dresses the kitty from five categories of ten items. Nothing is saved.
#pragma once

#include "kitty_care/Kitty.h"
#include "shell/activity/Activity.h"
#include "shell/activity/Done_Rope.h"
#include "shell/activity/Item_Panel.h"

namespace game {

class Dressup_View : public Activity {
public:
    // No_Category holds zero, so the five real categories run from 1 to 5 and Shelf_Of can
    // subtract one. A sixth category would also need a sixth entry in shelves.
    enum Category { No_Category, Clothes, Neck_Belt, Hat, Goggles, Shoes };

    static ScenePtr createScene() { return scene_of<Dressup_View>(); }
    Dressup_View();

private:
    enum Slide { Open = -1, Close = 1 };
    struct Shelf {
        Sprite* button = nullptr;
        Sprite* badge = nullptr;  // shown until one of its items has been put on
        Particles* particles = nullptr;
    };

    void Hide_All_Slot();
    void Build_Panels();
    void Preload_Sound();
    void Enter_Effect();
    void Main_Panel_Next_Prev();

    void Touch_Began() override;
    void Choose_Category(Category chosen);
    void Side_Panel_Entry_Exit(Slide mode);
    void Preload_Items();

    void Panel_Button_Click(Button& sender);
    void Apply_Item(const Button& sender);
    void Show_Slot(Category kind, int item);
    void Cloth_Hide();
    void Cloth_Show(int item);
    void Tool_Done_Particle(Category kind);

    void Check_View_Done();
    void Pull_Rope();
    void View_Done();

    // Clothes (1) gives shelf 0 and Shoes (5) gives shelf 4. No_Category must not come here: 0 - 1
    // turns into a huge unsigned index, and at() throws std::out_of_range.
    Shelf& Shelf_Of(Category kind) { return shelves.at(kind - 1); }

    // This and LDV_STN take their values once, before the constructor's body runs. A later change
    // of hint_layer or panel would not show here.
    Hand_Indication* LDV_Hand = hint_layer;
    Setting_Panel* LDV_STN = panel;
    Node* apply_guard = nullptr;
    Skeleton* kitty = nullptr;
    Sprite* shade = nullptr;  // also throttles the praise
    Particles* star_particle = nullptr;
    Sprite* category_panel = nullptr;
    Item_Panel* item_panel = nullptr;
    Done_Rope* rope = nullptr;
    std::array<Shelf, 5> shelves;
    Category category = No_Category;
    int items_applied = 0;
};

}  // namespace game
