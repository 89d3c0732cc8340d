/*
 * Treats the kitty's fever in five steps: thermometer, ice bag, eye drops, syrup poured into a
 * spoon, and the spoon given to her. Tool_Entry_Exit moves to the next step and brings its tool,
 * and Drop_Tool hands a released tool to the handler of the step, which does nothing if the target
 * was missed. On a hit the handler calls Let_It_Work, starts animations that run side by side, and
 * calls End_Step, which leads back to Tool_Entry_Exit. The durations are separate numbers that
 * have to agree, so a change to one animation means checking the others in its handler.
 */
#include "kitty_care/hygiene_health/Doctor_View_Fever.h"

#include <algorithm>

namespace game {
namespace {

struct Eye {
    Vec2 at;
    const char* red_slot;
};
// treated uses the same index, and Next_Eye points at the first entry until that eye is done.
constexpr std::array<Eye, 2> Eyes{{{{267, 721}, "L_Red_Eye"}, {{369, 721}, "R_Red_Eye"}}};

constexpr Vec2 Mouth{327, 648};
// The finger holds the thermometer under its middle; its tip is the left end.
constexpr Vec2 Thermometer_Tip{-100, 36};
constexpr Vec2 Forehead{326, 825};
constexpr double Linger = 1.2;  // of the pointer at its target

// Each circle is a small place on her face, where the pointer points: a tool that a fingertip's spread beside it brings
// there counts too.
bool Meets_Circle(const Rect& box, Vec2 centre, float radius) {
    // Clamping the centre to the box gives the box's nearest point, or the centre itself when it
    // lies inside, at distance 0. For a box from 100 to 200 both ways and a centre at {230, 240}
    // that is {200, 200}, 50 away. The box must not have a negative size, or std::clamp is
    // undefined.
    const Vec2 nearest{std::clamp(centre.x, box.x, box.right()), std::clamp(centre.y, box.y, box.top())};
    return distance(nearest, centre) <= radius + Fingertip_Spread;
}

// The spoon stands out by a wide screen's right edge, so what happens over it goes along, or it would miss it.
Vec2 By_Spoon(Vec2 point) {
    return point + Vec2{Max_Gap_WIDTH, 0};
}

}  // namespace

// ---- Building the scene ----

Doctor_View_Fever::Doctor_View_Fever() : Doctor_Visit(Right_Row, "Sad", {"Red_Head", "L_Red_Eye", "R_Red_Eye"}) {
    sweat = {&add<Particles>({.at = {377, 825}, .scale = 0.7, .z = 1}, kitty_asset("Sweat_Particle_%d.plist", 1)),
             &add<Particles>({.at = {255, 823}, .scale = 0.7, .z = 1}, kitty_asset("Sweat_Particle_%d.plist", 2))};
    // The mercury is a child of the meter, so the two appear, scale and vanish together.
    meter = &Create_Sprt(*this, "DV_Temprature_Back.png",
                         {.at = {585 + Max_Gap_WIDTH, 568}, .scale = 0.4, .z = 1, .visible = false});
    mercury =
        &meter->add<ProgressBar>({.at = meter->size.centre()}, kitty_asset("DV_Temprature_Up.png"), FillFrom::Bottom);
    Build_Tools();

    Tool_Entry_Exit(1);
    after(0.4, &View::Preload_Sound);
}

void Doctor_View_Fever::Build_Tools() {
    Add_Side_Plate("DV_Thermometre_Thumb.png", {-80, 100}, {0.5, 0});
    // Cap and shadow are children of the plate's thumb, which shows a different tool in each step.
    // They stay hidden until it is the bottle's turn.
    bottle_cap = &Create_Sprt(*thumb, "DV_Medicine_Bottle_Cap.png", {.at = {92, 285}, .z = 1, .visible = false});
    bottle_shadow = &Create_Sprt(*thumb, "DV_Medicine_Bottle_Shadow.png", {.at = {92, 20}, .z = -1, .visible = false});
    // It waits 500 to the right of its place. The bottle's step slides it in by that distance, and
    // the last step slides it out.
    spoon = &Create_Sprt(*this, "DV_Syrup_Spoon.png", {.at = By_Spoon({520 + 500, 130}), .scale = Item_Scale, .z = 1});
    spoon_syrup = &Create_Sprt(*spoon, "DV_Spoon_Syrup.png", {.at = {75, 56}, .scale = 0});

    // It rides on held_tool, which serves for all the tools, so Touch_Step shows it for the
    // thermometer only.
    reading_label =
        &held_tool->add<Label>({.at = {205, 45}, .rotation = 5, .visible = false}, numbered("%d C", reading),
                               TextStyle{.font = kitty_asset("MilkyNice-Clean.ttf"), .size = 22});
    // The offset is the same as that of spoon_syrup on the spoon, so the syrup keeps its place in
    // the picture when the spoon is picked up.
    held_syrup = &Create_Sprt(*held_tool, "DV_Spoon_Syrup.png", {.at = {75, 56}, .visible = false});
    eye_drop_particle =
        &add<Particles>({.at = Park_Position, .z = 4}, kitty_asset("DV_Eyedrop_Particle.plist"), Positioning::Grouped);
    syrup_particle = &add<Particles>({.at = By_Spoon({417, 177}), .z = 4},
                                     kitty_asset("DV_Liquid_Syrup_Particle.plist"), Positioning::Grouped);
}

void Doctor_View_Fever::Preload_Sound() {
    Preload({"Use_the_Thermometre.mp3", "Use_the_Icebag.mp3", "Give_Syrup_To_Kitty.mp3", "Enable_Home_Btn.mp3",
             "New_scale_up.mp3", "uh.mp3", "Ch_Cry_SFX.mp3", "Icebag_Move.mp3", "fever_check.mp3", "snd_drop.mp3",
             "Syrup_pouring_sfx.mp3", "Drink_SFX.mp3", "Spoon_Fill_With_Syrup.mp3"});
}

// ---- The step driver and the hints ----

// The step begins at once, and the side plate moves after `wait`.
void Doctor_View_Fever::Tool_Entry_Exit(double wait) {
    switch (Next_Step()) {
        case Thermometer:
            side_plate->run(delay(wait), Plate_In("Use_the_Thermometre.mp3"));
            return after(wait + 1, &View::Tool_Indication);
        case Ice_Bag: return Swap_Tool(wait, "DV_Icebag_Thumb.png", "Use_the_Icebag.mp3");
        case Eye_Drops: return Swap_Tool(wait, "DV_Eyedrop_Thumb.png", "Use_the_Eyedrop.mp3");
        case Bottle:
            Swap_Tool(wait, "DV_Medicine_Bottle.png", "Spoon_Fill_With_Syrup.mp3");
            run(delay(wait + 1), [this] { bottle_cap->visible = bottle_shadow->visible = true; });
            // The spoon comes a step before its own, because the bottle is poured over it. Its
            // delay is fixed and does not follow `wait`.
            return spoon->run(delay(1.5), kitty_sound("PanelIn.mp3"), back_out(move_by(0.7, {-500, 0})));
        case Spoon:
            side_plate->run(delay(wait), Plate_Out(), kitty_sound("Give_Syrup_To_Kitty.mp3"), hide());
            return after(2, &View::Tool_Indication);
        case Finished:
            spoon->run(delay(wait), kitty_sound("PanelOut.mp3"), Slide_Out(0.7, {500, 0}));
            return after(2, &View::View_Done);
        default: return;
    }
}

void Doctor_View_Fever::Swap_Tool(double wait, const char* thumb_image, const char* prompt) {
    side_plate->run(delay(wait), Plate_Out(), delay(0.3), Show_Thumb(thumb_image), Plate_In(prompt));
    after(wait + 2, &View::Tool_Indication);
}

void Doctor_View_Fever::Tool_Indication() {
    switch (step) {
        // The pointer shows where the finger goes, not the tip: {327, 648} less {-100, 36} is
        // {427, 612}, to the right of the mouth and below it.
        case Thermometer: return Point_From_Plate(150, Mouth - Thermometer_Tip, Linger);
        case Ice_Bag: return Point_From_Plate(150, Forehead, Linger);
        case Eye_Drops: return Point_From_Plate(150, Next_Eye(), Linger);
        case Bottle: return Point_From_Plate(150, By_Spoon({444, 101}), Linger);
        case Spoon: return pointer->Glide(spoon->position, {320, 655}, Linger);
        default: return;
    }
}

void Doctor_View_Fever::Tap_Indication() {
    switch (step) {
        case Thermometer: return pointer->Point_At(Mouth - Thermometer_Tip);
        case Ice_Bag: return pointer->Point_At(Forehead);
        case Eye_Drops: return pointer->Point_At(Next_Eye());
        case Bottle: return pointer->Point_At(By_Spoon({458, 113}));
        case Spoon: return pointer->Point_At({319, 654});
        default: return;
    }
}

Vec2 Doctor_View_Fever::Next_Eye() const {
    return Eyes[treated[0] ? 1 : 0].at;
}

// The reward for the pour comes just after the spoon's step has begun, so from then on she stays happy.
void Doctor_View_Fever::Tool_Completed_Particle() {
    if (step > Bottle) {
        kitty->loop("Happy");
    } else {
        kitty->play_then_loop("Happy", "Sad");
    }
    Doctor_Visit::Tool_Completed_Particle();
}

// ---- Touches ----

void Doctor_View_Fever::Touch_Step() {
    constexpr std::array Use_Images{"DV_Thermometre_Use.png", "DV_Icebag_Use.png", "DV_Eyedrop_Use.png",
                                    "DV_Medicine_Bottle.png"};
    // The images above stand in the order of the steps and end with the bottle. Later steps have
    // to leave here, or the lookup would run past the four entries and throw.
    if (step >= Spoon) return Spoon_Click();
    if (Hand_Object_Click(Use_Images.at(step - Thermometer))) reading_label->visible = step == Thermometer;
}

void Doctor_View_Fever::Spoon_Click() {
    // The spoon cannot be taken while it is still moving, as when it slides in.
    if (spoon->busy() || !Picked(*spoon, Spoon)) return;
    Click_Common_Action(*spoon, kitty_asset("DV_Syrup_Spoon.png"), touch_point);
    held_syrup->visible = true;
}

void Doctor_View_Fever::Touch_Moved() {
    if (tool_held) held_tool->position = touch_point;
}

void Doctor_View_Fever::Drop_Tool() {
    switch (step) {
        case Thermometer: return Thermometer_End();
        case Ice_Bag: return IceBag_End();
        case Eye_Drops: return Eyedrop_End();
        case Bottle: return Syrup_End();
        case Spoon: return Spoon_End();
        default: return;
    }
}

// ---- The treatments ----

// A tool has been dropped where it belongs. It works by itself for a while, and then it goes home.
void Doctor_View_Fever::Let_It_Work(double seconds) {
    Reset_Began();
    after(seconds, &View::Tool_End);
}

// Tool_Entry_Exit follows after `seconds` and gets `plate_wait` as its own wait. Each handler
// passes at least the time it gave Let_It_Work, for example 5.2 against 5, so that the next step
// does not begin before the old tool is due to go home.
void Doctor_View_Fever::End_Step(double seconds, double plate_wait) {
    Finish_Step();
    after(seconds, &View::Tool_Entry_Exit, plate_wait);
}

// Schedules one small drop in alpha for each tenth of a second. With 20 the slot goes to 0.95 at
// 0.1 s, 0.9 at 0.2 s and exactly 0 at 2 s; with 0 nothing happens. The actions keep the pointer
// and not the text, so `slot` must outlive the fade, as string literals do.
void Doctor_View_Fever::Fade_Slot(const char* slot, int tenths_of_a_second) {
    for (int tenth = 1; tenth <= tenths_of_a_second; ++tenth) {
        const float alpha = 1 - static_cast<float>(tenth) / static_cast<float>(tenths_of_a_second);
        kitty->run(delay(0.1 * tenth), [this, slot, alpha] { kitty->set_slot_alpha(slot, alpha); });
    }
}

void Doctor_View_Fever::Thermometer_End() {
    const Rect box = held_tool->box();
    // Only the leftmost 35 of the box counts, in a band 50 high around its middle, so the
    // thermometer's body over the mouth is no hit.
    const Rect tip{box.x, box.centre().y - 25, 35, 50};
    if (!Meets_Circle(tip, {318, 662}, 7)) return;
    Let_It_Work(5);
    kitty->loop("Open_Mouth_Bactaria");
    held_tool->run(move_to(0.2, {429, 625}));

    play_kitty_sound("Enable_Home_Btn.mp3");
    meter->run(show(), back_out(scale_to(0.2, Item_Scale)), Press(0.1, Item_Scale));
    // The mercury rises from 1 s to 3 s and the label counts from 1.3 s to 3.3 s, so both are
    // finished before the thermometer goes home at 5 s.
    mercury->run(delay(1), kitty_sound("New_scale_up.mp3"), progress_to(2, 80));
    const auto wince_at_100 = [this] {
        // Each round tests the reading before it pauses and counts, so the sound for 100 comes as
        // the round after it begins.
        if (reading == 100) play_kitty_sound("uh.mp3");
    };
    const auto count_up = [this] {
        reading_label->set_text(numbered("%d C", ++reading));
        tool_sound.Overlap(kitty_asset("fever_check.mp3"));
    };
    reading_label->run(delay(1.3), repeat(10, wince_at_100, delay(0.2), count_up));

    Reward({316, 657}, 4);
    End_Step(5.2, 0.1);
}

void Doctor_View_Fever::IceBag_End() {
    // Only the middle 80 by 80 of the bag counts, so a corner on the forehead is not enough.
    if (!Meets_Circle(Rect::around(held_tool->box().centre(), {80, 80}), {317, 832}, 20)) return;
    Let_It_Work(5.6);
    meter->run(delay(5.8), back_in(scale_to(0.2, 0.3)), hide());
    // It falls from the 80 that the thermometer's step left, and is down at 5 s, before the meter
    // shrinks away at 5.8 s.
    mercury->run(delay(2), kitty_sound("New_scale_up.mp3"), progress_to(3, 20));

    const auto perspire = [this] {
        sweat[0]->restart();
        sweat[1]->run(delay(0.2), [this] { sweat[1]->restart(); });
    };
    const Action bounce =
        sequence(jump_by(0.5, {}, 25), kitty_sound("Icebag_Move.mp3"), scale_to(0.2, {0.65, 0.6}), scale_to(0.2, 0.6));
    // A bounce takes 0.5 + 0.2 + 0.2 = 0.9 s. One and then five more make 5.4 s, and with the 0.2
    // s move that fills the 5.6 s given to Let_It_Work.
    held_tool->run(move_to(0.2, {323, 807}), perspire, bounce, kitty_sound("Ch_Cry_SFX.mp3"), repeat(5, bounce));
    Fade_Slot("Red_Head", 50);

    Reward({316, 657}, 5.7);
    End_Step(5.8, 0.2);
}

void Doctor_View_Fever::Eyedrop_End() {
    const auto drip = [this] { eye_drop_particle->restart(); };
    for (std::size_t i = 0; i < Eyes.size(); ++i) {
        const Eye& eye = Eyes.at(i);
        // An eye already treated is passed over. If the dropper reaches both eyes, the first
        // untreated one in the table is taken, and the return below keeps it to one eye for each
        // drop.
        if (treated.at(i) || !Meets_Circle(held_tool->box(), eye.at, 10)) continue;
        treated.at(i) = true;
        Let_It_Work(2);
        kitty->loop("Sad_Without_Blink");
        eye_drop_particle->position = eye.at + Vec2{0, 45};
        // For the eye at {267, 721} the dropper goes to {327, 766} and the drops fall from {267,
        // 766}. The move and four drops take 1.6 s, within the 2 s allowed.
        held_tool->run(move_to(0.2, eye.at + Vec2{60, 45}), drip, repeat(4, kitty_sound("snd_drop.mp3"), delay(0.35)));
        Fade_Slot(eye.red_slot, 20);

        Reward(eye.at, 2);
        // After the first eye the step stays at the eye drops, and the hint for the other eye
        // comes 3 s after the drop.
        if (treated[0] && treated[1]) return End_Step(2.2, 0.2);
        // Not before the dropper is sent home, which cancels any hint.
        return run(delay(2), [this] { after(1, &View::Tool_Indication); });
    }
}

void Doctor_View_Fever::Syrup_End() {
    if (!held_tool->meets(*spoon)) return;
    const auto pour = [this] {
        syrup_particle->restart();
        tool_sound.Loop(kitty_asset("Syrup_pouring_sfx.mp3"));
    };
    const auto stop_pouring = [this] {
        syrup_particle->stop();
        tool_sound.Stop();
    };
    // Moving takes 0.2 s, tipping 0.2 s, pouring 2 s and turning upright 0.2 s, which makes 2.6 s.
    // The second turn and shift undo the first exactly.
    Let_It_Work(2.6);
    // The bottle tips over the spoon where a wide screen has put it.
    held_tool->run(move_to(0.2, By_Spoon({335, 18})), together(rotate_by(0.2, 70), move_by(0.2, {-80, 100})), pour,
                   delay(2), stop_pouring, together(rotate_by(0.2, -70), move_by(0.2, {80, -100})));
    // The spoon fills from 0.5 s to 2 s, inside the pour, which lasts from 0.4 s to 2.4 s.
    spoon_syrup->run(delay(0.5), scale_to(1.5, 1));

    // 2.7 s is just past the 2.6 s given to End_Step, so Tool_Completed_Particle finds the spoon's
    // step already begun.
    Reward(By_Spoon({466, 103}), 2.7);
    End_Step(2.6, 1);
}

void Doctor_View_Fever::Spoon_End() {
    if (!Meets_Circle(held_tool->box(), {320, 661}, 10)) return;
    const auto drink = [this] {
        kitty->loop("Drinking");
        tool_sound.Loop(kitty_asset("Drink_SFX.mp3"));
    };
    // 0.2 s to reach the mouth and 4.9 s of drinking.
    Let_It_Work(5.1);
    held_tool->run(move_to(0.2, {415, 595}));
    // The syrup on the resting spoon is hidden while the held one is in use, so the spoon is empty
    // when it is back in its place.
    spoon_syrup->visible = false;
    // The syrup shrinks to nothing while it drifts left towards her mouth, and the drinking starts
    // only when the spoon has arrived.
    held_syrup->run(delay(0.2), drink, together(scale_to(4.9, 0), move_by(4.9, {-50, 20})));

    Reward({314, 662}, 5.2);
    End_Step(5.3, 1);
}

}  // namespace game
