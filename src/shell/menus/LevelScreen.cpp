/*
 * Lays the level thumbnails out in a scroll view and opens the one that is tapped. A thumbnail
 * carries its level number as its tag, which goes into Selected_Level and from there to Open_Level
 * once the press has played. The back button leads to SelectionScreen instead, and both kinds of
 * tap share `chosen`.
 */
#include "shell/menus/LevelScreen.h"

#include "shell/Levels.h"
#include "shell/menus/SelectionScreen.h"

namespace game {
namespace {

constexpr std::array<Vec2, 9> Thumb_Positions{
    {{160, 1610}, {480, 1610}, {160, 1260}, {480, 1260}, {160, 910}, {480, 910}, {160, 560}, {480, 560}, {320, 210}}};
constexpr double Thumb_Scale = 0.8;

}  // namespace

LevelScreen::LevelScreen() : Menu_Screen(Kitty_Mode) {
    audio().play_music("Bg_Music_Main_Music.mp3");
    Shop_View_Enter_CNT = 0;

    add_sprite(kitty_asset("LS_BG.png"), {.at = Screen_Centre});
    add<Button>({.at = Back_Button_Position(), .scale = Item_Scale, .z = 3}, "BT_Previous.png",
                [this](Button& button) { Back_Button_Click(button); });

    map = &add<ScrollView>({}, ScrollView::Options{.view = Design_Size, .clips = false, .shows_bar = true});
    for (int level = 1; const Vec2 at : Thumb_Positions) {
        const auto& thumb = map->content().add<Button>({.at = at, .scale = Thumb_Scale, .z = 3, .tag = level},
                                                       kitty_asset("LS_Thumb_%d_%d.png", Selected_Character, level),
                                                       [this](Button& tapped) { Level_ThumbClick(tapped); });
        // Only the first thumbnail sets the content's height, as 4.65 times its own. The same test
        // moves `level` on to the next tag.
        if (level++ == 1) map->set_content_size({Design_Size.width, 4.65 * thumb.size.height});
    }
    // Starts at the far end, so that Level_Start_Effect has the whole map to glide over on its way
    // to the top.
    map->scroll_to_bottom(0);
}

void LevelScreen::Level_ThumbClick(Button& thumb) {
    // exchange returns the old value: the first tap gets false and goes on, a later one gets true
    // and ends here.
    if (std::exchange(chosen, true)) return;
    Selected_Level = thumb.tag;
    play_sound("toolsselcet.mp3");
    thumb.run(Press(0.1, Thumb_Scale), [this] { Replace_Scene(); });
}

void LevelScreen::Replace_Scene() {
    Open_Level(Selected_Level);
}

void LevelScreen::Back_Button_Click(Button& button) {
    if (std::exchange(chosen, true)) return;
    Selected_Level = On_A_Menu;
    play_sound("toolsselcet.mp3");
    button.run(Press(0.1, Item_Scale));
    after(0.5, &LevelScreen::Back_Call);
}

void LevelScreen::Back_Call() {
    director().replace(SelectionScreen::createScene, fade(1));
}

}  // namespace game
