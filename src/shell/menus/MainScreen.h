// The title screen: a kitty pops out of a box. It reads the remote configuration, which decides what Play opens.
#pragma once

#include "shell/Screen.h"

namespace game {

class MainScreen : public Screen {
public:
    static ScenePtr createScene() { return scene_of<MainScreen>(); }
    MainScreen();

private:
    void Build_Room();
    void Build_Buttons();
    void Enter_Effect();

    void Touch_Began() override;
    void Draw_Curtain();
    void Play_Click();
    void Open_Mode();
    void Press_Small_Button(Sprite& button, const Action& then);
    static void Tap_Sound();

    Setting_Panel* MS_STN = nullptr;
    Sprite *curtain = nullptr, *title = nullptr;
    Sprite *kitty = nullptr, *left_hand = nullptr, *right_hand = nullptr;
    Sprite *play = nullptr, *more = nullptr, *privacy = nullptr;
    Particles* play_particle = nullptr;
};

}  // namespace game
