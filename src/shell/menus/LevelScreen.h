// The map of kitty mode: nine levels, drawn for the chosen kitty, in a list that scrolls.
#pragma once

#include "engine/widgets/scroll_view.h"
#include "shell/menus/Menu_Screen.h"

namespace game {

class LevelScreen : public Menu_Screen {
public:
    static ScenePtr createScene() { return scene_of<LevelScreen>(); }
    LevelScreen();

private:
    void Level_Start_Effect() override { map->scroll_to_top(1); }
    void Level_ThumbClick(Button& thumb);
    void Replace_Scene();
    void Back_Button_Click(Button& button);
    void Back_Call() override;

    ScrollView* map;
    bool chosen = false;  // the first tap wins
};

}  // namespace game
