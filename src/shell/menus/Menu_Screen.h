// What the four menus behind Play share, and the picture menu that three of them are.
#pragma once

#include "engine/widgets/button.h"
#include "shell/Screen.h"

namespace game {

// Quietens the last screen, hides its advertisements, runs the advertising timer and answers the back key.
class Menu_Screen : public Screen {
protected:
    explicit Menu_Screen(Mode mode);

    // 1 s after construction.
    virtual void Level_Start_Effect() = 0;
    virtual void Back_Call() = 0;
    virtual void Key_Released(int code);

    static Vec2 Back_Button_Position() { return {50 - Max_Gap_WIDTH, 1070}; }
};

// Thumbnails that hang from their tops, pop in one by one and rock until one is chosen.
class Picture_Menu : public Menu_Screen {
protected:
    using Menu_Screen::Menu_Screen;

    Button& Add_Thumb(const std::string& image, Vec2 top, int number);
    void Add_Back_Button();
    void Add_Tap_Particle(double particle_scale);
    // The way across to the other mode, when both are visible.
    void Add_Redirect_Icon(const std::string& image, const Props& props, SceneFactory other_mode);

    void Pop_In(const std::vector<Button*>& in_order, double full_scale);
    // Sparkles `sparkle_drop` below the thumbnail's top, then Replace_Scene.
    void Choose(Button& thumb, double full_scale, double sparkle_drop);

    virtual void Level_ThumbClick(Button& thumb) = 0;
    virtual void Replace_Scene() = 0;
    // To the mode chooser if there is one, otherwise to the main screen.
    void Back_Call() override;

    std::vector<Button*> thumbs;

private:
    void Touch_Began() override;
    void Key_Released(int code) override;
    void Back_Button_Click(Button& button);
    void Stop_Input();

    Menu* back_menu = nullptr;
    Particles* tap_particle = nullptr;
    Sprite* redirect_icon = nullptr;
    float redirect_scale = 1;
    SceneFactory redirect_to;
};

}  // namespace game
