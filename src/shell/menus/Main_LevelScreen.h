// The mode chooser: one big picture for kitty mode, one for mother and baby.
#pragma once

#include "shell/menus/Menu_Screen.h"

namespace game {

class Main_LevelScreen : public Picture_Menu {
public:
    static ScenePtr createScene() { return scene_of<Main_LevelScreen>(); }
    Main_LevelScreen();

private:
    void Level_Start_Effect() override;
    void Level_ThumbClick(Button& thumb) override;
    void Replace_Scene() override;
    void Back_Call() override;

    Sprite* new_badge;
};

}  // namespace game
