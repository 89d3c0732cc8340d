/*
 * Runs a chain of steps in which timed moves and dragging take turns. Tool_Entry_Exit moves on to
 * the next step, sends things in or out, and schedules either a hint or its own next call. In a
 * dragging step a touch hides the thing picked and lets `held_tool` stand for it, until its
 * working part meets the target or the finger lifts. Set_Down and Spread_Cheese close such a step
 * and schedule Tool_Entry_Exit again, so control returns to the chain.
 */
#include "mother_baby/Tost_Making_View.h"

namespace game {
namespace {

constexpr Rect Toaster_Slots{57, 518, 278, 81};
constexpr Rect Plate_Zone{333, 190, 210, 157};
// These fit the plate where Clearing puts it, at {243, 380}, and not where it stood before. Move
// that place and these must move with it.
constexpr std::array<Rect, 2> Butter_Zones{{{120, 355, 98, 92}, {276, 355, 98, 92}}};

// What comes in later is built 1000 to the right of its resting place: the plate starts at x 1445
// and stops at 445. The negated vector takes a thing back out.
constexpr Vec2 Leftwards{-1000, 0};

}  // namespace

Tost_Making_View::Tost_Making_View()
    : Cooking_View({.direction = Left_Row, .reports = false, .first_step = Opening, .hint_z = 3}) {
    background = &add_sprite("JMV_BG.png", {.at = Screen_Centre});
    add_sprite("JMV_Table.png", {.at = {320, 251}, .scale = {Item_Scale + 0.2, Item_Scale}});
    Build_Toaster();
    Build_Plate();
    cheese_box = &add_sprite("TMV_Cheese_Box.png", {.at = {1535, 366}, .scale = Item_Scale});
    cheese_spoon = &add_sprite("TMV_Cheese_Spoon.png", {.at = {1585, 402}, .scale = Item_Scale});
    // In front of the scenery, and still behind the hints, which the constructor puts at 3.
    held_tool = &add<Held_Tool>({.z = 2});

    after(1, &Tost_Making_View::Tool_Entry_Exit);
}

// Each toast stands between two strips of the toaster's top.
void Tost_Making_View::Build_Toaster() {
    toaster = &add_sprite("TMV_Toster_5.png", {.at = {209, 372}, .scale = Item_Scale});
    lever = &toaster->add_sprite("TMV_Toster_4.png", {.at = {646.5, 304.66}, .z = -1});
    // This strip, the two toasts and the other two strips share one z, so the order of adding them
    // decides which lies in front. Adding a toast earlier or later would take it out of its slot.
    toaster->add_sprite("TMV_Toster_1.png", {.at = {426.5, 521.33}, .z = -1});
    toasts[0] = &toaster->add_sprite("TMV_Normal_toast.png", {.at = {423.17, 431.33}, .z = -1, .visible = false});
    toaster->add_sprite("TMV_Toster_3.png", {.at = {421.5, 493}, .z = -1});
    toasts[1] = &toaster->add_sprite("TMV_Normal_toast.png", {.at = {419.83, 361.33}, .z = -1, .visible = false});
    toaster->add_sprite("TMV_Toster_2.png", {.at = {423.17, 459.66}, .z = -1});
    // The lights stand 70 apart, at x 336.5, 406.5 and 476.5, in the order in which Start_Toasting
    // lights them.
    for (int i = 0; auto*& light : lights) {
        light = &toaster->add_sprite("TMV_Toster_LIght_Off.png", {.at = {336.5 + 70 * i++, 424.66}});
    }
}

void Tost_Making_View::Build_Plate() {
    plate = &add_sprite("TMV_Plate.png", {.at = {1445, 258}, .scale = Item_Scale});
    slices[0] = &plate->add_sprite("TMV_Plate_Normal_Tost_1.png", {.at = {189.33, 207.16}});
    slices[1] = &plate->add_sprite("TMV_Plate_Normal_Tost_2.png", {.at = {429.33, 207.16}});
    // Hidden by opacity and not by `visible`, because the opacity also records how far the
    // spreading has come: 255 means done.
    butter[0] = &plate->add_sprite("TMV_Plate_Butter_1.png", {.at = {194.33, 222.16}, .opacity = 0});
    butter[1] = &plate->add_sprite("TMV_Plate_Butter_2.png", {.at = {426, 222.16}, .opacity = 0});
}

// ---- The step driver and the hints ----

void Tost_Making_View::Tool_Entry_Exit() {
    switch (Next_Step()) {
        case Into_Toaster:
            plate->run(sound("Tool_Exit.mp3"), back_out(move_by(0.5, Leftwards)));
            return after(0.51, &Tost_Making_View::Tool_Indication);
        // The toasts have risen after 1.7 + 0.5 = 2.2 seconds, so at 2.5 they stand still and can
        // be picked.
        case Toasting: Start_Toasting(); return after(2.5, &Tost_Making_View::Tool_Entry_Exit);
        case Onto_Plate: return Tool_Indication();
        case Clearing:
            toaster->run(move_by(0.5, Leftwards));
            // The plate waits for the toaster to leave, then takes its place. Both moves end after
            // 1 second, within the 1.1 waited below.
            plate->run(delay(0.5), move_to(0.5, {243, 380}));
            return after(1.1, &Tost_Making_View::Tool_Entry_Exit);
        case Spreading:
            cheese_spoon->run(back_out(move_by(0.5, Leftwards)));
            cheese_box->run(sound("Tool_Exit.mp3"), back_out(move_by(0.5, Leftwards)));
            return after(0.51, &Tost_Making_View::Tool_Indication);
        case Ending:
            cheese_spoon->run(back_in(move_by(0.5, -Leftwards)));
            cheese_box->run(sound("Tool_Exit.mp3"), back_in(move_by(0.5, -Leftwards)));
            return after(0.51, &Tost_Making_View::View_Done);
        default: return;
    }
}

void Tost_Making_View::Tool_Indication() {
    Reset_Hints();
    // Each well inside what it points at, where a fingertip beside the hand's still takes it.
    if (step == Into_Toaster && slices[0]->visible) Point_At(TMV_Hand, plate->position + Vec2{-70, 12});
    if (step == Onto_Plate) Point_At(TMV_Hand, {212, 640});  // where the two toasts overlap
    if (step == Spreading) Point_At(TMV_Hand, cheese_spoon->position + Vec2{0, 20});
}

// The counterpart of Tool_Indication: that one shows what to pick up, this one where to take what
// is held.
void Tost_Making_View::Tap_Indication() {
    Reset_Hints();
    if (step == Into_Toaster) Point_At(TMV_Hand, {217, 620});                   // just above the slots
    if (step == Onto_Plate) Point_At(TMV_Hand, plate->position + Vec2{0, 20});  // the toast's edge well on the plate
    if (step == Spreading) Point_At(TMV_Hand, Next_Spread_Point());
}

// ---- Touches ----

void Tost_Making_View::Touch_Began() {
    if (!Ready_For_Touch({held_tool})) return;
    if (Sprite* slice = First_Picked(slices, Into_Toaster)) return Click_Common_Action(*slice, "TMV_Normal_toast.png");
    // The toasts overlap, so a touch on both has to go to the one in front.
    for (Sprite* toast : {toasts[1], toasts[0]}) {  // from front to back
        if (Picked(*toast, Onto_Plate)) return Click_Common_Action(*toast, "TMV_baked_toast.png");
    }
    if (Picked(*cheese_spoon, Spreading)) Click_Common_Action(*cheese_spoon, "TMV_Cheese_Spoon.png");
}

void Tost_Making_View::Touch_Moved() {
    if (!tool_held) return;
    held_tool->position = touch_point;
    if (step == Into_Toaster && Tool_Meets(Toaster_Slots)) {
        // The places fill in the order of arrival, whichever slice was taken. The first arrival
        // takes toasts[0] and makes the count 1, which Set_Down reads as "one more to come"; the
        // second takes toasts[1] and makes it 2.
        Sprite& toast = *toasts.at(slice_count++);
        Set_Down(toast, slice_count);
    } else if (step == Onto_Plate && Tool_Meets(Plate_Zone)) {
        Sprite& slice = *slices.at(toast_count++);
        // The plate's own slices come back here with a new picture. The count has already gone up,
        // so slices[0] gets picture 1.
        slice.set_image(numbered("TMV_Plate_Backed_%d.png", toast_count));
        Set_Down(slice, toast_count);
    } else if (step == Spreading) {
        Spread_Cheese();
    }
}

void Tost_Making_View::Touch_Ended() {
    if (!tool_held) return;
    Tool_End();
    // As long as the way home takes in Tool_End.
    after(0.2, &Tost_Making_View::Tool_Indication);
}

void Tost_Making_View::Click_Common_Action(Sprite& thing, const std::string& picture) {
    play_sound("Tap_Button.mp3");
    picked = &thing;
    thing.visible = false;
    // The spoon is held further to the right, at 0.7 of its width, so that more of it reaches out
    // to the left, where it works. Take has to come before Tap_Indication, which measures the held
    // tool to place the hint for spreading.
    held_tool->Take(picture, touch_point, {.anchor = {step == Spreading ? 0.7 : 0.5, 0.5}});
    Tap_Indication();
    Begin_Drag();
}

void Tost_Making_View::Tool_End() {
    play_sound("Tool_Exit.mp3");
    held_tool->Send_Home(*picked, 0.2);
    Reset_Began();
}

// Whatever is held works at the middle of its left edge.
Rect Tost_Making_View::Working_Part() const {
    const Rect tool = held_tool->box();
    // The middle of the left edge is a corner of this square, not its centre. A tool whose box
    // starts at x 400 with its centre at y 300 works in {400, 300, 70, 70}.
    return {tool.x, tool.centre().y, 70, 70};
}

bool Tost_Making_View::Tool_Meets(const Rect& target) const {
    return target.meets(Working_Part());
}

// Where the finger puts the spoon on the first toast still to be spread.
Vec2 Tost_Making_View::Next_Spread_Point() const {
    const Rect& toast = Butter_Zones[butter[0]->opacity < 255 ? 0 : 1];
    // The finger holds the tool away from its working part, so that distance is taken off. The
    // first zone's centre is {169, 401}; if the part's centre lies 100 to the left of the tool's
    // position, the finger belongs at {269, 401}.
    return toast.centre() - (Working_Part().centre() - held_tool->position);
}

// ---- The steps ----

// The bread in the hand has arrived, as the first or second of the step.
void Tost_Making_View::Set_Down(Sprite& shown, int count) {
    Reset_Began();
    // Hidden on the spot and not sent home, because `shown` now takes over from it.
    held_tool->visible = false;
    picked->tag = Done;
    shown.visible = true;
    Praise(shown);
    if (count == 1) return after(0.2, &Tost_Making_View::Tool_Indication);
    Finish_Step();
    after(0.51, &Tost_Making_View::Tool_Entry_Exit);
}

void Tost_Making_View::Start_Toasting() {
    audio().loop("Toaster Oven Noise.mp3");
    audio().loop("Toaster Oven Timer Tick.mp3");
    lights[0]->run(delay(0.5), [this] { Light_Only(0); });
    lights[1]->run(delay(1), [this] { Light_Only(1); });
    lights[2]->run(delay(1.5), [this] {
        // Ends both loops. It has to come before the eject sound at 1.7 seconds, which it would
        // otherwise cut off. The toasts change picture here too, so they are already brown when
        // they rise.
        audio().stop_effects();
        Light_Only(2);
        for (Sprite* toast : toasts) toast->set_image("TMV_baked_toast.png");
    });
    toasts[0]->run(delay(1.7), sound("Toaster Oven Eject Bread.mp3"), move_by(0.5, {0, 300}));
    toasts[1]->run(delay(1.7), move_by(0.5, {0, 300}));
    lever->run(delay(1.7), move_by(0.5, {0, 200}));
}

void Tost_Making_View::Light_Only(int lit) {
    for (Sprite* light : lights) {
        light->set_image(light == lights[lit] ? "TMV_Toster_LIght_On.png" : "TMV_Toster_LIght_Off.png");
    }
}

void Tost_Making_View::Spread_Cheese() {
    // The zones are 58 apart and the working part is 70 wide, so one move can touch both toasts.
    // That is why neither test excludes the other.
    for (const int i : {0, 1}) {
        if (Tool_Meets(Butter_Zones[i]) && Spread(TMV_Hand, *butter[i], 15)) Praise(*butter[i]);
    }
    if (butter[0]->opacity < 255 || butter[1]->opacity < 255) return;
    Finish_Step();
    cheese_spoon->tag = Done;
    Tool_End();
    // Lets the spoon's 0.2 seconds home run out before Ending moves it away.
    after(0.22, &Tost_Making_View::Tool_Entry_Exit);
}

}  // namespace game
