// Mother-and-baby level 4: the child picks the mother's outfit from her wardrobe. Every pick is saved.
#pragma once

#include <bitset>

#include "mother_baby/Dressed_Mother.h"
#include "shell/activity/Activity.h"
#include "shell/activity/Done_Rope.h"

namespace game {

class Mom_Dressup_View : public Activity {
public:
    static ScenePtr createScene() { return scene_of<Mom_Dressup_View>(); }
    Mom_Dressup_View();

private:
    void Touch_Began() override;
    bool Touch_Is_For_Panel() const;
    void Touch_Thumbs();
    void Touch_Done_Button();

    void Choose(std::size_t category, int item);
    void Selected_Item_Show(std::size_t category);
    void View_Done();

    Hand_Indication* DV_Hand = hint_layer;
    Setting_Panel* DV_Setting = panel;
    Done_Rope* rope = nullptr;
    Node* praise_guard = nullptr;
    Dressed_Mother* mother = nullptr;
    std::array<std::vector<Sprite*>, Garments.size()> thumbs;  // by category, in the order of Garments
    std::bitset<Garments.size()> chosen;                       // in this visit
};

}  // namespace game
