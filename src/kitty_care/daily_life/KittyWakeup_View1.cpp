/*
 * Leads the child through building the alarm clock and then choosing bed, blanket and curtain.
 * Tool_Entry_Exit is the driver: each call moves on one step and plays the change of panels, so it
 * must be called once for each finished step. Touches are offered to a chain of handlers, several
 * of which answer only in their own step. The chosen designs are kept in SEL_Bed, SEL_Blanket and
 * SEL_Curtain, from which KittyWakeup_View2 builds the same room.
 */
#include "kitty_care/daily_life/KittyWakeup_View1.h"

#include "kitty_care/daily_life/KittyWakeup_View2.h"

namespace game {
namespace {

constexpr Vec2 Above_The_Finger{0, 70};  // where a clock part is carried, so that the finger does not hide it
// In the panel's own coordinates. Entry i belongs to clock_parts[i] and to thumb picture i + 1, so
// the order must match.
constexpr std::array<Vec2, Wakeup_Stage::Clock_Parts> Thumb_Places{
    {{87.2, 105.09}, {249.33, 106.51}, {437.07, 116.46}, {549.42, 116.46}, {661.78, 116.46}, {813.95, 116.46}}};

// The room always starts in this design, whatever was chosen on an earlier visit.
constexpr int First_Design = 1;

}  // namespace

KittyWakeup_View1::KittyWakeup_View1()
    : Wakeup_Stage({.direction = Left_Row, .first_step = Opening, .screen_name = "KittyWakeup_View1", .hint_z = 3},
                   First_Design) {
    Add_Furniture(First_Design, First_Design, Pulled_Up);
    // The room starts without a blanket; Choose_Blanket shows it at the first choice.
    blanket->visible = false;
    Add_Mat();
    Add_Clock_Shadow();
    Add_Clock();

    // Starts below the screen. The later move of 500 brings it to y = 85.86 - Max_Gap_HEIGHT, and
    // the opposite move takes it away again.
    part_panel =
        &add_sprite(kitty_asset("KWV_Bottom_Panel.png"), {.at = {320, -414.14 - Max_Gap_HEIGHT}, .scale = Item_Scale});
    for (int i = 0; i < Clock_Parts; ++i) {
        clock_parts[i]->visible = false;
        part_thumbs[i] =
            &part_panel->add_sprite(kitty_asset("KWV_CP_Panel_Thumb_%d.png", i + 1), {.at = Thumb_Places[i]});
    }
    choices = &add<Choice_Panel>({.at = {320, -560 - Max_Gap_HEIGHT}, .scale = Item_Scale});
    held_tool = &add<Held_Tool>({.z = 2});
    ghost = &add<Ghost_Hint>({.z = 2});
    next_button = &add_sprite(kitty_asset("KWV_Next_Btn.png"),
                              {.at = {517, 68 - Max_Gap_HEIGHT}, .scale = Item_Scale, .z = 2, .visible = false});

    after(0.5, &KittyWakeup_View1::Enter_Effect);
    Preload_Designs();
}

// ---- The step driver and the hints ----

void KittyWakeup_View1::Enter_Effect() {
    // Held until the clock has landed on the table, so that the curtain cannot be drawn while the
    // clock is being built.
    room_lock = true;
    Present_Clock([this] { after(0.2, &KittyWakeup_View1::Tool_Entry_Exit); });
}

void KittyWakeup_View1::Tool_Entry_Exit() {
    // The step starts at Opening, which is -1, so the first call enters Build_Clock.
    switch (Next_Step()) {
        case Build_Clock:
            part_panel->run(kitty_sound("Tool_Exit.mp3"), back_out(move_by(1, {0, 500})));
            return after(1.1, &KittyWakeup_View1::Tool_Indication);
        // This step needs no touch. The panel leaves in 1 second, dimmer and clock start at 1.1,
        // and at 1.8 the driver calls itself to enter Furnish.
        case Clock_To_Table:
            part_panel->run(back_in(move_by(1, {0, -500})));
            dimmer->run(delay(1.1), fade_out(0.3));
            clock->run(delay(1.1), To_The_Table(), [this] { room_lock = false; });
            return after(1.8, &KittyWakeup_View1::Tool_Entry_Exit);
        case Furnish: return choices->run(kitty_sound("Tool_Exit.mp3"), move_by(1, {0, 500}));
        case Next_Button:
            // The button appears from the callback, when the panel has left. Its endless pulse
            // runs until Button_Tap stops it.
            return choices->run(back_in(move_by(1, {0, -500})), [this] {
                next_button->visible = true;
                Scale_In_out(*next_button, 0, Endless);
            });
        case Hand_Over:
            director().replace(KittyWakeup_View2::createScene, fade(0.5));
            return Appriciation();  // only now, because building a screen silences all effects
        default: return;
    }
}

void KittyWakeup_View1::Tool_Indication() {
    Hide_Hand_Call();
    Reset_Hints();
    for (int i = 0; i < Clock_Parts; ++i) {
        // Finds the first part not yet placed and shows the way from its thumb to its place on the
        // clock. With every part done, the loop ends and no hint appears.
        if (part_thumbs[i]->tag == Done) continue;
        const Sprite& part = *clock_parts[i];
        ghost->Carried({}, Above_The_Finger);
        return ghost->Glide(part.image_path(), part_thumbs[i]->position_in(*this), part.position_in(*this));
    }
}

// The flashing part is the hint.
void KittyWakeup_View1::Tap_Indication() {
    Hide_Hand_Call();
    Reset_Hints();
}

// Does what Reset_Hints leaves out here, namely the ghost and a pending hint. Both are called
// where nothing may remain.
void KittyWakeup_View1::Hide_Hand_Call() {
    ghost->Park();
    Cancel_Hints();
}

// ---- Touches ----

void KittyWakeup_View1::Touch_Began() {
    if (!Ready_For_Touch({held_tool, choices})) return;
    // The first handler to return true takes the touch, so the order is a priority. With a row of
    // designs open, a touch on the background closes it before Mat_Tap is asked.
    if (Part_Tap() || Curtain_Tap() || Clock_Tap() || Lamp_Tap()) return;
    if (Category_Tap() || Design_Tap() || Button_Tap(choices->done_button, Furnish, 1.3)) return;
    if (Button_Tap(*next_button, Next_Button, Item_Scale) || Tap_Beside_Row()) return;
    Mat_Tap();
}

void KittyWakeup_View1::Touch_Moved() {
    if (tool_held) held_tool->position = touch_point + Above_The_Finger;
}

void KittyWakeup_View1::Touch_Ended() {
    if (tool_held) Clock_Part_Place();
}

// ---- Building the clock ----

bool KittyWakeup_View1::Part_Tap() {
    for (int i = 0; i < Clock_Parts; ++i) {
        // A busy thumb is skipped, such as one whose part is still on its way home after a miss.
        if (part_thumbs[i]->busy() || !Picked(*part_thumbs[i], Build_Clock)) continue;
        current_part = i;
        Sprite& part = *clock_parts[i];
        part.run(Flashing(50));
        part.visible = true;
        Click_Common_Action(*part_thumbs[i], part.image_path(), touch_point);
        // Where the finger puts the carried part over the flashing one.
        const Vec2 from_finger = held_tool->box().centre() - held_tool->position + Above_The_Finger;
        // Must follow Click_Common_Action, since the box has to be that of the part now carried.
        // If that picture is centred on its position, from_finger is (0, 70), and a part centred
        // at (320, 600) is reached with the finger at (320, 530).
        Tell_Hint(*this, part, Hint_Gesture::Kind::Tap, {part.box_in(*this).centre() - from_finger});
        return true;
    }
    return false;
}

void KittyWakeup_View1::Click_Common_Action(Sprite& thumb, const std::string& image, Vec2 point) {
    Tap_Sound();
    thumb.visible = false;
    // Taken at the touch point itself; the lift above the finger comes with the first Touch_Moved.
    held_tool->Take(image, point);
    Tap_Indication();
    Begin_Drag();
}

void KittyWakeup_View1::Clock_Part_Place() {
    Sprite& part = *clock_parts[current_part];
    // Done before the test, because the flashing has to end on a hit and on a miss alike. On a hit
    // the part, visible since Part_Tap, simply stays.
    part.stop_actions();
    part.colour = White;
    // At the picture's full size, which is generous: the clock is shown smaller.
    if (!held_tool->box().meets(Rect::around(part.position_in(*this), part.size))) {
        Tool_End();
        return after(0.5, &KittyWakeup_View1::Tool_Indication);
    }

    End_Drag();
    play_kitty_sound("KRV_Put_SFX.mp3");
    Vibrate(35);
    // Set before First_Untouched looks for remaining parts; Tool_Indication also skips thumbs by
    // this tag.
    part_thumbs[current_part]->tag = Done;
    held_tool->visible = false;
    End_Hint(part);
    part.run(Hop());
    Particle_Use(*clock, kitty_asset("KWV_Tool_Particle.plist"), 0, part.position);

    if (First_Untouched(part_thumbs)) return after(0.51, &KittyWakeup_View1::Tool_Indication);
    Appriciation();
    after(1, &KittyWakeup_View1::Tool_Entry_Exit);
}

void KittyWakeup_View1::Tool_End() {
    clock_parts[current_part]->visible = false;
    // Half a second, the same time after which Clock_Part_Place asks for the hint again.
    held_tool->Send_Home(*part_thumbs[current_part], 0.5);
    End_Drag();
}

// ---- Furnishing the room ----

bool KittyWakeup_View1::Curtain_Tap() {
    if (room_lock || !Touched(*curtain)) return false;
    play_kitty_sound("KWV_Curtain_Open_SFX.mp3");
    Draw_Curtain(!curtain_open);
    return true;
}

bool KittyWakeup_View1::Category_Tap() {
    for (const auto category : {Choice_Panel::Bed, Choice_Panel::Blanket, Choice_Panel::Curtain}) {
        const Sprite& thumb = *choices->category_thumbs[category - 1];
        // The open category is passed over, so a second tap on it falls through to the later
        // handlers.
        if (category == choices->Chosen() || thumb.busy() || !Picked(thumb, Furnish)) continue;
        Tap_Sound();
        choices->Choose(category);
        return true;
    }
    return false;
}

bool KittyWakeup_View1::Design_Tap() {
    for (int design = 1; design <= Bedroom_Designs; ++design) {
        Sprite& thumb = *choices->choice_thumbs[design - 1];
        if (thumb.busy() || !Picked(thumb, Furnish)) continue;
        switch (choices->Chosen()) {
            // With no category chosen the touch is used up without any effect.
            case Choice_Panel::None: return true;
            case Choice_Panel::Bed: Choose_Bed(design); break;
            case Choice_Panel::Blanket: Choose_Blanket(design); break;
            case Choice_Panel::Curtain: Choose_Curtain(design); break;
        }
        choices->Note_Choice(thumb);
        play_kitty_sound("KWV_Stars_%d.mp3", random_int(1, 4));
        return true;
    }
    return false;
}

void KittyWakeup_View1::Choose_Bed(int design) {
    SEL_Bed = design;
    Make_Bed(design);
    for (Sprite* piece : {bed_back, blanket, bed_front}) piece->run(Hop());
    Particle_Use(*this, kitty_asset("DV_Bed_Particle.plist"), 0, bed_back->position);
}

void KittyWakeup_View1::Choose_Blanket(int design) {
    SEL_Blanket = design;
    blanket->set_image(kitty_asset("KWV_Blanket_%d_4.png", design));
    blanket->visible = true;
    // The blanket's place depends on the bed and not on its own design, hence SEL_Bed.
    Lay_Blanket(SEL_Bed);
    blanket->run(Hop());
    Particle_Use(*this, kitty_asset("KWV_Blanket_Particle.plist"), 0, blanket->position);
}

void KittyWakeup_View1::Choose_Curtain(int design) {
    SEL_Curtain = design;
    // Passes the present state, so a new design neither opens nor closes the curtain.
    Draw_Curtain(curtain_open);
    curtain->run(Hop());
    Particle_Use(*this, kitty_asset("KWV_Curtain_Particle.plist"), 0, curtain->position);
}

// The done button and the next button each end their step.
bool KittyWakeup_View1::Button_Tap(Sprite& button, Step its_step, double rest_scale) {
    if (!Picked(button, its_step)) return false;
    Finish_Step();
    Tap_Sound();
    // The pulse may stop at any size, so the scale is put back before the press starts from it.
    button.stop_actions();
    button.scale = rest_scale;
    button.run(Press(0.1, rest_scale));
    after(0.21, &KittyWakeup_View1::Tool_Entry_Exit);
    return true;
}

bool KittyWakeup_View1::Tap_Beside_Row() {
    if (step != Furnish || choices->Chosen() == Choice_Panel::None || !Touched(*background)) return false;
    choices->Close_Row();
    return true;
}

}  // namespace game
