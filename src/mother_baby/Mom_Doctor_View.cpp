/*
 * Runs the check-up as a chain of steps moved on by taps and timers. Tool_Entry rewards the step
 * just finished, calls Next_Step and brings on what the new step needs, and Indication_Show then
 * points at it. Touch_Began matches a tap to the current step and starts its tool, which ends by
 * scheduling Tool_Entry again. Blood pressure, oxygen, sonography and glucose share
 * Run_Timed_Tool, while the gel is dragged, poured and rubbed by hand. The delays depend on one
 * another, so a change to the length of an animation affects the timers set beside it.
 */
#include "mother_baby/Mom_Doctor_View.h"

#include "shell/Outside.h"

namespace game {
namespace {

// The tag of the mask once she wears it, and of the gel bottle once it has been poured.
constexpr int Applied = 1;

// Measured within the machine, because the mask is its child and travels with it.
constexpr Vec2 Mask_Rest{510, 70};
constexpr Vec2 Drip_Rest{31, 776};

// Where each tool's burst goes, by step from Blood_Pressure.
constexpr std::array<Vec2, 5> Burst_Places{
    {{178.35, 483.52}, {182.61, 731.84}, {339, 558}, {343, 548}, {186.03, 466.45}}};

// What waits beside the design space is hidden there, or a wide screen would show its edge.
Action Wheel_In(double distance) {
    return sequence(sound("PanelIn.mp3"), Slide_In(0.75, {distance, 0}));
}

Action Wheel_Out() {
    return sequence(sound("Tool_Exit.mp3"), Slide_Out(0.75, {500, 0}));
}

// The folded and the used picture of a tool belong at different points, so picture and place are
// changed in one go.
void Change(Sprite& sprite, const std::string& image, Vec2 at) {
    sprite.set_image(image);
    sprite.position = at;
}

void Frame_Animation_Use(Sprite& sprite, int first, int last, const std::string& prefix, int times) {
    sprite.run(repeat(times, Frames(0.2, prefix, first, last)));
}

}  // namespace

// ---- Building ----

Mom_Doctor_View::Mom_Doctor_View()
    : Activity({.direction = Left_Row, .first_step = Opening, .hint_z = 4, .panel_z = 4}) {
    background = &add_sprite("MDV_Bg.png", {.at = Screen_Centre});
    sonography_thumb = &add_sprite("MDV_Sonography_Thumb.png", {.at = {567, 793}, .scale = Item_Scale});
    baby_image = &add_sprite("MDV_Sonography_Baby_Image.png", {.at = {417, 907}, .scale = 0, .opacity = 0});
    Build_Mother();
    add_sprite("MDV_Side_Table.png", {.at = {320, 113}, .scale = Item_Scale});
    Build_Machine();

    Sprite& glucose_bottle = add_sprite("MDV_Glucose_Bottle.png", {.at = {38, 922}, .scale = Item_Scale});
    // Starts full and is drained to 0 by Gluclose_Tool; z -1 puts the liquid behind the bottle
    // that holds it.
    glucose = &glucose_bottle.add<ProgressBar>({.at = {141, 189}, .z = -1}, "MDV_Glucose.png", FillFrom::Bottom);
    glucose->set_percent(100);
    drip = &add_sprite("MDV_Drip_Fold.png", {.at = Drip_Rest, .scale = Item_Scale});
    probe = &add_sprite("MDV_Sonography_Move.png", {.at = {437, 637}, .scale = Item_Scale, .visible = false});
    curtain = &add_sprite("MDV_Curtain_1.png", {.at = {55 + Max_Gap_WIDTH, 587.62}, .scale = Item_Scale});
    gel_bottle = &add_sprite("MDV_Gel_Bottle.png", {.at = {-183, 272}, .scale = Item_Scale + 0.2, .visible = false});
    gel_bottle->add_sprite("MDV_Gel_Bottle_Shadow.png", {.at = {57, 21}, .z = -1});
    black_screen = &add_sprite("MDV_Black_Screen.png", {.at = Screen_Centre, .opacity = 0});
    Build_Watch();
    progress = &add<Progress_Panel>({.at = {575 + Max_Gap_WIDTH, 562.02}, .scale = Item_Scale, .visible = false},
                                    "MDV_Progress_Back.png", "MDV_Progress_Up.png", FillFrom::Bottom);
    held_tool = &add<Held_Tool>({.at = Park_Position, .z = 2});

    Open_Close_Eye();
    after(1, &Mom_Doctor_View::Tool_Entry);
    Preload_Pictures({"MDV_Happy.png", "MDV_Sad.png", "MDV_Tired.png", "MDV_Character_After_Born.png",
                      "MDV_Oxigen_Mask_Use.png", "MDV_Drip_Run.png"});
    // Frame 1 needs no preloading here, as the curtain has just been built with it.
    for (int frame = 2; frame <= 5; ++frame) Preload_Pictures({numbered("MDV_Curtain_%d.png", frame)});
}

void Mom_Doctor_View::Build_Mother() {
    mother = &add_sprite("MDV_Character.png", {.at = {229, 618}, .scale = Item_Scale});
    closed_eye = &mother->add_sprite("MDV_Close_Eye.png", {.at = {205, 598}});
    face = &mother->add_sprite("MDV_Normal.png", {.at = {358, 403}});
    born_baby = &add_sprite("MDV_Baby_Born.png", {.at = {206, 461}, .scale = Item_Scale, .visible = false});
    add_sprite("MDV_Blenket.png", {.at = {312, 562}, .scale = Item_Scale});
    gel = &add_sprite("MDV_Gel_Stomach.png", {.at = {349, 551}, .scale = 0, .opacity = 0});
}

void Mom_Doctor_View::Build_Machine() {
    constexpr const char* Digits = "digital-7 (italic).ttf";
    machine = &add_sprite("MDV_Machine.png", {.at = {-181, 242}, .scale = Item_Scale, .visible = false});
    // Both texts must stay plain whole numbers, because Blood_Pressure_Tool parses them back to
    // count up.
    upper_number = &machine->add<Label>({.at = {198, 181}}, "60", TextStyle{.font = Digits, .size = 25, .bold = true});
    lower_number = &machine->add<Label>({.at = {198, 138}}, "100", TextStyle{.font = Digits, .size = 25});
    cuff = &machine->add_sprite("MDV_Bp_Machine_1.png", {.at = {-10, 159}, .z = -1});
    mask = &machine->add_sprite("MDV_Oxigen_Mask.png", {.at = Mask_Rest, .z = -1, .visible = false});
    lamp = &machine->add_sprite("MDV_Machine_Off.png", {.at = {299, 80}, .visible = false});
    // Built with picture 3, the last of the run from 0 to 3, so the gauge ends its animation on
    // the picture it started with.
    gauge = &machine->add_sprite("MDV_Oxigen_Pressure_3.png", {.at = {96, 111}, .scale = Item_Scale, .visible = false});
}

void Mom_Doctor_View::Build_Watch() {
    constexpr Vec2 Middle{178, 170};
    watch = &add_sprite("MDV_Watch.png", {.at = {813.17, 604.69}, .scale = Item_Scale, .visible = false});
    // The anchor is the point a hand turns about, so it is set near the end of the picture that
    // sits on the middle of the dial.
    minute_hand = &watch->add_sprite("MDV_Clock_Fork_1.png", {.at = Middle, .anchor = {0.85, 0}, .rotation = 15});
    hour_hand = &watch->add_sprite("MDV_Clock_Fork_2.png", {.at = Middle, .anchor = {0, 0.2}});
    watch->add_sprite("MDV_Watch_Middle.png", {.at = Middle});
}

// ---- The step driver, the hints and her face ----

void Mom_Doctor_View::Tool_Entry() {
    // Until Next_Step is called below, step still names the tool that has just finished. The range
    // check keeps the index within the five places: Sonography, for example, gives 4 - 1 = 3.
    if (step >= Blood_Pressure && step <= Glucose) {
        Particle(*this, Burst_Places.at(step - Blood_Pressure), 0, Plain_Burst, 1);
    }
    // The first call comes from the constructor's timer, when nothing has been done that deserves
    // praise.
    if (step != Opening) Appriciation();

    const auto hint_after = [this](double seconds) { after(seconds, &Mom_Doctor_View::Indication_Show); };
    const auto swap_machine = [this] { Become_Oxygen_Machine(); };
    switch (Next_Step()) {
        case Blood_Pressure: machine->run(Wheel_In(500)); return hint_after(1);
        case Oxygen:
            // The hint comes as the machine stops, not while it still slides in and takes no tap.
            machine->run(Wheel_Out(), swap_machine, delay(0.75), Wheel_In(600));
            // Sliding out, the pause and sliding in last 0.75 seconds each, which adds up to 2.25.
            return hint_after(2.25);
        case Gel:
            machine->run(Wheel_Out());
            // The bottle waits until the machine has gone. It arrives after 1.25 + 0.75 = 2
            // seconds, just ahead of the hint at 2.1.
            gel_bottle->run(delay(1.25), Wheel_In(500));
            return hint_after(2.1);
        case Sonography:
            gel_bottle->run(sound("Tool_Exit.mp3"), back_out(move_by(0.75, {500, 0})));
            return hint_after(1);
        case Glucose: return hint_after(1);
        case Curtain: return hint_after(0.7);  // as touches come back after the drip
        default: return;
    }
}

// Runs between sliding out and sliding in, so the change of parts happens out of sight.
void Mom_Doctor_View::Become_Oxygen_Machine() {
    cuff->visible = upper_number->visible = lower_number->visible = false;
    lamp->visible = mask->visible = gauge->visible = true;
    // Starts 100 further left than the first machine and is sent 100 further in, so both stop at
    // the same place: -181 + 500 = -281 + 600 = 319.
    Change(*machine, "MDV_Oxigen_Machine.png", {-281, 242});
}

// Reads the step when it runs, not when it was scheduled, so one method serves every timer that
// asks for a hint.
void Mom_Doctor_View::Indication_Show() {
    switch (step) {
        case Blood_Pressure: return Point_At(machine->position + Vec2{20, 60});
        // Oxygen takes two taps on the same machine, first for the mask and then for the air, and
        // the hand moves down 50 for the second.
        case Oxygen: return Point_At({355, mask->tag == Applied ? 250 : 300});
        // Each well inside what it points at, where a fingertip beside the hand's still lands on it.
        case Gel: return Point_At(gel_bottle->position + Vec2{10, 40});
        case Sonography: return Point_At({567, 800}, 0);
        case Glucose: return Point_At({60, 880}, -60);
        case Curtain: return Point_At({611.84 + Max_Gap_WIDTH, 608.1}, -240);  // on the curtain, however wide
        default: return;
    }
}

void Mom_Doctor_View::Point_At(Vec2 point, int degrees) {
    MDV_Hand->TapEffect(point, 0, 0.5, Endless, degrees);
}

// A child may be quicker than the hint, which must not then turn up while the tool runs.
void Mom_Doctor_View::Hide_Hint() {
    cancel(&Mom_Doctor_View::Indication_Show);
    MDV_Hand->HideHand();
}

void Mom_Doctor_View::Expression_Show(Mood type) {
    // A happy face has a change back to normal pending for two seconds. Without this stop it would
    // wipe out a sad or tired face set in the meantime.
    face->stop_actions();
    if (type == Happy) {
        face->set_image("MDV_Happy.png");
        face->run(delay(2), change_image("MDV_Normal.png"));
        play_sound(numbered("Women_Happy_Sfx_%d.mp3", random_int(2, 3)));
    } else {
        // These two stay until the next call, unlike the happy face, so each tool that hurts or
        // tires her has to end with Happy.
        face->set_image(type == Sad ? "MDV_Sad.png" : "MDV_Tired.png");
        play_sound("Women_Sad.mp3");
    }
}

void Mom_Doctor_View::Open_Close_Eye() {
    closed_eye->visible = false;
    closed_eye->run(Blinking(2, 0.1));
}

// One call brings the panel in and the next takes it out, so calls must come in pairs.
// Run_Timed_Tool makes both itself; for the gel, the end of pouring makes the first and the end of
// rubbing the second.
void Mom_Doctor_View::Progress_Entry_Exit() {
    progress->visible = progress->Toggle("");
}

// ---- Touches ----

// Unlike most screens, this one answers under an open popup too.
void Mom_Doctor_View::Touch_Began() {
    // One tool at a time: a tap is dropped while something is held, the held tool or the machine
    // is moving, or the bar is still running.
    if (tool_held || held_tool->busy() || machine->busy() || progress->Filling()) return;
    // A wide screen moves the curtain out by its margin, and a tap on it there must still count.
    const Rect curtain_area{550, 400, 100 + Max_Gap_WIDTH, 300};

    if (Picked(*machine, Blood_Pressure)) return Blood_Pressure_Tool();
    // The tag tells the two taps of this step apart: the first puts the mask on, the second starts
    // the oxygen.
    if (Picked(*machine, Oxygen)) return mask->tag == Applied ? Oxigen_Tool() : Put_Mask_On();
    if (Picked(*gel_bottle, Gel)) return Pick_Gel();
    if (Picked(*gel, Gel)) return Pick("MDV_Rub_Hand.png");
    if (Picked(*sonography_thumb, Sonography)) return Sonography_Machine_Tool();
    // The hanging bottle is tested by a fixed area of the scene instead of by its sprite.
    if (Playing(Glucose) && Rect{27, 836, 65, 120}.contains(touch_point)) return Gluclose_Tool();
    if (Playing(Curtain) && curtain_area.contains(touch_point)) Curtain_Action();
}

void Mom_Doctor_View::Touch_Moved() {
    if (!tool_held) return;
    held_tool->position = touch_point;
    // The same drag serves both halves of the gel step: the bottle is carried until it has been
    // poured, then the hand rubs.
    gel_bottle->tag == Applied ? Rub_Gel() : Gel_Move();
}

void Mom_Doctor_View::Touch_Ended() {
    if (tool_held) Tool_End();
}

void Mom_Doctor_View::Accept_Tap() {
    Hide_Hint();
    play_sound("Tap_Button.mp3");
}

void Mom_Doctor_View::Pick(const std::string& image) {
    Accept_Tap();
    Begin_Drag();
    held_tool->Take(image, touch_point, {.anchor = {0.5, 0.5}});
}

void Mom_Doctor_View::Tool_End() {
    Hide_Hint();
    if (gel_bottle->tag == Applied) {
        // Lifting the hand while rubbing loses no progress. It is only parked, and the hint shows
        // the rubbing movement again.
        held_tool->position = Park_Position;
        MDV_Hand->TowWayMove({352.43, 587.62}, {470.19, 597.86}, -150, 0.2, 0.5, Endless);
        tool_held = false;  // the panel's buttons stay hidden until the gel is gone
    } else {
        play_sound("Tool_Exit.mp3");
        held_tool->Send_Home(*gel_bottle, 0.2);
        // Just after the 0.2 seconds the bottle takes to get home, so the hand points at a bottle
        // that is back in its place.
        after(0.21, &Mom_Doctor_View::Indication_Show);
        End_Drag();
    }
}

// The tool works by itself while the bar runs `filling`, and nothing answers until the next one.
void Mom_Doctor_View::Run_Timed_Tool(Action filling, double panel_out, double next_tool) {
    // Both times are seconds from this call, not from the end of the filling, so they must be
    // chosen to suit its length. The step is finished first, which keeps a second tap from
    // starting the tool again.
    Finish_Step();
    Progress_Entry_Exit();
    progress->bar.run(std::move(filling));
    after(panel_out, &Mom_Doctor_View::Progress_Entry_Exit);
    after(next_tool, &Mom_Doctor_View::Tool_Entry);
}

// ---- The steps ----

void Mom_Doctor_View::Blood_Pressure_Tool() {
    Accept_Tap();
    play_sound("Tool_Exit.mp3");
    Change(*cuff, "MDV_Bp_Machine_2.png", {39, 400});
    Expression_Show(Sad);
    tool_sound.Loop("heartbeat.mp3");
    // Adds 1 to both numbers. Twenty rounds of 0.3 seconds take 6 seconds and end at 80 and 120,
    // before the bar is full at 7.
    const auto count_up = [this] {
        for (Label* number : {upper_number, lower_number}) number->set_text(std::to_string(stoi(number->text()) + 1));
    };
    run(repeat(20, count_up, delay(0.3)));

    const auto done = [this] {
        Expression_Show(Happy);
        tool_sound.Stop();
    };
    // The extra second keeps the bar busy until 8, so touches stay blocked past the call of
    // Tool_Entry at 7.5.
    Run_Timed_Tool(sequence(progress_to(7, 100), done, delay(1)), 7.2, 7.5);
}

void Mom_Doctor_View::Put_Mask_On() {
    Accept_Tap();
    // Holds touches off briefly, so that a quick double tap does not put the mask on and start the
    // oxygen at once.
    Touch_Duration(0.5);
    Expression_Show(Tired);
    play_sound("Tool_Exit.mp3");
    Change(*mask, "MDV_Oxigen_Mask_Use.png", {51, 573});
    mask->tag = Applied;
    after(0.2, &Mom_Doctor_View::Indication_Show);
}

void Mom_Doctor_View::Oxigen_Tool() {
    Accept_Tap();
    // The mask is a child of the machine, not of the mother, so it has to be given the same sway
    // to stay on her face.
    for (Sprite* heaving : {mother, mask}) heaving->run(repeat(5, Sway(0.5, {2, 2})));
    lamp->set_image("MDV_Machine_On.png");
    tool_sound.Loop("OxygenMask.mp3");
    pump_sound.Loop("Pressure.mp3");
    // Four pictures of 0.2 seconds, seven times, make about 5.6 seconds, within the 6.8 of the
    // bar.
    Frame_Animation_Use(*gauge, 0, 3, "MDV_Oxigen_Pressure_", 7);

    const auto done = [this] {
        Expression_Show(Happy);
        tool_sound.Stop();
        pump_sound.Stop();
        lamp->set_image("MDV_Machine_Off.png");
        Change(*mask, "MDV_Oxigen_Mask.png", Mask_Rest);
    };
    Run_Timed_Tool(sequence(progress_to(6.8, 100), delay(0.2), done), 7.2, 7.5);
}

void Mom_Doctor_View::Pick_Gel() {
    Pick("MDV_Gel_Bottle.png");
    gel_bottle->visible = false;
    Point_At({379, 591});
}

void Mom_Doctor_View::Gel_Move() {
    // Reached with every move of the finger, and does nothing until the bottle touches this small
    // area on her belly.
    if (!held_tool->box().meets({372, 537, 50, 50})) return;
    // Ends the drag before the pouring starts; otherwise further moves would pull the bottle
    // about, and lifting the finger would send it home.
    End_Drag();
    Hide_Hint();
    Expression_Show(Tired);
    const auto pour = [this] { Drip_Gel(); };
    const auto ready_to_rub = [this] {
        gel_bottle->visible = true;
        // From here on Touch_Moved rubs instead of pouring. It is set only after the bottle has
        // left, when the gel is fully spread.
        gel_bottle->tag = Applied;
        Progress_Entry_Exit();
        MDV_Hand->TowWayMove({295, 572}, {392, 583}, -150, 0.2, 0.5, Endless);
    };
    held_tool->run(move_to(0.3, {391.17, 655.04}), rotate_by(0.3, -130), pour, delay(2.7), rotate_by(0.3, 130),
                   move_by(0.5, {500, 0}), ready_to_rub);
}

void Mom_Doctor_View::Drip_Gel() {
    // The drops start 0.24 seconds apart, the last at 1.2, and each removes itself after its fall.
    // With the gel's 2 seconds of growing, it all fits in the 2.7 seconds the bottle stays tilted.
    for (int i = 1; i <= 5; ++i) {
        Sprite& drop = add_sprite("MDV_Drop.png", {.at = {347, 622}, .scale = Item_Scale, .z = 1, .visible = false});
        drop.run(delay(i * 0.24), sound("Glue_Drop.mp3"), show(), move_by(0.2, {0, -70}), remove_self());
    }
    gel->run(together(fade_in(2), scale_to(2, 1)));
}

void Mom_Doctor_View::Rub_Gel() {
    if (!Touched(*gel)) return;
    Hide_Hint();
    // Moves arrive far faster than the sound plays, so it is held to one start in 1.06 seconds.
    if (Throttle(*background, 1.06)) play_sound("apply_Cream.mp3");
    // Each move over the gel adds 100 / 85, about 1.18 percent, so 85 of them fill the bar.
    progress->bar.set_percent(progress->Percent() + 100.0 / 85);
    // The step ends when the gel has worn off, not when the bar reads full.
    if (!Wear_Off(*gel, 3)) return;

    Finish_Step();
    End_Drag();
    held_tool->position = Park_Position;
    Expression_Show(Happy);
    after(0.2, &Mom_Doctor_View::Progress_Entry_Exit);
    after(0.3, &Mom_Doctor_View::Tool_Entry);
}

void Mom_Doctor_View::Sonography_Machine_Tool() {
    Accept_Tap();
    play_sound("Tool_Exit.mp3");
    probe->visible = true;
    sonography_thumb->visible = false;
    tool_sound.Loop("x-ray.mp3");
    // Fully shown at 0.5 + 6.9 = 7.4 seconds, just before done hides it at 7.5.
    baby_image->run(delay(0.5), together(fade_in(6.9), scale_to(6.9, 1)));

    const auto done = [this] {
        tool_sound.Stop();
        baby_image->visible = probe->visible = false;
        sonography_thumb->visible = true;
    };
    Run_Timed_Tool(sequence(delay(0.5), progress_to(7, 100), done, delay(2)), 8, 8.5);
}

void Mom_Doctor_View::Gluclose_Tool() {
    Accept_Tap();
    Expression_Show(Sad);
    play_sound("Tool_Exit.mp3");
    Change(*drip, "MDV_Drip_Run.png", {103, 630});
    // The bottle empties over the same 7 seconds in which the panel's bar fills, both starting
    // after half a second.
    glucose->run(delay(0.5), sound("injection.mp3"), sound("CH_Ouch.mp3"), progress_to(7, 0));

    const auto done = [this] {
        Expression_Show(Happy);
        Change(*drip, "MDV_Drip_Fold.png", Drip_Rest);
        // Called at 7.5, so touches return at 8.7, which is when the hint of the curtain comes:
        // Tool_Entry at 8 plus 0.7.
        Touch_Duration(1.2);
    };
    Run_Timed_Tool(sequence(delay(0.5), progress_to(7, 100), done, delay(1)), 8, 8);
}

void Mom_Doctor_View::Curtain_Action() {
    Log("Log_0");
    // Moves on to Birth at once, so the curtain takes no second tap while the scene plays.
    Next_Step();
    Accept_Tap();
    play_sound("Carpet_move.mp3");
    Frame_Animation_Use(*curtain, 1, 5, "MDV_Curtain_", 1);
    // Darkness is complete at 1.5 seconds and lifts at 6.5, so Show_Baby can swap the pictures
    // behind it.
    black_screen->run(delay(0.5), fade_to(1, 220), delay(5), fade_out(0.2));
    watch->run(delay(0.5), Slide_In(0.5, {-500, 0}), delay(5.5), back_out(move_by(0.5, {500, 0})), hide());
    hour_hand->run(delay(1), rotate_by(4, 15));
    const auto tick = [this] { tool_sound.Loop("ClockSound.mp3"); };
    // The baby appears at 1 + 4.8 + 0.5 = 6.3 seconds, and Show_Baby also stops the ticking
    // started here.
    minute_hand->run(delay(1), tick, rotate_by(4.8, 360), delay(0.5), [this] { Show_Baby(); });
    // Moves from Birth to Born. Birth lies beyond the steps with a burst, so this call gives
    // praise alone.
    after(6, &Mom_Doctor_View::Tool_Entry);
    after(13.5, &Mom_Doctor_View::View_Done);
}

void Mom_Doctor_View::Show_Baby() {
    play_sound("Carpet_move.mp3");
    Reverse_Frame_Animation(*curtain, 0, 1, 5, "MDV_Curtain_", 1, 0.2);
    Expression_Show(Happy);
    tool_sound.Stop();
    born_baby->visible = true;
    mother->set_image("MDV_Character_After_Born.png");
}

void Mom_Doctor_View::View_Done() {
    MDV_Stn->Hide_All_Btn();
    Particle(*this, Screen_Centre, 0.2, Falling_Stars, 1);
    MDV_Stn->Level_Complete_Call();
}

}  // namespace game
