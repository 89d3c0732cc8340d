/*
 * Offers the modes as two thumbnails and pops in just those that Show_Lvl_Thumb lists. The tapped
 * mode is kept in Sub_Level_Number until Replace_Scene turns it into a screen.
 */
#include "shell/menus/Main_LevelScreen.h"

#include "shell/menus/LevelScreen_2.h"
#include "shell/menus/MainScreen.h"
#include "shell/menus/SelectionScreen.h"

namespace game {
namespace {

constexpr double Thumb_Scale = Item_Scale + 0.2;

}  // namespace

Main_LevelScreen::Main_LevelScreen() : Picture_Menu(No_Mode) {
    add_sprite("MLS_BG.png", {.at = Screen_Centre});
    add_sprite("MLS_BGTop.png", {.at = {320, 793}});
    // Level_Start_Effect finds a thumbnail at its mode number less one, so they must be added in
    // the order of those numbers, with no other thumbnail in between.
    Add_Thumb(numbered("MLS_Thumb_%d.png", Kitty_Mode), {346, 1060}, Kitty_Mode);
    Button& mother = Add_Thumb(numbered("MLS_Thumb_%d.png", Mother_Mode), {346, 535}, Mother_Mode);
    new_badge = &mother.add_sprite("LS_NewAnim_1.png", {.at = {418, 141}});
    Add_Back_Button();
    Add_Tap_Particle(1);
}

void Main_LevelScreen::Level_Start_Effect() {
    const auto twinkle = [this] { Frame_Animation_WO_SOUND(*new_badge, 0, 1, 10, "LS_NewAnim_", 1, 0.1); };
    run(forever(delay(1), twinkle, delay(1)));

    std::vector<Button*> shown;
    // The list counts from 1 and also sets the order of appearance. A mode that is not in it keeps
    // scale 0 and stays unseen.
    for (int i = 1; i <= Total_Show_Lvl; ++i) shown.push_back(thumbs[Show_Lvl_Thumb[i] - 1]);
    Pop_In(shown, Thumb_Scale);
}

void Main_LevelScreen::Level_ThumbClick(Button& thumb) {
    Sub_Level_Number = thumb.tag;
    Choose(thumb, Thumb_Scale, 230);
}

void Main_LevelScreen::Replace_Scene() {
    const bool kitty = Sub_Level_Number == Kitty_Mode;
    director().replace(kitty ? SelectionScreen::createScene : LevelScreen_2::createScene, fade(1));
}

// The inherited way back would open this very screen again while SWAP_ICON_SHOW is true.
void Main_LevelScreen::Back_Call() {
    director().replace(MainScreen::createScene, fade(1));
}

}  // namespace game
