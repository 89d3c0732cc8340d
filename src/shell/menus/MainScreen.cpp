/*
 * Builds the title screen at rest, with the kitty down in its box and the buttons at scale 0, and
 * brings it to life a second later in Enter_Effect. The buttons are plain sprites, so Touch_Began
 * tests them by hand and uses tags or running actions to turn away repeated taps. Play ends in
 * Open_Mode, which picks the next screen from Total_Show_Lvl, Show_Lvl_Thumb and SWAP_ICON_SHOW.
 * The picture menus read SWAP_ICON_SHOW too.
 */
#include "shell/menus/MainScreen.h"

#include "shell/Build_Settings.h"
#include "shell/FIR_CONFIG.h"
#include "shell/Outside.h"
#include "shell/Setting_Panel.h"
#include "shell/menus/Game_Title.h"
#include "shell/menus/LevelScreen_2.h"
#include "shell/menus/Main_LevelScreen.h"
#include "shell/menus/SelectionScreen.h"

namespace game {
namespace {

constexpr int Pressed = 1;
constexpr double Small_Button = 0.7;

// Expects a sprite at scale 0, and leaves it at `to_scale` after `wait` plus half a second.
Action Pop_In(double wait, double to_scale) {
    return sequence(delay(wait), kitty_sound("Button_Scale.mp3"), back_out(scale_to(0.5, to_scale)));
}

}  // namespace

MainScreen::MainScreen() {
    IS_Print = false;
    Selected_Level = On_Main_Screen;
    add<FIR_CONFIG>().Firebase_Init();
    Direction = Left_Row;
    BridgeClass::Hide_Banner_Box_Ad();
    // With two modes on show, Play opens the chooser, the picture menus show their redirect icon
    // and their back button returns to the chooser.
    SWAP_ICON_SHOW = Total_Show_Lvl == 2;
    // Comes before Build_Buttons, which places two buttons by the panel's own.
    MS_STN = &Add_Setting_Panel(6);

    Build_Room();
    title = &add<Game_Title>({.at = {189.44, 1500}, .scale = Item_Scale}, kitty_asset(""));
    Build_Buttons();
    after(1, &MainScreen::Enter_Effect);
}

void MainScreen::Build_Room() {
    add_sprite(kitty_asset("MS_BG.png"), {.at = Screen_Centre});
    add_sprite(kitty_asset("MS_Window.png"), {.at = {528.21, 863.25}, .scale = Item_Scale});
    curtain = &add_sprite(kitty_asset("MS_Curtain_1.png"), {.at = {535.04, 875.2}, .scale = Item_Scale});
    curtain->name = "OPEN";
    add_sprite(kitty_asset("MS_Mat.png"), {.at = {320, 210.45}, .scale = Item_Scale});

    // The order of adding puts the kitty between the back and the front of the box, and the hands
    // over the front edge.
    Sprite& carton = add_sprite(kitty_asset("MS_Box_Back.png"), {.at = {301.23, 318.82}, .scale = Item_Scale});
    kitty = &carton.add_sprite(kitty_asset("MS_Char_Body.png"), {.at = {463.44, 282.97}});
    // Anchored at its bottom centre, so the face rocks about its lower edge.
    Sprite& face = kitty->add_sprite(kitty_asset("MS_Char_Face.png"), {.at = {195.08, 281.97}, .anchor = {0.5, 0}});
    Sprite& blink = face.add_sprite(kitty_asset("MS_Char_Blink.png"), {.at = {207.08, 167.82}, .visible = false});
    carton.add_sprite(kitty_asset("MS_Box_Front.png"), {.at = carton.size.centre()});
    left_hand = &carton.add_sprite(kitty_asset("MS_Char_L_Hand.png"), {.at = {356.77, 524.22}, .visible = false});
    right_hand = &carton.add_sprite(kitty_asset("MS_Char_R_hand.png"), {.at = {581.48, 527.06}, .visible = false});

    face.run(forever(Rock(0.25, 3), rotate_to(0.25, 0), delay(1)));
    blink.run(Blinking(1.5, 0.2));
}

void MainScreen::Build_Buttons() {
    // The privacy button takes this spot, and the button for more games sits 100 below it.
    const Vec2 corner = MS_STN->Settings_Button().position + MS_STN->Back_Button_Offset();
    play = &add_sprite(kitty_asset("MS_Play.png"), {.at = {320, 200}, .scale = 0, .z = 1});
    more = &add_sprite("BT_MORE.png", {.at = corner - Vec2{0, 100}, .scale = 0});
    play_particle = &add<Particles>({.at = play->position, .z = 1}, kitty_asset("PlayParticle.plist"));
    privacy = &add_sprite(kitty_asset("BT_privacy_policy.png"), {.at = corner, .scale = 0, .z = 1});
}

void MainScreen::Enter_Effect() {
    BridgeClass::Show_Overlay_Ad();

    // The kitty needs 0.5 s to rise, so the hands appear on the edge at 0.6 and 0.7 s, when it is
    // already up.
    kitty->run(sound("PanelIn.mp3"), move_by(0.5, {0, 200}));
    left_hand->run(delay(0.6), show());
    right_hand->run(delay(0.7), show());
    title->run(back_out(move_to(1, {189.44, 850 + Max_Gap_HEIGHT})),
               forever(delay(1), repeat(3, Rock(1, -6), rotate_to(0.5, 0))));

    // The buttons pop in 0.24 s apart: privacy at 1.24 s, more at 1.48 s, play at 1.72 s. Play
    // then pulses between 1 and 1.1 until it is tapped.
    play->run(Pop_In(1.72, 1), forever(scale_to(1, 1.1), scale_to(1, 1)));
    privacy->run(Pop_In(1.24, Small_Button));
    more->run(Pop_In(1.48, Small_Button));
}

void MainScreen::Touch_Began() {
    if (PopupOpen) return;
    // Stands outside the chain below, so a touch on the curtain does not keep a button from being
    // tested as well.
    if (Touched(*curtain)) Draw_Curtain();

    if (Touched(*play) && play->tag == NoTag) {
        Play_Click();
    } else if (Touched(*more) && more->tag == NoTag) {
        more->tag = Pressed;
        Press_Small_Button(*more, [this] {
            BridgeClass::MoreGame();
            more->tag = NoTag;
        });
    } else if (Touched(*privacy) && !privacy->busy()) {
        Press_Small_Button(*privacy, [] { Outside().browser.open_url(Privacy_Policy_Address); });
    }
}

void MainScreen::Draw_Curtain() {
    play_kitty_sound("KWV_Curtain_Open_SFX.mp3");
    // The name tells the state before this touch, and so which picture comes next.
    const bool closing = curtain->name == "OPEN";
    curtain->name = closing ? "CLOSE" : "OPEN";
    curtain->set_image(kitty_asset(closing ? "MS_Curtain_2.png" : "MS_Curtain_1.png"));
}

void MainScreen::Play_Click() {
    // Comes before the button's own sound, which it would otherwise cut off.
    audio().stop_effects();
    play->tag = Pressed;
    play_kitty_sound("Play_Btn_SFX.mp3");
    play_particle->restart();
    input().set_enabled(false);
    MS_STN->Icon_Hide();

    // Ends the endless pulse, which may have stopped anywhere between 1 and 1.1; hence the scale
    // is set back before the press.
    play->stop_actions();
    play->scale = 1;
    play->run(Press(0.15, 1), [this] { Open_Mode(); });
}

void MainScreen::Open_Mode() {
    // With no mode visible, Show_Lvl_Thumb still holds an earlier reading.
    if (Total_Show_Lvl == 0) return Touch_Enable();
    // With a single mode, entry 1 names it: Kitty_Mode leads to SelectionScreen, anything else to
    // LevelScreen_2. With two, this choice is made but not used.
    const auto only_mode = Show_Lvl_Thumb[1] == Kitty_Mode ? SelectionScreen::createScene : LevelScreen_2::createScene;
    director().replace(SWAP_ICON_SHOW ? Main_LevelScreen::createScene : only_mode, fade(0.5));
}

void MainScreen::Press_Small_Button(Sprite& button, const Action& then) {
    Tap_Sound();
    Touch_Duration(1);
    // Small_Button is the scale that Enter_Effect left these buttons at, and `then` runs once the
    // press is over.
    button.run(Press(0.15, Small_Button), then);
}

void MainScreen::Tap_Sound() {
    play_kitty_sound("Button_Press.mp3");
}

}  // namespace game
