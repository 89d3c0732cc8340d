/*
 * Wakes the kitty in the bedroom that was furnished before, through five taps in a fixed order:
 * alarm, curtain, blanket, sleeping kitty, standing kitty. Each right tap finishes its step and
 * schedules Tool_Entry_Exit, which moves on and has Tool_Indication point at the next thing. Taps
 * on the clock, lamp or mat are extras that only bring the hint back. Two skeletons share the part
 * of the kitty: one lies in bed, and the other waits transparent until Wake_Kitty swaps them.
 */
#include "kitty_care/daily_life/KittyWakeup_View2.h"

#include "kitty_care/Kitty.h"

namespace game {
namespace {

// By bed. The standing kitty starts out lying, with her feet there.
struct Kitty_Places {
    Vec2 sleeping;
    Vec2 standing;
};
constexpr std::array<Kitty_Places, Bedroom_Designs> In_Bed{{
    {{373.76, 550.08}, {622.08, 527.04}},
    {{373.76, 550.08}, {622.08, 527.04}},
    {{410.45, 496.32}, {629.76, 487.78}},
    {{398.51, 537.28}, {622.08, 527.04}},
    {{373.76, 550.08}, {558.08, 527.04}},
}};

}  // namespace

KittyWakeup_View2::KittyWakeup_View2()
    : Wakeup_Stage({.direction = Left_Row,
                    .reports = false,
                    .first_step = Opening,
                    .screen_name = "KittyWakeup_View2",
                    .hint_z = 3},
                   SEL_Curtain) {
    // Designs count from 1, so bed 3 reads In_Bed[2] and the kitty sleeps at (410.45, 496.32).
    // SEL_Bed must lie between 1 and Bedroom_Designs, as the index is not checked.
    const Kitty_Places& places = In_Bed[SEL_Bed - 1];
    // A node of its own for the repeated ringing, so that Stop_Alarm can end it without touching
    // other actions.
    alarm_timer = &add<Node>();
    sleeping_kitty =
        &add<Skeleton>({.at = places.sleeping, .scale = 0.6}, Sleep_Kitty_skeletonData[Selected_Character]);
    sleeping_kitty->loop("Sleeping_1");
    kitty_shadow =
        &sleeping_kitty->add_sprite(kitty_asset("KWV_Sleep_Char_Shadow.png"), {.at = {-46.93, 76.8}, .z = -1});
    Add_Furniture(SEL_Bed, SEL_Blanket, Pulled_Up);
    Add_Mat();
    Add_Clock_Shadow();

    // Small, tilted and transparent, she lies ready at the bed; Wake_Kitty turns her upright from
    // this pose.
    standing_kitty = &add<Skeleton>({.at = places.standing, .scale = 0.3, .rotation = -70, .opacity = 0},
                                    Kitty_skeletonData[Selected_Character]);
    standing_kitty->loop("Sleepy_Mood_1");
    Hide_Slot(*standing_kitty);

    night = &add_sprite(kitty_asset("Sleep_Night_Image.png"), {.at = Screen_Centre});
    Add_Clock();
    clock_parts[Hour_Hand]->position = {444.95, 423.98};  // six o'clock
    clock_parts[Hour_Hand]->rotation = 180;
    clock_parts[Minute_Hand]->rotation = 0;
    pointer = &add<Pointer_Hint>({.z = 2});

    after(0.5, &KittyWakeup_View2::Enter_Effect);
    Preload_Blanket_And_Curtain();
}

// Leaves the night dress and its cap.
void KittyWakeup_View2::Hide_Slot(Skeleton& kitty) {
    Hide_Slots(kitty, Extra_Slots() + Default_Top_Slots() + Slots{"Default_Dress_Bottom"});
    Show_Slots(kitty, Night_Dress_Slots());
}

// ---- The opening, the step driver and the hints ----

void KittyWakeup_View2::Enter_Effect() {
    room_lock = true;
    // The handle is kept because the snoring loops until Stop_Alarm stops it by this value.
    snoring = audio().loop(kitty_asset("KWV_Sleep_SFX.mp3"));
    // Five seconds of night before the clock is presented and begins to ring.
    background->run(delay(5), [this] {
        night->run(fade_out(0.2));
        Present_Clock([this] { Start_Ringing(); });
    });
}

void KittyWakeup_View2::Start_Ringing() {
    // Rings at once and then every ten seconds. Each ring replaces the handle, so last_ring is the
    // one that may still be sounding.
    alarm_timer->run(forever([this] { last_ring = play_kitty_sound("KWV_AlarmSound_SFX.mp3"); }, delay(10)));
    clock_parts[Hour_Hand]->run(forever(rotate_by(60, 65)));
    // One full turn in 30 seconds, or 12 degrees a second, while the hour hand moves little more
    // than one.
    clock_parts[Minute_Hand]->run(forever(rotate_by(30, 360)));
    clock->run(forever(scale_to(0.2, {Item_Scale + 0.03, Item_Scale - 0.03}), scale_to(0.2, Item_Scale)));
    after(5, &KittyWakeup_View2::Tool_Entry_Exit);
}

void KittyWakeup_View2::Tool_Entry_Exit() {
    switch (Next_Step()) {
        case Alarm:
            play_kitty_sound("WKV_TimeTo Wake Up_SFX.mp3");
            return after(1.1, &KittyWakeup_View2::Tool_Indication);
        case Ending: Appriciation(); return after(2.1, &KittyWakeup_View2::View_Done);
        // The room stays locked through the alarm and opens from the curtain step on. Repeating
        // this in later steps changes nothing.
        default: room_lock = false; return after(0, &KittyWakeup_View2::Tool_Indication);
    }
}

void KittyWakeup_View2::Tool_Indication() {
    Reset_Hints();
    switch (step) {
        case Alarm: return pointer->Point_At(clock->position + Vec2{0, 200});
        case Curtain: return pointer->Point_At({curtain->position.x, clock->position.y + 250});
        case Blanket: return pointer->Point_At(blanket->position + Vec2{0, 20});
        case Wake: return pointer->Point_At(sleeping_kitty->position + Vec2{0, 40});
        // Positions are read when the hint is due. By then she has reached (272.21, 213.01), so
        // the pointer goes to (272.21, 463.01).
        case Cheer: return pointer->Point_At(standing_kitty->position + Vec2{0, 250});
        default: return;
    }
}

// Bouncing the clock or the mat clears the pointer, and nothing else tells the child what to tap.
void KittyWakeup_View2::Bring_Hint_Back() {
    // After a right tap the step is finished and the next one brings its own hint, so none is
    // asked for in between.
    if (!pointer->visible && !Step_Finished()) after(1, &KittyWakeup_View2::Tool_Indication);
}

// ---- The five taps ----

void KittyWakeup_View2::Touch_Began() {
    if (!Ready_For_Touch()) return;
    // These come before the step's own targets, so a touch they take does not count towards the
    // step.
    if (Clock_Tap() || Lamp_Tap() || Mat_Tap()) return Bring_Hint_Back();
    if (Picked(*clock, Alarm)) return Stop_Alarm();
    if (Picked(*curtain, Curtain)) return Open_Curtain();
    if (Picked(*blanket, Blanket)) return Fold_Blanket();
    if (Picked(*sleeping_kitty, Wake)) return Wake_Kitty();
    if (Picked(*standing_kitty, Cheer)) Cheer_Kitty();
}

void KittyWakeup_View2::Accept_Tap() {
    Finish_Step();
    Vibrate(35);
}

void KittyWakeup_View2::Stop_Alarm() {
    Tap_Sound();
    Accept_Tap();
    alarm_timer->stop_actions();
    // Stopping the timer only prevents further rings; the one already playing has to be stopped by
    // its handle.
    audio().stop(last_ring);
    audio().stop(snoring);
    dimmer->run(fade_out(0.3));
    clock->stop_actions();
    // The pulse swings 0.03 to either side of Item_Scale and may be cut off anywhere, so the clock
    // gets its resting size before it moves.
    clock->scale = Item_Scale;
    clock->run(To_The_Table(), [this] { after(0.5, &KittyWakeup_View2::Tool_Entry_Exit); });
}

void KittyWakeup_View2::Open_Curtain() {
    Reset_Hints();
    play_kitty_sound("KWV_Curtain_Open_SFX.mp3");
    Accept_Tap();
    Draw_Curtain(true);
    curtain->run(delay(0.2), Appriciation);
    after(1, &KittyWakeup_View2::Tool_Entry_Exit);
}

void KittyWakeup_View2::Fold_Blanket() {
    Tap_Sound();
    Accept_Tap();
    play_kitty_sound("WKV_Blanket_Open_SFX.mp3");
    Reverse_Frame_Animation(*blanket, 0, 2, Pulled_Up, kitty_asset("KWV_Blanket_%d_", SEL_Blanket), 1, 0.2);
    // The kitty stirs 0.2 seconds after the blanket starts to move. The next step follows at 1.2,
    // when her waking has begun.
    blanket->run(delay(0.2), [this] {
        sleeping_kitty->loop("Wakeup");
        play_kitty_sound("KWV_Wakeup_SFX.mp3");
    });
    after(1.2, &KittyWakeup_View2::Tool_Entry_Exit);
}

void KittyWakeup_View2::Wake_Kitty() {
    Tap_Sound();
    Accept_Tap();
    // The swap happens in one go: the sleeper and her shadow vanish as the standing kitty appears
    // in the same bed.
    sleeping_kitty->opacity = kitty_shadow->opacity = 0;
    standing_kitty->opacity = 255;
    standing_kitty->run(kitty_sound("Character_Sad_2_SFX.mp3"),
                        together(rotate_to(1, 0), scale_to(1, 0.4), move_to(1, {272.21, 213.01})));
    after(2, &KittyWakeup_View2::Tool_Entry_Exit);
}

void KittyWakeup_View2::Cheer_Kitty() {
    Tap_Sound();
    Accept_Tap();
    Particle_Use(*this, kitty_asset("WKV_Heart_Particle.plist"), 0.2, {271.36, 649.06});
    // Happy goes on looping after the single Sleepy_Mood_2, and so lasts through the ending.
    standing_kitty->play_then_loop("Sleepy_Mood_2", "Happy");
    play_kitty_sound("Character_Happy_%d_SFX.mp3", 1);
    after(1, &KittyWakeup_View2::Tool_Entry_Exit);
}

void KittyWakeup_View2::View_Done() {
    KWV2_STN->Icon_Hide();
    Particle(*this, Screen_Centre, 1, Falling_Stars, 1);
    IS_Print = true;  // the level's end is reported, though this screen's start was not
    KWV2_STN->Level_Complete_Call();
}

}  // namespace game
