/*
 * Supplies Picture_Menu with six level thumbnails and a redirect icon to SelectionScreen; the base
 * class pops them in and, after a tap, calls back into Replace_Scene.
 */
#include "shell/menus/LevelScreen_2.h"

#include "shell/Levels.h"
#include "shell/menus/SelectionScreen.h"

namespace game {
namespace {

// Top centres, not middles, since Add_Thumb anchors a thumbnail at its top edge.
constexpr std::array<Vec2, 6> Thumb_Tops{
    {{168.11, 1004}, {469.33, 1004}, {168.11, 673}, {469.33, 673}, {168.11, 342}, {469.33, 342}}};
constexpr double Thumb_Scale = Item_Scale + 0.2;

}  // namespace

LevelScreen_2::LevelScreen_2() : Picture_Menu(Mother_Mode) {
    add_sprite("Level_BG_New.jpg", {.at = Screen_Centre});
    Add_Redirect_Icon("Level_Redirect_1.png", {.at = {581, 1068}, .scale = Thumb_Scale}, SelectionScreen::createScene);
    for (int level = 1; const Vec2 top : Thumb_Tops) {
        Add_Thumb(numbered("LS_Level_Thumb_%d.png", level), top, level);
        ++level;
    }
    Add_Back_Button();
    Add_Tap_Particle(Item_Scale);
}

void LevelScreen_2::Level_Start_Effect() {
    Pop_In(thumbs, Thumb_Scale);
}

void LevelScreen_2::Level_ThumbClick(Button& thumb) {
    Selected_Level = thumb.tag;
    // Replace_Scene reads Selected_Level later, so it is stored before this call. For level 1 the
    // sparkle lands at 1004 - 130 = 874.
    Choose(thumb, Thumb_Scale, 130);
}

void LevelScreen_2::Replace_Scene() {
    Open_Level(Selected_Level);
}

}  // namespace game
