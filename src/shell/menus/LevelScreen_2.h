// The map of mother-and-baby mode: six levels on one page.
#pragma once

#include "shell/menus/Menu_Screen.h"

namespace game {

class LevelScreen_2 : public Picture_Menu {
public:
    static ScenePtr createScene() { return scene_of<LevelScreen_2>(); }
    LevelScreen_2();

private:
    void Level_Start_Effect() override;
    void Level_ThumbClick(Button& thumb) override;
    void Replace_Scene() override;
};

}  // namespace game
