/*
 * Runs the corner buttons, the settings, exit and level-complete popups, the switches and the
 * advertisements around them. `showing` names this panel's own open popup and so decides who gets
 * a touch, while PopupOpen is shared by all screens and, on an ordinary close, stays true until
 * the dimmer has faded. Popups open through Grow, and the settings and exit popups close through
 * Shrink; busy() on a body or dimmer is the lock that keeps further taps out while they animate.
 */
#include "shell/Setting_Panel.h"

#include "engine/storage/settings.h"
#include "engine/widgets/button.h"
#include "shell/Advertising.h"
#include "shell/Effects.h"
#include "shell/Levels.h"
#include "shell/Outside.h"
#include "shell/Quorvane.h"
#include "shell/Sound_Switches.h"
#include "shell/menus/LevelScreen.h"
#include "shell/menus/LevelScreen_2.h"
#include "shell/menus/MainScreen.h"

namespace game {
namespace {

// Indexed by level less one, so the names must match the level tables in number: Level_Name checks
// its index against Level_Count alone.
constexpr std::array Kitty_Level_Names{"KittyWakeup_View1", "Brush_Bath_Mouth_View", "KittyBath_View",
                                       "Dressup_View",      "Shopping_View",         "RoomDecoration_View",
                                       "KittyRescue_View",  "Doctor_View_Throat",    "Sleeping_View"};
// The first three are not in the levels' order. The analytics rely on them as they are.
constexpr std::array Mother_Level_Names{"Mom_Doctor_View",  "Home_Making",     "Teeth_Cleaning_View",
                                        "Mom_Dressup_View", "Mom_Eating_View", "DaycareView"};

constexpr Vec2 Icon_Position{480, 700};
constexpr int Levels_A_Rating_Prompt = 5;
// A tag put on a level-complete button at its first tap. Hits refuses a tagged button, so a second
// tap during the fade does nothing.
constexpr int Pressed = 1;

bool Is_Main_Screen() {
    return Selected_Level == On_Main_Screen;
}

// Empty on the main screen and the menus. The constructor keeps the result in analytics_name,
// since Selected_Level can change while the panel still stands.
std::string Level_Name() {
    if (Selected_Level < 1 || Selected_Level > Level_Count()) return {};
    return Sub_Level_Number == Kitty_Mode ? Kitty_Level_Names[Selected_Level - 1]
                                          : Mother_Level_Names[Selected_Level - 1];
}

void Start_Music() {
    // Kitty level 3 plays Bg_Music_SFX_3.mp3; the menus and all of mother mode share the main
    // tune.
    const bool own_tune = Selected_Level >= 1 && Sub_Level_Number == Kitty_Mode;
    audio().play_music(own_tune ? numbered("Bg_Music_SFX_%d.mp3", Selected_Level) : "Bg_Music_Main_Music.mp3");
    Apply_Music_Switch(Panel_Music_Volume);
}

const char* Sound_Image() {
    return settings().flag(Sound_Key) ? "BT_ON.png" : "BT_OFF.png";
}

const char* Music_Image() {
    return settings().flag(Music_Key) ? "BT_Music_On.png" : "BT_Music_Off.png";
}

void Toggle(const char* key) {
    settings().set_flag(key, !settings().flag(key));
}

void Click() {
    play_sound("Tap_Button.mp3");
}

bool Hits(const Touch& touch, const Node& button) {
    // The parents' visibility is not looked at, so a caller must first know from `showing` that
    // the button's popup is open.
    return button.under(touch) && button.visible && !button.busy() && button.tag != Pressed;
}

void Pulse_And_Click(Node& button) {
    button.run(Press(0.15, 1));
    Click();
}

}  // namespace

// ---- Building ----

Setting_Panel::Setting_Panel() : analytics_name(Level_Name()) {
    // The screen before may have been left with its level-complete popup open, which leaves the
    // flag true.
    PopupOpen = false;
    if (IS_Print) Report_Start();
    after(2, &Setting_Panel::Ads_Duration);
    audio().stop_effects();
    assets().purge_images();
    Start_Music();

    // The owner undoes its own scale on the panel, so the inner layer shares the owner's space.
    inner = &add<Layer>({.scale = {Max_ScaleX, Max_ScaleY}});
    // An empty node used as a timer: while a delay runs on it, it is busy and Key_Released ignores
    // keys.
    key_guard = &inner->add<Node>();
    Build_Corner_Buttons();
    icon = &add_sprite("Icon_Ad.png", {.at = Is_Main_Screen() ? Icon_Position : Vec2{}, .visible = false});
    icon->run(forever(scale_to(0.5, {0.95, 1.1}), scale_to(0.5, {1, 1.05})));
    Build_Popups();

    if (Is_Main_Screen()) {
        for (Sprite* button : {settings_button, back_button, home, resume}) button->visible = false;
        settings_button->position = {490 + Max_Gap_WIDTH, 1070};
    }

    // Of touches that begin together, the first alone counts.
    listener().touches_began = [this](std::span<const Touch> touches) { Touch_Began(touches.front()); };
    listener().key_released = [this](int code) { Key_Released(code); };
    after(1, &Setting_Panel::Icon_Show);
    run(Action::each_frame(Advertising_Timer));
}

Setting_Panel::~Setting_Panel() {
    // The box advertisement is not a node, so it does not go with the panel and has to be hidden
    // here.
    Set_Box_Ad(false);
}

void Setting_Panel::Report_Start() const {
    const std::string screen = named("%s_Screen", analytics_name);
    Outside().analytics.set_screen(screen, screen);
    Outside().analytics.log_event(named("%s_Start", analytics_name));
}

void Setting_Panel::Build_Corner_Buttons() {
    const bool left = Direction == Left_Row || Direction == Left_Column;
    const bool row = Direction == Left_Row || Direction == Right_Row;
    // Whole design units, cut towards zero: with a Max_Gap_HEIGHT of 143.1 the height is 970 +
    // 85.86, so 1055. With no gaps, Left_Row puts the buttons at x 50 and 150, and Right_Column
    // puts them at x 590, 100 apart in height.
    const Vec2 corner{static_cast<int>(left ? 50 - Max_Gap_WIDTH : 590 + Max_Gap_WIDTH),
                      static_cast<int>(970 + 0.6 * Max_Gap_HEIGHT)};
    back_offset = row ? Vec2{left ? 100 : -100, 0} : Vec2{0, -100};

    settings_button = &inner->add_sprite("BT_SETTING_BTN.png", {.at = corner, .scale = Item_Scale});
    back_button = &inner->add_sprite("BT_Previous.png", {.at = corner + back_offset, .scale = Item_Scale});
}

Setting_Panel::Popup Setting_Panel::Add_Popup(const std::string& image, Vec2 at) {
    // Both parts are there from the start but unseen, the dimmer through its opacity and the body
    // through its scale; Grow brings them up.
    return {&inner->add_sprite("Black_Screen.png", {.at = Screen_Centre, .scale = {1, 1.5}, .opacity = 0}),
            &inner->add_sprite(image, {.at = at, .scale = 0})};
}

void Setting_Panel::Build_Popups() {
    settings_popup = Add_Popup("BT_Setting_Popup.png", {320, 370});
    sound_switch = &settings_popup.body->add_sprite(Sound_Image(), {.at = {600, 570}});
    music_switch = &settings_popup.body->add_sprite(Music_Image(), {.at = {600, 395}});
    home = &settings_popup.body->add_sprite("BT_HOME.png", {.at = {240, 240}});
    resume = &settings_popup.body->add_sprite("BT_RESUME.png", {.at = {600, 240}});
    more_games = &settings_popup.body->add_sprite("BT_MORE.png", {.at = {420, 120}});
    close = &settings_popup.body->add_sprite("BT_CLOSE.png", {.at = {840, 770}});

    exit_popup = Add_Popup("BT_EXIT_POPUP.png", {320, 370});
    // These buttons get their taps through the menu and not through Touch_Began, so each handler
    // asks Takes_Exit_Choice for itself.
    auto& choices = exit_popup.body->add<Menu>();
    const auto yes = [this](Button& item) { YesClick(item); };
    const auto no = [this](Button& item) { NoClick(item); };
    const auto more = [this](Button&) { MoreApp(); };
    choices.add_item("BT_YES.png", yes, {.at = {240, 250}});
    choices.add_item("BT_NO.png", no, {.at = {600, 250}});
    choices.add_item("BT_MORE.png", more, {.at = {420, 120}});

    complete_popup = Add_Popup("BT_LCPopup.png", {320, 400});
    level_list = &complete_popup.body->add_sprite("LC_Level.png", {.at = {188.67, 189.33}});
    replay = &complete_popup.body->add_sprite("LC_REPLAY.png", {.at = {415.33, 189.33}});
    next = &complete_popup.body->add_sprite("LC_NEXT.png", {.at = {635.33, 189.33}});
}

void Setting_Panel::Set_Buttons_Visible(bool shown) {
    // Hiding the back button during a level also turns off the back key, as Key_Released looks at
    // its visibility.
    for (Sprite* button : {settings_button, back_button, sound_switch, music_switch, home}) button->visible = shown;
}

// ---- Advertisements ----

void Setting_Panel::Ads_Duration() {
    BridgeClass::Show_Top_Banner_Ad();
}

void Setting_Panel::Set_Box_Ad(bool shown) {
    // Passes on changes alone, so callers may ask for the same state again and again.
    if (std::exchange(box_ad_shown, shown) == shown) return;
    shown ? BridgeClass::Show_Box_Ad() : BridgeClass::Hide_Box_Ad();
}

void Setting_Panel::Icon_Show() {
    // A banner height that could not be read comes back as 0 and also keeps the icon away.
    if (!Is_Main_Screen() || !Quorvane::isIconADLoaded() || Quorvane::getBannerHeight() <= 20) return;
    icon->position = Icon_Position;
    BridgeClass::Show_Icon_Ad(Icon_Position.x, Icon_Position.y + 13, 100, 95);
    icon->visible = true;
}

void Setting_Panel::Icon_Hide() {
    icon->visible = false;
    BridgeClass::Hide_Icon_Ad();
}

// ---- Under a pushed screen, which has a panel of its own ----

void Setting_Panel::covered() {
    Set_Box_Ad(false);
}

void Setting_Panel::uncovered() {
    // The covering screen has used the flag for itself, so it is rebuilt from this panel's state.
    // A busy dimmer counts as open, since the end of its fade is what clears the flag.
    PopupOpen = showing != Showing::Nothing || settings_popup.dimmer->busy() || exit_popup.dimmer->busy();
    Set_Box_Ad(showing == Showing::Settings || showing == Showing::Exit);
    // The covering screen's panel may have flipped the switches.
    sound_switch->set_image(Sound_Image());
    music_switch->set_image(Music_Image());
}

// ---- Input ----

void Setting_Panel::Touch_Enable() {
    listener().enabled = true;
}

void Setting_Panel::Touch_Began(const Touch& touch) {
    if (settings_button->busy() || settings_popup.dimmer->busy() || exit_popup.dimmer->busy()) return;
    switch (showing) {
        case Showing::Nothing: return Touch_Corner_Buttons(touch);
        case Showing::Settings: return Touch_Setting_Popup(touch);
        case Showing::Level_Complete: return Touch_LevelComplete_Popup(touch);
        case Showing::Exit: return;  // its buttons are a menu
    }
}

void Setting_Panel::Touch_Corner_Buttons(const Touch& touch) {
    if (Hits(touch, *back_button)) {
        back_button->run(Press(0.15, Item_Scale), [this] { Open_Exit_Popup(); });
        Click();
        // The popup opens when the press has ended, so touches are off until then. The timer turns
        // them on again even if Open_Over_Play refuses.
        listener().enabled = false;
        after(0.3, &Setting_Panel::Touch_Enable);
    } else if (Hits(touch, *settings_button)) {
        // The popup opens at once here; the delay keeps the button busy, and Touch_Began ignores
        // touches meanwhile.
        settings_button->run(Press(0.15, Item_Scale), delay(0.33));
        Open_Setting_Popup();
    }
}

void Setting_Panel::Touch_Setting_Popup(const Touch& touch) {
    if (Hits(touch, *home)) {
        leaving = true;
        Close_Setting_Popup();
        Click();
        // The delay leaves time for the popup's half-second shrink before the screen changes.
        home->run(Press(0.15, 1), delay(0.5), [] { director().replace(MainScreen::createScene, fade(1)); });
    } else if (Hits(touch, *music_switch)) {
        Toggle(Music_Key);
        Apply_Music_Switch(Panel_Music_Volume);
        music_switch->set_image(Music_Image());
        Pulse_And_Click(*music_switch);
    } else if (Hits(touch, *sound_switch)) {
        Toggle(Sound_Key);
        Apply_Sound_Switch();
        sound_switch->set_image(Sound_Image());
        Pulse_And_Click(*sound_switch);
    } else if (Hits(touch, *close) || Hits(touch, *resume)) {
        Pulse_And_Click(Hits(touch, *close) ? *close : *resume);
        Close_Setting_Popup();
    } else if (Hits(touch, *more_games)) {
        Pulse_And_Click(*more_games);
        BridgeClass::MoreGame();
        Close_Setting_Popup();
    }
}

void Setting_Panel::Touch_LevelComplete_Popup(const Touch& touch) {
    const auto pressed = [&](Sprite& button) {
        if (!Hits(touch, button)) return false;
        button.tag = Pressed;
        Pulse_And_Click(button);
        return true;
    };
    if (pressed(*replay)) {
        // A replay passes its own fade and so skips the interstitial that the next level may
        // bring.
        Open_Level(Selected_Level, 0.5);
    } else if (pressed(*level_list)) {
        Replace_Sceen();
    } else if (pressed(*next)) {
        // The last level leads back to the first: in kitty mode 8 goes to 9, and 9 to 1.
        Open_Level(Selected_Level < Level_Count() ? Selected_Level + 1 : 1);
    }
}

void Setting_Panel::Key_Released(int code) {
    // The back button's visibility counts in levels alone: on the main screen it is hidden from
    // the start, yet the back key must still open the exit popup there.
    if (key_guard->busy() || PopupOpen || (Selected_Level >= 1 && !back_button->visible)) return;
    key_guard->run(delay(2));
    Log(numbered("Key with keycode %d released", code));
    if (code == BackKey) Open_Exit_Popup();
}

// ---- Opening and closing the popups ----

void Setting_Panel::Grow(const Popup& popup, Showing which) {
    showing = which;
    // A screen that is being covered still runs, but the flag is the new screen's by then.
    if (director().in_front(*this)) PopupOpen = true;
    play_sound("PanelIn.mp3");
    popup.body->run(back_out(scale_to(0.5, Item_Scale)));
    // Drops an earlier fade whose ending would clear PopupOpen under the new popup.
    popup.dimmer->stop_actions();
    popup.dimmer->run(Dim(), [this] { Touch_Enable(); });
}

void Setting_Panel::Open_Over_Play(const Popup& popup, Showing which) {
    // Refused while this popup still moves, while another is open, or when a pushed screen covers
    // this one.
    if (popup.body->busy() || showing != Showing::Nothing || !director().in_front(*this)) return;
    listener().enabled = false;
    Grow(popup, which);
    Set_Box_Ad(true);
    // A banner still waiting for its two seconds would otherwise come up over the popup; Shrink
    // schedules it anew.
    cancel(&Setting_Panel::Ads_Duration);
    Icon_Hide();
}

void Setting_Panel::Open_LevelComplete_Popup() {
    if (showing == Showing::Level_Complete) return;
    // A popup left open would clear PopupOpen as it closed, under this one.
    for (const Popup& other : {settings_popup, exit_popup}) {
        other.body->stop_actions();
        other.body->run(scale_to(0.2, 0));
        // This also drops a Touch_Enable queued by a closing settings popup; Grow turns touches on
        // when its own dimming ends.
        other.dimmer->stop_actions();
        other.dimmer->run(fade_out(0.2));
    }
    Grow(complete_popup, Showing::Level_Complete);
    BridgeClass::Hide_Banner_Box_Ad();
    // Set directly, because the call above has hidden the box already and Set_Box_Ad would hide it
    // a second time.
    box_ad_shown = false;
}

bool Setting_Panel::Shrink(const Popup& popup) {
    // False means that nothing was changed, and the caller must then leave the dimmer alone. On
    // true the dimmer has been stopped but not faded: the caller runs the fade and clears
    // PopupOpen at its end.
    if (popup.body->busy()) return false;
    showing = Showing::Nothing;
    Set_Box_Ad(false);
    after(2, &Setting_Panel::Ads_Duration);
    Icon_Show();
    Click();
    play_sound("PanelOut.mp3");
    popup.body->run(back_in(scale_to(0.5, 0)));
    popup.dimmer->stop_actions();
    return true;
}

void Setting_Panel::Close_Setting_Popup() {
    if (!Shrink(settings_popup)) return;
    listener().enabled = false;
    // Touches and keys come back after 0.65 seconds, once the body has finished its half-second
    // shrink.
    settings_popup.dimmer->run(fade_out(0.5), delay(0.15), [this] {
        Touch_Enable();
        PopupOpen = false;
    });
}

void Setting_Panel::Close_Exit_Popup() {
    // Touches stay enabled here, but Touch_Began ignores them while the dimmer is busy.
    if (Shrink(exit_popup)) exit_popup.dimmer->run(Brighten(), [] { PopupOpen = false; });
}

// ---- Leaving ----

bool Setting_Panel::Takes_Exit_Choice() const {
    // Refuses a tap while the popup is still opening, and a second tap after a choice: yes clears
    // PopupOpen at once, and closing clears `showing`.
    return PopupOpen && showing == Showing::Exit && !exit_popup.dimmer->busy();
}

void Setting_Panel::YesClick(Node& item) {
    if (!Takes_Exit_Choice()) return;
    key_guard->run(delay(2));
    item.run(Press(0.1, 1));
    leaving = true;
    PopupOpen = false;
    Set_Box_Ad(false);
    Click();
    // Leaves time for the button's press to be seen.
    after(0.2, &Setting_Panel::Replace_Sceen);
}

void Setting_Panel::NoClick(Node& item) {
    if (!Takes_Exit_Choice()) return;
    key_guard->run(delay(2));
    item.run(Press(0.1, 1));
    Close_Exit_Popup();
}

void Setting_Panel::MoreApp() {
    if (!Takes_Exit_Choice()) return;
    Close_Exit_Popup();
    BridgeClass::MoreGame();
}

void Setting_Panel::Replace_Sceen() {
    if (!director().accepts_change()) return;
    // Asked before Selected_Level is overwritten, since that is what tells the main screen from
    // the rest.
    if (Is_Main_Screen()) return director().quit();
    Selected_Level = On_A_Menu;
    director().replace(Sub_Level_Number == Kitty_Mode ? LevelScreen::createScene : LevelScreen_2::createScene, fade(1));
}

void Setting_Panel::Level_Complete_Call() {
    // Counting from 0, the fifth completed level brings the prompt and starts the count again, so
    // the next comes with the tenth.
    if (++Rate_CNT >= Levels_A_Rating_Prompt) {
        BridgeClass::RateGame();
        Rate_CNT = 0;
    }
    if (IS_Print) Outside().analytics.log_event(named("%s_End", analytics_name));
    after(0.5, &Setting_Panel::Open_LevelComplete_Popup);
}

}  // namespace game
