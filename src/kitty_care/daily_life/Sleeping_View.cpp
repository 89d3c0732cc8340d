/*
 * Runs the bedtime level as one fixed chain of steps, from the garbage to the lamp. The current
 * step decides what a touch does, what the hints point at and how a tool is put back. Tools and
 * junk are dragged: a click hides the thing and lends a picture to held_tool, moves carry it, and
 * the release asks the step whether it accepts the drop. An accepted drop calls Let_Go, which
 * clears tool_held; otherwise Touch_Ended sends the thing home. Whatever completes a step calls
 * Next_Step and, before the lamp, queues the next hint.
 */
#include "kitty_care/daily_life/Sleeping_View.h"

#include "kitty_care/Kitty.h"

namespace game {
namespace {

constexpr std::array<Vec2, Sleeping_View::Garbage_Count> Garbage_Places{
    {{51, 253}, {211, 166}, {93, 80}, {406, 274}, {422, 532}, {239, 309}, {344, 594}}};
constexpr std::array<Vec2, 2> Puddle_Places{{{163, 82}, {194, 313}}};
constexpr std::array<Vec2, 3> Mosquito_Places{{{586.24, 895.68}, {83.63, 426.34}, {596.48, 230.93}}};
constexpr Vec2 Dustbin_Point{500, 150};
constexpr Vec2 Kitty_Home{119, 180};
// Tested against the finger, not against the kitty's picture. It spans x 331 to 581 and y 527 to
// 777, so the hint's point for the bed, 379, 586, must stay inside it.
constexpr Rect Bed_Area{331, 527, 250, 250};

// From the finger to what it carries.
constexpr Vec2 Garbage_Offset{0, 35};
// She hangs 250 below the finger. The hint for taking her points at 134, 425, which puts her at
// 134, 175, so close to Kitty_Home that she hardly jumps when taken there.
constexpr Vec2 Kitty_Offset{0, -250};

// The tools wait off the right edge.
constexpr Vec2 Inwards{-500, 0};

Action Move_In() {
    return move_by(0.5, Inwards);
}

// The exact opposite of Move_In, so that the tool plate can go out and in again between steps and
// still stop at the same place.
Action Move_Out() {
    return move_by(0.5, -Inwards);
}

Action Enter_After(double seconds) {
    return sequence(delay(seconds), kitty_sound("PanelIn.mp3"), Move_In());
}

Action Leave_After(double seconds) {
    return sequence(delay(seconds), kitty_sound("PanelOut.mp3"), Move_Out());
}

}  // namespace

Sleeping_View::Sleeping_View() : Bedroom({.first_step = Garbage, .panel_z = 5}) {
    Build_Room();
    Build_Kitties();
    Build_Mess();
    Add_Lamp("Sleep_Lamp.png", {.at = {431, 975}, .scale = Item_Scale});
    Build_Tools();
    flowers = &add<Particles>({.at = Screen_Centre}, kitty_asset("Sleep_Flower.plist"));
    pointer = &add<Pointer_Hint>({.z = 3});
    night = &add_sprite(kitty_asset("Sleep_Night_Image.png"), {.at = Screen_Centre, .z = 3, .opacity = 0});

    Hint_After(1.5);  // once the dustbin has come in: the junk cannot be taken before
    Touch_Duration(0.5);
    // The bin starts at 0.5 seconds and slides for 1, which makes the 1.5 that the first hint
    // waits. The sounds load at 0.4, ahead of the first voice.
    after(0.5, &Sleeping_View::Dustbin_Entry);
    after(0.4, &Sleeping_View::Preload_Sound);
    Preload_Blanket_And_Curtain();
}

void Sleeping_View::Build_Room() {
    Add_Room(SEL_Curtain);
    Add_Mat();
    Add_Bed_Back();
    // Added between the back of the bed and the furniture, so that she is drawn with the blanket
    // over her. She stays hidden until Character_Set fades her in.
    sleeping_kitty = &add<Skeleton>({.at = {408, 525}, .scale = 0.66, .opacity = 0, .visible = false},
                                    Sleep_Kitty_skeletonData[Selected_Character]);
    Add_Furniture(SEL_Bed, SEL_Blanket, blanket_frame);
    add_sprite(kitty_asset("Sleep_Pot.png"), {.at = {15, 510}, .scale = Item_Scale, .anchor = {0.5, 0}});
    table_radio = &add<Table_Radio>({.at = {102, 518}, .scale = Item_Scale, .anchor = {0.5, 0}, .visible = false});
}

void Sleeping_View::Build_Kitties() {
    // One kitty is played by two skeletons here: this one walks from x = 119 - 500 = -381 to
    // Kitty_Home, where Walk_In swaps it for the standing one.
    walking_kitty = &add<Skeleton>({.at = Kitty_Home + Inwards, .scale = 0.37, .visible = false},
                                   Side_Kitty_skeletonData[Selected_Character]);
    walking_kitty->loop("Walking_Normal");
    standing_kitty =
        &add<Skeleton>({.at = Kitty_Home, .scale = 0.37, .visible = false}, Kitty_skeletonData[Selected_Character]);
    standing_kitty->loop("Normal");
    Hide_Slot();
}

// All three wear the night dress, without its cap.
void Sleeping_View::Hide_Slot() {
    Hide_Slots(*walking_kitty, {"trolly", "Cloth_1", "Bottom_Back_1", "Bottom_Front_1", "L_Sleeve_1", "Night_Dress_Cap",
                                "R_Sleeve_1", "Bottom_2_Shadow"});
    Hide_Slots(*sleeping_kitty, {"Bubble", "1", "2", "3", "Night_Dress_Cap"});
    Hide_Slots(*standing_kitty, Extra_Slots() + Default_Top_Slots() +
                                    Slots{"Default_Dress_Bottom", "Night_Dress_Cap", "R_Leg_Nail_2", "L_Leg_Nail_2"});
}

void Sleeping_View::Build_Mess() {
    for (int i = 0; i < std::ssize(puddles); ++i) {
        puddles[i] =
            &add_sprite(kitty_asset("Sleep_Floor_Water_%d.png", i + 1), {.at = Puddle_Places[i], .scale = Item_Scale});
    }
    for (int i = 0; i < Garbage_Count; ++i) {
        garbage[i] =
            &add_sprite(kitty_asset("Sleep_Garbage_%d.png", i + 1), {.at = Garbage_Places[i], .scale = Item_Scale});
    }
    for (int i = 0; i < std::ssize(mosquitoes); ++i) mosquitoes[i] = &add<Mosquito>({.at = Mosquito_Places[i], .z = 3});
}

void Sleeping_View::Build_Tools() {
    dustbin = &add_sprite(kitty_asset("Sleep_Dustbin_Back.png"),
                          {.at = Dustbin_Point - Inwards, .scale = Item_Scale, .z = 2});
    // The front has z 2 and a piece thrown in gets z 1, so the piece falls between the back and
    // the front of the bin.
    dustbin->add_sprite(kitty_asset("Sleep_Dustbin_Front.png"), {.at = dustbin->size.centre(), .z = 2});
    mop_thumb =
        &add_sprite(kitty_asset("Sleep_Mob_Thumb.png"), {.at = {1060, 400}, .scale = Item_Scale, .anchor = {0.5, 1}});
    tool_plate = &add_sprite(kitty_asset("Sleep_Plate_With_Hand.png"), {.at = {1190, 85}, .scale = Item_Scale});
    freshener_thumb = &add_sprite(kitty_asset("Sleep_Freshner_Thumb.png"), {.at = {1060, 120}, .scale = Item_Scale});
    racket_thumb = &add_sprite(kitty_asset("Sleep_Mos_Racket_Thumb.png"),
                               {.at = {1080, 50}, .scale = Item_Scale, .anchor = {0.85, 0}});
    radio_thumb = &add_sprite(kitty_asset("Sleep_Radio.png"), {.at = {1050, 120}, .scale = Item_Scale});
    progress =
        &add<Progress_Panel>({.at = {50 - Max_Gap_WIDTH, 568}, .scale = Item_Scale, .rotation = 90},
                             kitty_asset("DV_Progress_Back.png"), kitty_asset("DV_Progress_Up.png"), FillFrom::Right);

    // One sprite stands in for whichever tool is in hand. The spray, the smash and the mop's
    // particles are its children, so they follow the finger without code of their own.
    held_tool = &add<Held_Tool>({.z = 4, .visible = false});
    spray = &held_tool->add_sprite(kitty_asset("Sleep_Freshner_Spread.png"), {.at = {-30, 304}, .visible = false});
    smash = &held_tool->add_sprite(kitty_asset("Sleep_Smash.png"),
                                   {.at = {140, 434}, .scale = 1.2, .z = -1, .visible = false});
    mop_particle = &held_tool->add<Particles>({.at = {122, 50}, .z = -1}, kitty_asset("Sleep_Mob_Particle.plist"));
}

void Sleeping_View::Preload_Sound() {
    // clang-format off
    Preload_Sounds({
        "Carpet_move.mp3", "Object_Throw.mp3", "PanelOut.mp3", "Button_Press.mp3", "PanelIn.mp3",
        "clean all the dirt.mp3", "Mob_Cleaning.mp3", "snd_spray.mp3", "they smells so good.mp3", "Bees_SFX.mp3",
        "Tool_Exit.mp3", "Kill_Insect.mp3", "Tool_Enable_SFX.mp3", "Ch_Walking.mp3", "Yawn.mp3", "Lamp_OFF.mp3",
        "she is feeling sleepy now thank you.mp3", "P3_Sleeping.mp3", "Sleeping_Bg_Music.mp3",
        "oh! The room is so messy, put all the things at right place.mp3", "Curtain_Close.mp3"});
    // clang-format on
}

void Sleeping_View::Dustbin_Entry() {
    play_kitty_sound("oh! The room is so messy, put all the things at right place.mp3");
    play_kitty_sound("PanelIn.mp3");
    dustbin->run(back_out(move_by(1, Inwards)));
}

void Sleeping_View::Particle_Create(const char* file, const Props& props) {
    add<Particles>(props, kitty_asset(file)).restart();
}

// ---- The hints ----

void Sleeping_View::Hand_Indication_Call() {
    // Points at what to take or tap next. The step is read when the delayed call fires, not when
    // it was queued, so callers may queue the hint before or after the step changes.
    switch (step) {
        case Garbage:
            // A piece in the hand or in the bin is hidden, so the first one shown is still lying
            // on the floor.
            if (const Sprite* piece = First_Shown(garbage)) pointer->Point_At(piece->position);
            return;
        // Each tool well inside its picture, where a fingertip beside the pointer's still takes it.
        case Mop: return pointer->Point_At(mop_thumb->position - Vec2{0, 70});
        case Freshener: return pointer->Point_At(freshener_thumb->position + Vec2{0, 20});
        case Mosquitoes: return pointer->Point_At(racket_thumb->position + Vec2{-25, 85});
        case Radio: return pointer->Point_At(radio_thumb->position + Vec2{15, 35});
        case To_Bed: return pointer->Point_At(Kitty_Home + Vec2{15, 245});
        case Blanket: return pointer->Point_At(blanket->position + Vec2{70, 0});
        case Music: return pointer->Point_At(table_radio->position + Vec2{0, 70});
        case Lamp: return pointer->Point_At(lamp->position);
        default: return;
    }
}

// Points at where the thing in hand must go. Mob_Intersect calls it again after a puddle is gone,
// to move the pointer to the next one; with none left it just clears the pointer.
void Sleeping_View::Tool_Pick_Indication() {
    pointer->Reset();
    switch (step) {
        case Garbage: return pointer->Point_At(Dustbin_Point + Vec2{0, 65});
        case Mop:
            if (const Sprite* puddle = First_Untouched(puddles)) {
                pointer->Point_At(puddle->position - Vec2{0, 100}, Pointer_Hint::Rubbing);
            }
            return;
        case Freshener: return pointer->Point_At({256, 567.14}, Pointer_Hint::Rubbing);
        case Mosquitoes: {
            for (Mosquito* mosquito : mosquitoes) mosquito->Show_Ring(true);
            // The first that the racket can swat is the one that a swat there takes.
            Mosquito* target = First(mosquitoes, [](const Mosquito& m) { return m.Can_Be_Swatted(); });
            if (target) target->Point_Out();
            return;
        }
        case To_Bed: return pointer->Point_At({379, 586});
        default: return;
    }
}

void Sleeping_View::Reset_Hints() {
    // A hint still waiting on its delay has to be cancelled too, or it would appear after the
    // child has already acted.
    cancel(&Sleeping_View::Hand_Indication_Call);
    pointer->Reset();
}

// ---- Touches and tools ----

void Sleeping_View::Touch_Began() {
    // Touches wait while one of these three is moving: a tool flying home or swinging, the bar
    // sliding, or the bin still swaying or leaving.
    if (!Ready_For_Touch({held_tool, progress, dustbin})) return;
    Curtain_Tap();
    switch (step) {
        case Garbage: return Garbage_Click_Action();
        case Mop: return Mob_Click();
        case Freshener: return Freshner_Click();
        case Mosquitoes: return Racket_Click();
        case Radio: return Radio_Click();
        case To_Bed: return Character_Click();
        case Blanket: return Blanket_Click();
        case Music: return Start_Radio();
        case Lamp: return Lamp_Click();
        default: return;
    }
}

void Sleeping_View::Touch_Moved() {
    if (!tool_held) return;
    // She is carried as herself, without held_tool, and so needs a branch of her own here and in
    // Tool_End.
    if (step == To_Bed) {
        standing_kitty->position = touch_point + Kitty_Offset;
        return;
    }
    held_tool->position = step == Garbage ? touch_point + Garbage_Offset : touch_point;
    if (step == Mop) Mob_Intersect();
    if (step == Freshener) Freshner_Move();
}

// Each case tests the drop and calls Let_Go if it accepts. The mop and the freshener accept only
// when their whole job is done, so an early release sends the tool home and it can be picked up
// again.
void Sleeping_View::Touch_Ended() {
    if (!tool_held) return;
    switch (step) {
        case Garbage: Dustbin_Intersect(); break;
        case Mop: Mob_Done(); break;
        case Freshener: Freshner_Done(); break;
        case Mosquitoes: Racket_Move(); break;
        case Radio: Radio_Move(); break;
        case To_Bed: Character_Set(); break;
        default: break;
    }
    if (!tool_held) return;  // the step has accepted the drop
    Tool_End();
    Let_Go();
    Hint_After(1);
}

void Sleeping_View::Curtain_Tap() {
    if (!Touched(*curtain) || !Throttle(*curtain, 0.2)) return;
    curtain_sound.Play(kitty_asset("Curtain_Close.mp3"));
    Draw_Curtain(!curtain_open);
}

void Sleeping_View::Tap_Sound() {
    Reset_Hints();
    play_kitty_sound(step == Blanket ? "Carpet_move.mp3" : "Button_Press.mp3");
}

// Shared start of a drag. The thumb is remembered in picked, because Tool_End needs it to know
// where held_tool must fly back to, and is hidden so that the tool isn't seen twice.
void Sleeping_View::Click_Common_Action(Sprite& tool, const std::string& image, Vec2 grip_anchor) {
    Tap_Sound();
    picked = &tool;
    tool.visible = false;
    held_tool->Take(image, touch_point, {.anchor = grip_anchor});
    Begin_Drag();
    Tool_Pick_Indication();
}

void Sleeping_View::Let_Go() {
    End_Drag();
    pointer->Reset();
}

// Puts away what is in hand and stops its effects. It switches on step, so it must run before
// Next_Step; called after it, the spray or the mosquitoes' rings would be left on.
void Sleeping_View::Tool_End() {
    mop_particle->stop();
    // Also cancels the delayed start from Freshner_Click. Without it, a freshener dropped within
    // the first second would still set off the flowers.
    flowers->stop_actions();
    flowers->stop();
    switch (step) {
        case Freshener:
            // The puffs repeat for ever and may be stopped while one is showing, hence the
            // explicit hiding.
            spray->stop_actions();
            spray->visible = false;
            break;
        case Mosquitoes:
            for (Mosquito* mosquito : mosquitoes) mosquito->Show_Ring(false);
            break;
        case Radio:
            table_radio->Stop_Blinking();
            // The radio on the table is just a target until the real one is dropped on it, so
            // after a miss it disappears again.
            table_radio->visible = false;
            break;
        case To_Bed: return standing_kitty->run(move_to(0.3, Kitty_Home));
        default: break;
    }
    held_tool->Send_Home(*picked, 0.5);
    held_tool->run(delay(0.6));  // touches wait a moment longer than its flight
}

// ---- Tidying ----

void Sleeping_View::Garbage_Click_Action() {
    if (Sprite* piece = First(garbage, [this](const Sprite& g) { return Can_Pick(g); })) {
        Click_Common_Action(*piece, piece->image_path());
        // The same offset as in Touch_Moved, so that the piece doesn't jump by 35 at the first
        // move.
        held_tool->position += Garbage_Offset;
    }
}

void Sleeping_View::Dustbin_Intersect() {
    // A narrow strip, 30 wide about the bin's middle and reaching 150 up from its mid-height: with
    // the centre at x 500 it runs from 485 to 515. The piece only has to overlap it.
    const Rect mouth{dustbin->box().centre() - Vec2{15, 0}, Size{30, 150}};
    if (!held_tool->box().meets(mouth)) return;
    Let_Go();
    // Must be set before the check for further garbage below, which would otherwise find this
    // piece again and never end the step. The piece itself stays hidden, since Tool_End is not
    // called for it.
    picked->tag = Done;
    held_tool->visible = false;
    play_kitty_sound("Object_Throw.mp3");
    Particle_Create("Complete_Shine_Particle.plist", {.at = dustbin->position + Vec2{0, 60}, .z = 3});
    // A second picture of the piece, now a child of the bin, drops from 410 to 290 in the bin's
    // own coordinates while it turns once.
    dustbin->add_sprite(picked->image_path(), {.at = {200, 410}, .z = 1})
        .run(together(move_by(0.2, {0, -120}), rotate_by(0.2, 360)));
    dustbin->run(delay(0.1), Sway(0.1, {0, -15}));
    if (First_Untouched(garbage)) return Hint_After(1);

    Appriciation();
    dustbin->run(delay(0.3), kitty_sound("PanelOut.mp3"), back_in(move_by(1, -Inwards)));
    mop_thumb->run(delay(2), kitty_sound("PanelIn.mp3"), back_out(Move_In()), kitty_sound("clean all the dirt.mp3"));
    Next_Step();
    Hint_After(3);
}

void Sleeping_View::Mob_Click() {
    if (!Can_Pick(*mop_thumb)) return;
    Click_Common_Action(*mop_thumb, kitty_asset("Sleep_Mob_Use.png"), {0.5, 1});
    Frame_Animation_WO_SOUND(*held_tool, 0, 1, 2, kitty_asset("Sleep_Mob_Use_"), Endless, 0.22);
    held_tool->run(forever(Rock(0.5, 1)));
    if (!progress->Is_In()) ProgressBar_In_Out();
}

void Sleeping_View::Mob_Intersect() {
    // One stroke counts per fill of the bar. Without this wait the puddle would wear off at the
    // rate of the move events, almost at once under a fast finger.
    if (progress->Filling()) return;
    const Rect mop = held_tool->box();
    // Just the lower left 60 by 60 corner of the picture cleans; the handle passes over a puddle
    // without effect.
    const Rect head{mop.x, mop.y, 60, 60};
    Sprite* puddle = First_Untouched_Under(puddles, head);
    if (!puddle) return;

    pointer->Reset();
    progress->Fill(0.98, 0.01);
    mop_particle->restart_unless_active();
    tool_sound.Rub(*background, kitty_asset("Mob_Cleaning.mp3"), 0.65);
    if (!Wear_Off(*puddle, 5)) return;

    Appriciation();
    Particle_Create("Complete_Shine_Particle.plist", {.at = puddle->position, .scale = 0.7});
    Tool_Pick_Indication();
}

void Sleeping_View::Mob_Done() {
    // Reached on release, so the step ends when the child lifts the finger after the last puddle,
    // not at the moment it vanishes.
    if (First_Untouched(puddles)) return;
    ProgressBar_In_Out();
    Let_Go();
    Tool_End();
    // The held mop needs 0.5 seconds to fly home, so its thumb leaves only after 1.
    mop_thumb->run(Leave_After(1));
    freshener_thumb->run(Enter_After(1.5));
    tool_plate->run(delay(1.5), Move_In());
    Next_Step();
    Hint_After(3);
}

void Sleeping_View::Freshner_Click() {
    if (!Can_Pick(*freshener_thumb)) return;
    Click_Common_Action(*freshener_thumb, kitty_asset("Sleep_Freshner_1.png"), {0.5, 0.5});
    Frame_Animation_WO_SOUND(*held_tool, 0, 1, 2, kitty_asset("Sleep_Freshner_"), Endless, 0.2);
    // One puff takes 0.38 seconds, 0.18 hidden and 0.2 shown, and goes on until Tool_End stops it.
    spray->run(forever(delay(0.18), kitty_sound("snd_spray.mp3"), show(), delay(0.2), hide()));
    if (!progress->Is_In()) ProgressBar_In_Out();
    flowers->run(delay(1), [this] {
        pointer->Reset();
        flowers->restart();
    });
}

// Every move counts, anywhere in the room.
void Sleeping_View::Freshner_Move() {
    // Moves don't count while the bar is still sliding in.
    if (progress->busy()) return;
    // At 0.2 percent a move, an empty bar takes about 500 moves, with the praise about halfway.
    // The exchange lets the praise play once, even if the freshener is put back and taken again.
    progress->bar.set_percent(progress->Percent() + 0.2F);
    if (progress->Percent() >= 50 && !std::exchange(praised_smell, true)) {
        play_kitty_sound("they smells so good.mp3");
    }
}

void Sleeping_View::Freshner_Done() {
    if (progress->Percent() < 100) return;
    Appriciation();
    ProgressBar_In_Out();
    Let_Go();
    Tool_End();
    // Timed to the two thumbs: the plate leaves at 1 with the freshener and returns at 1 + 0.5 +
    // 1.5 = 3 with the racket. Change one of these delays and the others must follow. Swat_Done
    // keeps the same match, with 1.5 + 0.5 + 1 = 3 for the radio.
    tool_plate->run(delay(1), Move_Out(), delay(1.5), Move_In());
    freshener_thumb->run(Leave_After(1));
    racket_thumb->run(Enter_After(3), kitty_sound("Bees_SFX.mp3"));
    for (Mosquito* mosquito : mosquitoes) mosquito->run(delay(1), fade_in(1));
    Next_Step();
    Hint_After(4);
}

// ---- The mosquitoes ----

void Sleeping_View::Racket_Click() {
    if (Can_Pick(*racket_thumb)) Click_Common_Action(*racket_thumb, kitty_asset("Sleep_Mos_Racket_Use.png"), {0.85, 0});
}

void Sleeping_View::Racket_Move() {
    Mosquito* mosquito =
        First(mosquitoes, [this](const Mosquito& m) { return m.Can_Be_Swatted() && m.meets(*held_tool); });
    if (!mosquito) return;
    mosquito->Swat();
    // Let_Go comes before the swing, so that Touch_Ended doesn't send the racket home in the
    // middle of it and further moves don't drag it away. Swat_Done does the sending home instead.
    Let_Go();
    held_tool->position = mosquito->position + Vec2{80, -200};
    play_kitty_sound("Tool_Exit.mp3");
    const auto hit = [this, mosquito] {
        Vibrate(55);
        play_kitty_sound("Kill_Insect.mp3");
        mosquito->visible = false;
        smash->visible = true;
        smash->run(delay(0.2), hide());
    };
    // The two tilts cancel out, so held_tool is upright again for its next use. The hit falls at
    // 0.2 seconds, and the wait of 0.22 lets the smash, shown for 0.2, vanish before the racket
    // leaves.
    held_tool->run(tilt_by(0.1, 50), kitty_sound("Tool_Exit.mp3"), tilt_by(0.1, -50), hit, delay(0.22),
                   [this] { Swat_Done(); });
}

void Sleeping_View::Swat_Done() {
    Tool_End();
    // One swing takes one mosquito, after which the racket goes home and has to be picked up again
    // for the next.
    if (First_Untouched(mosquitoes)) return Hint_After(1);
    tool_plate->run(delay(1.5), Move_Out(), delay(1), Move_In());
    racket_thumb->run(Leave_After(1.5));
    radio_thumb->run(Enter_After(3));
    Next_Step();
    Hint_After(4);
}

// ---- Going to bed ----

void Sleeping_View::Radio_Click() {
    if (!Can_Pick(*radio_thumb)) return;
    Click_Common_Action(*radio_thumb, kitty_asset("Sleep_Radio.png"));
    table_radio->Blink();
    // Where the finger puts the held radio over the blinking one.
    const Vec2 from_finger = held_tool->box().centre() - held_tool->position;
    Tell_Hint(*this, *table_radio, Hint_Gesture::Kind::Tap, {table_radio->box().centre() - from_finger});
}

void Sleeping_View::Radio_Move() {
    // A 30 by 30 square at the middle of the held radio has to touch the one on the table; an
    // overlap of the outer edges is not enough.
    if (!Rect::around(held_tool->box().centre(), {30, 30}).meets(table_radio->box())) return;
    Let_Go();
    // Hidden directly instead of through Tool_End, which in this step would also hide the table
    // radio that has just been put down.
    held_tool->visible = false;
    table_radio->Land();
    End_Hint(*table_radio);
    play_kitty_sound("Tool_Enable_SFX.mp3");
    for (const char* file : {"Common_Tap_Particle_1.plist", "Common_Tap_Particle_2.plist"}) {
        Particle_Create(file, {.at = table_radio->position + Vec2{0, 60}, .scale = 1.5});
    }
    tool_plate->run(delay(0.5), Appriciation, Leave_After(0), hide());
    walking_kitty->run(delay(2), [this] { Walk_In(); });
    Next_Step();    // to bed
    Hint_After(8);  // she has walked in a second before
}

void Sleeping_View::Walk_In() {
    her_sound.Loop(kitty_asset("Ch_Walking.mp3"));
    // Both skeletons stand at Kitty_Home when one is hidden and the other shown, so she seems to
    // stop and yawn on the spot.
    walking_kitty->run(show(), move_to(5, Kitty_Home), hide(), [this] {
        her_sound.Stop();
        play_kitty_sound("Yawn.mp3");
        standing_kitty->loop("Yawning");
        standing_kitty->visible = true;
    });
}

// Unlike a tool, she is carried with the panel's buttons still showing.
void Sleeping_View::Character_Click() {
    if (!Can_Pick(*standing_kitty)) return;
    Tap_Sound();
    tool_held = true;
    standing_kitty->position = touch_point + Kitty_Offset;
    Tool_Pick_Indication();
}

void Sleeping_View::Character_Set() {
    // Returning with tool_held still set makes Touch_Ended glide her back to Kitty_Home.
    if (!Bed_Area.contains(touch_point)) return;
    Let_Go();
    // She tips over, shrinks and fades into the bed within a second while the sleeping skeleton
    // fades in over the first half of it, which hides the swap. The sleeping sound starts once she
    // is gone.
    standing_kitty->run(together(rotate_to(1, -60), scale_to(1, 0.3), move_to(1, {609, 463}), fade_out(1)), hide(),
                        [this] { her_sound.Loop(kitty_asset("P3_Sleeping.mp3")); });
    sleeping_kitty->run(show(), fade_in(0.5));
    sleeping_kitty->play_then_loop("Sleeping_1", "Sleeping_2");
    Next_Step();
    Hint_After(1.1);
}

void Sleeping_View::Blanket_Click() {
    if (!Touched(*blanket)) return;
    // Comes before Next_Step because the sound depends on the step.
    Tap_Sound();
    blanket->set_image(kitty_asset("KWV_Blanket_%d_%d.png", SEL_Blanket, ++blanket_frame));
    // Each tap shows the next picture of the blanket, and the step ends two pictures after
    // Turned_Down. Until then the hint below points at the blanket again, and afterwards at the
    // radio.
    if (blanket_frame == Turned_Down + 2) Next_Step();
    Hint_After(1.1);
}

void Sleeping_View::Start_Radio() {
    if (!Touched(*table_radio)) return;
    Tap_Sound();
    table_radio->Play();
    tool_sound.Play(kitty_asset("Sleeping_Bg_Music.mp3"));
    Next_Step();
    Hint_After(1.1);
}

void Sleeping_View::Lamp_Click() {
    if (!Touched(*lamp)) return;
    Reset_Hints();
    Switch_Lamp();
    // Night falls in 1 second and the voice follows at 3, which leaves it 4 seconds before
    // View_Done.
    night->run(fade_in(1), delay(2), kitty_sound("she is feeling sleepy now thank you.mp3"));
    // The lamp is the last step: from here on the step switches fall through to their default, and
    // a tap can do no more than draw the curtain.
    Next_Step();
    after(7, &Sleeping_View::View_Done);
}

void Sleeping_View::View_Done() {
    // The sleeping sound has looped since Character_Set and would otherwise run on under the
    // falling stars, which get 2 seconds before the level is reported complete.
    her_sound.Stop();
    Particle(*this, background->position, 0, Falling_Stars, 1);
    run(delay(2), [this] { Sleeping_STN->Level_Complete_Call(); });
}

}  // namespace game
