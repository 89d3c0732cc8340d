/*
 * Plays a short scene in which a towel wipes water drops off a kitty and a dryer then finishes the
 * job, before thumbs leave and the level is reported complete. Timers carry it from the
 * constructor through Enter_Effect to Tool_Entry_Exit, which moves to the next step and offers
 * that step's thumb. Touches then lift the tool, drag held_tool and the probe, and pass each move
 * to the towel's or the dryer's action, which marks the thumb Done. The step number indexes both
 * Tool_Uses and tools, so their order must follow the Step enum.
 */
#include "kitty_care/hygiene_health/KittyBath_View1.h"

namespace game {
namespace {

// The count also sets what one drop is worth on the progress bar: 100 / 29, or about 3.45 percent.
constexpr std::array<Vec2, 29> Drop_Places{{
    {262.83, 807.78}, {300.37, 829.97}, {339.63, 831.68}, {378.88, 790.72}, {317.44, 772.80}, {317.44, 722.45},
    {231.25, 706.24}, {220.16, 754.02}, {407.89, 704.53}, {409.60, 761.70}, {359.25, 665.28}, {308.05, 656.74},
    {269.65, 609.81}, {241.49, 573.12}, {365.23, 617.49}, {336.21, 582.50}, {309.76, 594.45}, {287.57, 545.81},
    {350.72, 539.84}, {399.36, 579.94}, {409.60, 537.28}, {312.32, 521.92}, {223.57, 519.36}, {275.63, 381.12},
    {354.99, 381.12}, {268.80, 340.16}, {294.40, 328.21}, {349.01, 320.53}, {368.64, 351.25},
}};

struct Tool_Use {
    const char* image;
    const char* sound;
    double scale;
    // From the finger to where the tool works: with the finger at (400, 300) the dryer's probe
    // stands at (320, 580).
    Vec2 probe_offset;
};
constexpr std::array<Tool_Use, 2> Tool_Uses{{
    {"KBV_Use_Tool_5.png", "KBV_Towel_Rub_SFX.mp3", 1, {0, 150}},
    {"KBV_Use_Tool_6.png", "KBV_Dryer_SFX.mp3", Item_Scale, {-80, 280}},
}};

// The dryer adds 0.3 a move, so an empty bar gets here after about 330 moves; Dryer_Action then
// sets it to a full 100.
constexpr double Dry_Percent = 99;

// Both ghosts end on the kitty's middle. The towel's picture, 220 high, stands on the finger, so its centre is so far
// above where the towel works.
constexpr Vec2 Kitty_Middle{327.68, 591.04};
// (0, 110) - (0, 150) = (0, -40): the picture's centre lies 40 below the point that wipes.
constexpr Vec2 Towel_Over_Work = Vec2{0, 110} - Tool_Uses[KittyBath_View1::Towel].probe_offset;

}  // namespace

KittyBath_View1::KittyBath_View1()
    : Bathroom({.direction = Left_Row, .reports = false, .first_step = Opening, .screen_name = "KittyBath_View1"}) {
    add_sprite(kitty_asset("KBV_Carpet.png"), {.at = {320, 234}});
    kitty = &Add_Kitty({.at = {320, 220.69}, .scale = 0.45});
    drops = Add_Drops(add<Layer>(), Drop_Places);
    for (Sprite* drop : drops) drop->run(Dripping(Item_Scale, 25));

    Add_Bottom_Panel();
    tools[Towel].thumb = &Add_Thumb(kitty_asset("KBV_Tool_Thumb_%d.png", 5), 221.31);
    tools[Dryer].thumb = &Add_Thumb(kitty_asset("KBV_Tool_Thumb_%d.png", 6), 391.31);
    Add_Tool_Parts(1);
    // Both emitters are children of held_tool, so they travel with whichever tool is in the hand.
    tools[Towel].particles =
        &held_tool->add<Particles>({.at = {79.23, 118.61}, .z = -1}, kitty_asset("KBV_Towel_Particle.plist"));
    tools[Dryer].particles =
        &held_tool->add<Particles>({.at = {77.65, 349.86}, .z = -1}, kitty_asset("KBV_Dryer_Particls.plist"));

    after(0.5, &KittyBath_View1::Enter_Effect);
}

// ---- The step driver and the hints ----

void KittyBath_View1::Enter_Effect() {
    Happy_Voice(10);
    tools[Towel].thumb->run(delay(0.2), back_out(move_by(1, {0, 500})));
    tools[Dryer].thumb->run(delay(0.4), back_out(move_by(1, {0, 500})));
    // The later thumb comes to rest at 0.4 + 1 = 1.4 s, so Offer gets a thumb that no longer
    // moves.
    after(1.5, &KittyBath_View1::Tool_Entry_Exit);
}

// The step advances first, so what follows concerns the new step. With no tool left and Ending
// reached, both thumbs go back down the 500 they came up.
void KittyBath_View1::Tool_Entry_Exit() {
    Next_Step();
    if (const Tool* tool = Current_Tool()) return Offer(*tool->thumb);
    if (step != Ending) return;

    tools[Towel].thumb->run(delay(0.1), back_in(move_by(0.5, {0, -500})));
    tools[Dryer].thumb->run(delay(0.2), back_in(move_by(0.5, {0, -500})));
    play_kitty_sound("KBV_Char_Jump_SFX.mp3");
    kitty->play_then_loop("Jump", "Happy");
    after(3, &KittyBath_View1::View_Done);
}

void KittyBath_View1::Tool_Indication() {
    Reset_Hints();
    ghost->Park();
    const Tool* tool = Current_Tool();
    if (!tool || tool->thumb->tag == Done) return;
    ghost->scale = Tool_Uses[step].scale;
    ghost->Carried({.scale = Tool_Uses[step].scale});
    ghost->Glide(kitty_asset(Tool_Uses[step].image), tool->thumb->position, Ghost_End());
}

// On the kitty's middle; the towel's, once no drop is left there, where it wipes the next one, about which the hand
// sways once the towel is taken.
Vec2 KittyBath_View1::Ghost_End() const {
    // The ghost's position is its picture's centre, so Towel_Over_Work is subtracted to find the
    // point that wipes: for Kitty_Middle that is (327.68, 631.04). Adding it to a drop's position
    // turns that back into a place for the picture.
    if (step != Towel) return Kitty_Middle;
    // Over the middle of a drop there, where a fingertip beside the ghost's end still wipes it.
    if (const Sprite* under = First_Untouched_Under(drops, Probe_Box_At(Kitty_Middle - Towel_Over_Work)))
        return under->position_in(*this) + Towel_Over_Work;
    const Sprite* drop = First_Untouched(drops);
    return drop ? drop->position_in(*this) + Towel_Over_Work : Kitty_Middle;
}

void KittyBath_View1::Tap_Indication() {
    // Each drop needs wiping: the hand sways about where the finger takes the towel's working end to the next one.
    if (const Sprite* drop = First_Untouched(drops); drop && step == Towel) {
        // The reverse of the sum in Touch_Moved: to wipe a drop at (300, 800) the finger must be
        // at (300, 650), and the sway starts 75 to the left of it.
        const Vec2 finger = drop->position_in(*this) - Tool_Uses[Towel].probe_offset;
        return pointer->Sway_From(finger - Vec2{75, 0});
    }
    pointer->Sway_From(kitty->position + Vec2{-100, 280});
}

// ---- Touches ----

void KittyBath_View1::Touch_Began() {
    const Tool* tool = Current_Tool();
    if (!tool || !Ready_For_Touch() || !Picked(*tool->thumb, step)) return;
    const Tool_Use& use = Tool_Uses[step];
    Bring_Progress_In(*tool->thumb);
    tool_sound.Loop(kitty_asset(use.sound));
    tool->particles->restart();
    Click_Common_Action(*tool->thumb, kitty_asset(use.image), {.scale = use.scale});
    if (step == Towel) held_tool->run(forever(Rock(0.3, 3)));
}

void KittyBath_View1::Touch_Moved() {
    if (!tool_held) return;
    held_tool->position = touch_point;
    probe->position = touch_point + Tool_Uses[step].probe_offset;
    step == Towel ? Towel_Action() : Dryer_Action();
}

void KittyBath_View1::Touch_Ended() {
    if (!tool_held) return;
    Tool_End();
    after(0.5, &KittyBath_View1::Tool_Indication);
}

void KittyBath_View1::Tool_End() {
    // The kitty's name serves as a flag: "Animate" while the rubbing loop plays. Reading and
    // clearing it in one go starts the "Normal" loop just when there was a rubbing loop to end.
    if (std::exchange(kitty->name, "Not_Animate") == "Animate") kitty->loop("Normal");
    if (const Tool* tool = Current_Tool()) Put_Back(*tool->thumb);
}

bool KittyBath_View1::Job_Done() const {
    const Tool* tool = Current_Tool();
    return tool && tool->thumb->tag == Done;
}

void KittyBath_View1::Tool_Done_Particle() {
    done_particle->restart();
    play_kitty_sound("KBV_ToolDone_SFX.mp3");
    if (busy()) return;  // still praising the last one
    Appriciation();
    run(delay(1), [] { Happy_Voice(15); });
}

// ---- The steps ----

void KittyBath_View1::Towel_Action() {
    // No drop is wiped while the bar is still filling from the last one, so a fast sweep cannot
    // run ahead of the bar.
    if (progress->Filling()) return;
    if (Sprite* drop = First_Untouched_Under(drops, probe->box())) {
        Wear_Off(*drop, 255);
        progress->Advance(100.0 / Drop_Places.size(), 11, 0.2);
        Enjoy_Rubbing();
    }
    progress->Cheer_On();

    // The end is judged by the drops, not by the bar, so rounding in 29 shares cannot hold it up.
    // Job_Done keeps further moves from finishing the tool twice.
    if (!First_Untouched(drops) && !Job_Done()) {
        Finish_Tool(*tools[Towel].thumb);
        kitty->play_then_loop("Happy", "Normal");
    }
}

void KittyBath_View1::Dryer_Action() {
    // Reaches 100 to either side of the kitty's centre, 100 below it and 200 above: for a centre
    // at (320, 500), x runs from 220 to 420 and y from 400 to 700.
    const Rect fur{kitty->box().centre() - Vec2{100, 100}, Size{200, 300}};
    if (probe->box().meets(fur)) {
        if (progress->Percent() < Dry_Percent) {
            progress->bar.set_percent(progress->Percent() + 0.3);
            progress->star.position.x += 1;
        }
        Enjoy_Rubbing();
    }
    if (progress->Percent() < Dry_Percent) progress->Cheer_On();

    if (progress->Percent() >= Dry_Percent && !Job_Done()) {
        progress->bar.set_percent(100);
        Finish_Tool(*tools[Dryer].thumb);
        kitty->play_then_loop("Happy", "Normal");
    }
}

void KittyBath_View1::Enjoy_Rubbing() {
    Reset_Hints();
    Throttled_Voice(10);
    // The loop starts on the first rub alone; starting it on each move would keep throwing the
    // animation back to its beginning.
    if (std::exchange(kitty->name, "Animate") != "Animate") kitty->loop("Showering");
}

void KittyBath_View1::View_Done() {
    IS_Print = true;  // the level's end is reported, though this screen's start was not
    KBV1_STN->Icon_Hide();
    Particle(*this, Screen_Centre, 1, Falling_Stars, 1);
    KBV1_STN->Level_Complete_Call();
}

}  // namespace game
