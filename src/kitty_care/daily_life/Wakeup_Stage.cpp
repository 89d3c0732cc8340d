/*
 * Sets up a bedroom for waking up, brings in an alarm clock and answers taps on the clock, the
 * lamp and the mat. The constructor builds the room, while the clock and its shadow come from
 * separate calls. Both must be made before Present_Clock and To_The_Table are used, since these
 * work through the pointers they fill. While room_lock is set, the three taps are refused.
 */
#include "kitty_care/daily_life/Wakeup_Stage.h"

#include "kitty_care/Kitty.h"
#include "shell/activity/Close_Up.h"

namespace game {
namespace {

// Entry i belongs to picture i + 1. Heights grow upwards, so the 12 stands at 687.01 and the 6 at
// 122.38. The hands are anchored at the middle of their lower edge, which makes them turn about
// that end.
constexpr std::array<Props, Wakeup_Stage::Clock_Parts> Part_Places{{
    {.at = {444.95, 383.98}, .anchor = {0.5, 0}, .z = 1},
    {.at = {444.95, 411.05}, .anchor = {0.5, 0}, .rotation = 180, .z = 1},
    {.at = {737.93, 413.94}},
    {.at = {437.84, 122.38}},
    {.at = {136.33, 429.58}},
    {.at = {437.84, 687.01}},
}};

}  // namespace

Wakeup_Stage::Wakeup_Stage(const Setup& setup, int curtain_design) : Bedroom(setup) {
    Add_Room(curtain_design);
    Add_Lamp("KWV_Lamp.png", {.at = {414.72, 940.05}, .scale = Item_Scale});
    lamp_light->visible = false;
    Add_Bed_Back();
    after(0.4, &Wakeup_Stage::Preload_Mp3);
}

void Wakeup_Stage::Add_Clock_Shadow() {
    clock_shadow = &add_sprite(kitty_asset("KWV_Clock_Shadow.png"),
                               {.at = {64.85, 530.45}, .scale = Item_Scale, .visible = false});
}

void Wakeup_Stage::Add_Clock() {
    dimmer = &Add_Dimmer(*this);
    clock = &add_sprite(kitty_asset("KWV_Clock.png"), {.at = Screen_Centre, .scale = 0});
    for (int i = 0; i < Clock_Parts; ++i) {
        clock_parts[i] = &clock->add_sprite(kitty_asset("KWV_Clock_Use_Part_%d.png", i + 1), Part_Places[i]);
    }
    clock->add_sprite(kitty_asset("KWV_Clock_Top.png"), {.at = {446.38, 409.58}, .z = 1});
}

void Wakeup_Stage::Preload_Mp3() {
    Preload_Happy_Voices();
    Preload_Sounds({"WKV_TimeTo Wake Up_SFX.mp3", "WKV_Blanket_Open_SFX.mp3", "KWV_Wakeup_SFX.mp3",
                    "KWV_Curtain_Open_SFX.mp3", "KWV_Sleep_SFX.mp3"});
    Preload_Sounds("KWV_Stars_%d.mp3", 4);
}

void Wakeup_Stage::Present_Clock(Action then) {
    play_kitty_sound("PanelIn.mp3");
    clock->run(back_out(scale_to(0.5, Item_Scale)));
    dimmer->run(Dim(), std::move(then));
}

Action Wakeup_Stage::To_The_Table() {
    // The shadow lies at the clock's place on the table, so it is shown after the 0.5 s flight and
    // not before.
    return sequence(together(move_to(0.5, {66.56, 573.97}), scale_to(0.5, Item_Scale - 0.5)),
                    [this] { clock_shadow->visible = true; });
}

bool Wakeup_Stage::Clock_Tap() {
    if (room_lock || clock->busy() || !Touched(*clock)) return false;
    Tap_Sound();
    clock->run(Hop());
    return true;
}

bool Wakeup_Stage::Lamp_Tap() {
    if (room_lock || lamp->busy() || !Touched(*lamp)) return false;
    Switch_Lamp();
    return true;
}

bool Wakeup_Stage::Mat_Tap() {
    if (room_lock || clock->busy() || !Touched(*mat)) return false;
    Tap_Sound();
    // A tap may come while the mat is still pulsing from the last one. Stopping that leaves it at
    // some size in between, so the scale is put back before the new pulse starts.
    mat->stop_actions();
    mat->scale = Item_Scale;
    Scale_In_out(*mat, 0, 1);
    return true;
}

void Wakeup_Stage::Tap_Sound() {
    Reset_Hints();
    play_kitty_sound("Button_Press.mp3");
}

}  // namespace game
