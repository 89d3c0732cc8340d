/*
 * Menu_Screen resets sound, images and the shared selection before a menu builds itself, then
 * calls the menu's entrance effect after a second. Picture_Menu adds the parts that its derived
 * classes assemble in their constructors. A tap on a thumbnail goes to the derived
 * Level_ThumbClick, which calls Choose, which in turn ends in the derived Replace_Scene. Each way
 * out by touch first stops input, so that a second one cannot start.
 */
#include "shell/menus/Menu_Screen.h"

#include "shell/Advertising.h"
#include "shell/Outside.h"
#include "shell/Sound_Switches.h"
#include "shell/menus/MainScreen.h"
#include "shell/menus/Main_LevelScreen.h"

namespace game {

Menu_Screen::Menu_Screen(Mode mode) {
    audio().stop_effects();
    // A base constructor runs before the derived body, so this drops the last screen's images and
    // not those the new menu is about to add.
    assets().purge_images();
    Apply_Music_Switch(Menu_Music_Volume);
    Sub_Level_Number = mode;
    Selected_Level = On_A_Menu;
    BridgeClass::Hide_Banner_Box_Ad();

    // A delay is needed, not just pretty: during this constructor the derived override cannot be
    // reached yet.
    after(1, &Menu_Screen::Level_Start_Effect);
    listener().key_released = [this](int code) { Key_Released(code); };
    run(Action::each_frame(Advertising_Timer));
}

void Menu_Screen::Key_Released(int code) {
    if (code != BackKey) return;
    audio().stop_effects();
    assets().purge_images();
    Back_Call();
}

Button& Picture_Menu::Add_Thumb(const std::string& image, Vec2 top, int number) {
    // At scale 0 a thumbnail is invisible until Pop_In, and the anchor at its top makes it swing
    // like a hanging picture.
    auto& thumb = add<Button>({.at = top, .scale = 0, .anchor = {0.5, 1}, .tag = number}, image,
                              [this](Button& tapped) { Level_ThumbClick(tapped); });
    thumb.press_zoom = 0;
    thumbs.push_back(&thumb);
    return thumb;
}

void Picture_Menu::Add_Back_Button() {
    const auto click = [this](Button& button) { Back_Button_Click(button); };
    // Stop_Input uses this menu without a check, as Choose does the particles, so a derived
    // constructor has to add both. The redirect icon may be left out.
    back_menu = &add<Menu>({.at = Back_Button_Position()});
    back_menu->add_item("BT_Previous.png", click, {.scale = Item_Scale});
}

void Picture_Menu::Add_Tap_Particle(double particle_scale) {
    tap_particle = &add<Particles>({.scale = particle_scale, .z = 1}, "Level_Click_Particle.plist");
}

void Picture_Menu::Add_Redirect_Icon(const std::string& image, const Props& props, SceneFactory other_mode) {
    redirect_icon = &add_sprite(image, props);
    redirect_icon->visible = SWAP_ICON_SHOW;
    // Kept so that the press in Touch_Began can settle at the icon's own scale.
    redirect_scale = props.scale.x;
    redirect_to = std::move(other_mode);
    if (SWAP_ICON_SHOW) Scale_In_out(*redirect_icon, 1, Endless);
}

void Picture_Menu::Pop_In(const std::vector<Button*>& in_order, double full_scale) {
    constexpr double Beat = 0.24;
    const int count = static_cast<int>(in_order.size());
    // The wait after a pop makes up for the later ones, so all start to rock together. Of six, the
    // first takes 0 + 0.24 + 1.2 s and the last 1.2 + 0.24 + 0 s, both 1.44 s. Neighbours in the
    // list rock in opposite directions.
    for (int i = 0; i < count; ++i) {
        in_order[i]->run(delay(i * Beat), sound("Button_Scale.mp3"), back_out(scale_to(Beat, full_scale)),
                         delay((count - 1 - i) * Beat), forever(Rock(2, i % 2 == 0 ? -3 : 3)));
    }
}

void Picture_Menu::Choose(Button& thumb, double full_scale, double sparkle_drop) {
    // The rocking never ends by itself, so it is stopped on all thumbnails, the chosen one
    // included, before the press is run.
    for (Button* each : thumbs) each->stop_actions();
    Stop_Input();
    play_sound("Sparkle.mp3");
    tap_particle->position = thumb.position - Vec2{0, sparkle_drop};
    tap_particle->restart();
    thumb.run(Press(0.1, full_scale), delay(1), [this] { Replace_Scene(); });
}

// The transition that follows switches input on again.
void Picture_Menu::Stop_Input() {
    input().set_enabled(false);
    back_menu->enabled = false;
}

void Picture_Menu::Touch_Began() {
    if (!redirect_icon || !redirect_icon->visible || !Touched(*redirect_icon)) return;
    play_sound("Sparkle.mp3");
    Stop_Input();
    // Ends the endless scaling, which would otherwise work against the press.
    redirect_icon->stop_actions();
    redirect_icon->run(Press(0.1, redirect_scale), delay(0.2), [this] { director().replace(redirect_to, fade(1)); });
}

void Picture_Menu::Back_Button_Click(Button& button) {
    Stop_Input();
    play_sound("Tap_Button.mp3");
    button.run(Press(0.1, Item_Scale), delay(0.2), [this] { Back_Call(); });
}

void Picture_Menu::Key_Released(int code) {
    Log(numbered("Key with keycode %d released", code));
    Menu_Screen::Key_Released(code);
}

void Picture_Menu::Back_Call() {
    // SWAP_ICON_SHOW means that there is a chooser to go back to.
    if (SWAP_ICON_SHOW) {
        director().replace(Main_LevelScreen::createScene, fade(0.5));
    } else {
        director().replace(MainScreen::createScene, fade(1));
    }
}

}  // namespace game
