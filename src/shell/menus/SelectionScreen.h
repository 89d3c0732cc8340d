// The child picks one of four kitties. A locked one is grey until a rewarded video has been watched.
#pragma once

#include "shell/Quorvane.h"
#include "shell/menus/Menu_Screen.h"

namespace game {

class SelectionScreen : public Picture_Menu, public QuorvaneRewardListener {
public:
    static ScenePtr createScene() { return scene_of<SelectionScreen>(); }
    SelectionScreen();
    ~SelectionScreen() override;

    void onUserEarnedReward() override { Unlock_Item = true; }

private:
    struct Portrait {
        std::array<Sprite*, 4> parts;
        Sprite* badge;
    };

    void Add_Kitty(int kitty, Vec2 top);
    void Show_Lock(int kitty);
    void Level_Start_Effect() override { Pop_In(thumbs, Item_Scale); }
    void Level_ThumbClick(Button& thumb) override;
    void Unlock_Item_Schedule();
    void Replace_Scene() override;

    std::vector<Portrait> portraits;
    int awaited_kitty = 0;  // the one that the video was asked for
};

}  // namespace game
