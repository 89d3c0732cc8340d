/*
 * Builds a sandwich from what the small plate brings, one ingredient a step. A round goes from
 * Plate_In and its hint through a drag to Lay_On, Shake_On or Spread_Cheese, and then to
 * Item_Entry_Exit, which advances the step and refills the small plate. The step number is also
 * the index into the pieces and their places and the number in the picture names, so these must
 * stay in line. The pieces are all made at the start and are only revealed later.
 */
#include "mother_baby/Sandwich_View.h"

namespace game {
namespace {

// On the big plate, from the bottom up.
constexpr std::array<Vec2, 10> Piece_Places{{
    {247.45, 131.2},
    {246.6, 152.53},
    {246.6, 152.53},
    {261.11, 151.68},
    {250.87, 161.92},
    {254.28, 173.01},
    {259.4, 156.8},
    {252.57, 175.66},
    {252.57, 170.66},
    {252.57, 186.66},
}};

// Where the ingredient sits on the small plate; the ketchup alone uses the upright place.
constexpr Vec2 Lying{157.87, 95};
constexpr Vec2 Standing{157.87, 200};
constexpr Vec2 Above_Plate{0, 70};
constexpr Vec2 Rightwards{500, 0};
constexpr Rect Spread_Zone{68, 321, 150, 65};

}  // namespace

Sandwich_View::Sandwich_View()
    : Cooking_View({.direction = Left_Row, .reports = false, .first_step = Bottom_Slice, .hint_z = 1, .panel_z = 2}) {
    background = &add_sprite("MSV_BG.png", {.at = Screen_Centre});
    add_sprite("JMV_Table.png", {.at = {325.12, 240}, .scale = {Item_Scale + 0.2, Item_Scale}});
    // Waits left of the screen: Enter_Effect brings it 500 to the right, to x 157.01.
    big_plate = &add_sprite("MSV_Big_Plate.png", {.at = {-342.99, 343.18}, .scale = Item_Scale});
    for (int n = Bottom_Slice; n <= Top_Slice; ++n) {
        // The cheese layer is visible from the start but fully transparent, since spreading brings
        // it out by opacity. The other pieces stay hidden until they are dropped.
        const bool spread = n == Cheese_Spread;
        const std::string image = spread ? "MSV_Spread_Cheese.png" : numbered("MSV_Plate_Move_Item_%d.png", n);
        pieces.push_back(&big_plate->add_sprite(image, {.at = Piece_Places[n], .visible = spread}));
    }
    pieces[Ketchup]->opacity = pieces[Cheese_Spread]->opacity = 0;
    cheese_box = &add_sprite("MSV_CheeseBox.png", {.at = {532.48, 345.74}, .scale = Item_Scale, .visible = false});
    // Also starts outside, at x 1029.92. Plate_In takes it to 529.92, and the way out adds the 500
    // again, so the plate never drifts from round to round.
    small_plate = &add_sprite("MSV_Small_Plate.png", {.at = {1029.92, 344.03}, .scale = Item_Scale});
    plate_item = &small_plate->add_sprite("MSV_Plate_Item_0.png", {.at = Lying});
    held_tool = &add<Held_Tool>({.at = Park_Position});

    after(0.5, &Sandwich_View::Enter_Effect);
}

// ---- The step driver and the hints ----

void Sandwich_View::Enter_Effect() {
    play_sound("PanelIn.mp3");
    big_plate->run(move_by(0.75, Rightwards));
    small_plate->run(Plate_In());
}

void Sandwich_View::Item_Entry_Exit() {
    // Next_Step has to come first here: the refill below already reads the new step.
    small_plate->opacity = Next_Step() == Cheese_Spread ? 0 : 255;  // the tub needs no plate
    play_sound("PanelIn.mp3");
    const auto refill = [this] { Refill(); };
    // The refill sits between the two slides, so the ingredient changes while the plate is away.
    small_plate->run(back_out(move_by(0.75, Rightwards)), refill, Plate_In());
}

void Sandwich_View::Refill() {
    play_sound("PanelIn.mp3");
    plate_item->position = step == Ketchup ? Standing : Lying;
    plate_item->set_image(numbered("MSV_Plate_Item_%d.png", step));
    plate_item->visible = true;
}

Action Sandwich_View::Plate_In() {
    return sequence(back_out(move_by(0.75, -Rightwards)), [this] { Tool_Indication(); });
}

void Sandwich_View::Tool_Indication() {
    Point_At(SV_Hand, small_plate->position + Vec2{0, 30});  // well inside what lies on it
}

void Sandwich_View::Tap_Indication() {
    if (step != Cheese_Spread) return Point_At(SV_Hand, big_plate->position + Above_Plate);
    SV_Hand->TowWayMove({101.55, 415}, {265.39, 415}, Hand_Degrees, 0, Hand_Scale, Endless);
}

// ---- Touches, which an open popup does not keep out here ----

void Sandwich_View::Touch_Began() {
    // No new drag while one is under way, while the tool still flies home or while the small plate
    // slides.
    if (tool_held || held_tool->busy() || small_plate->busy() || !Picked(*plate_item, step)) return;
    play_sound("Tap_Button.mp3");
    plate_item->visible = false;
    // The ketchup's "Move" picture is its layer on the sandwich, so in the hand it keeps the
    // picture from the plate.
    const char* carried = step == Ketchup ? "MSV_Plate_Item_%d.png" : "MSV_Plate_Move_Item_%d.png";
    held_tool->Take(numbered(carried, step), touch_point, {.anchor = {0.5, 0.5}});
    if (step == Cheese_Spread) cheese_box->visible = true;
    Tap_Indication();
    Begin_Drag();
}

void Sandwich_View::Touch_Moved() {
    if (!tool_held) return;
    held_tool->position = touch_point;
    if (step == Cheese_Spread) Spread_Cheese();
}

void Sandwich_View::Touch_Ended() {
    if (!tool_held) return;
    const Rect drop_zone = Rect::around(big_plate->box().centre(), {60, 60});
    // The cheese is never dropped. If it is let go before the spreading is complete it goes back;
    // after that Let_Go has already ended the drag, and this method returns at its first check.
    if (step == Cheese_Spread || !held_tool->box().meets(drop_zone)) {
        Put_Back();
    } else {
        SV_Hand->HideHand();
        // For the ketchup this shows nothing yet: its opacity is still 0 until Shake_On fades it
        // in.
        pieces[step]->visible = true;
        step == Ketchup ? Shake_On() : Lay_On();
    }
    play_sound("Tool_Exit.mp3");
    Let_Go();
}

// Unlike End_Drag, this leaves the spreading sound's throttle running.
void Sandwich_View::Let_Go() {
    SV_Stn->Show_All_Btn();
    tool_held = false;
}

// ---- The steps ----

void Sandwich_View::Lay_On() {
    held_tool->visible = false;
    Praise(*big_plate);
    // The top slice ends the sandwich: the small plate leaves, and the big one moves from x 157.01
    // to 332.01.
    if (step != Top_Slice) return Item_Entry_Exit();

    small_plate->run(move_by(0.5, Rightwards));
    big_plate->run(delay(1), move_by(0.5, {175, 0}));
    after(1, &Sandwich_View::View_Done);
}

void Sandwich_View::Shake_On() {
    held_tool->position = {207, 325.93};
    // The tilt and three shakes take 0.2 + 3 x 0.4 = 1.4 seconds, and the layer is in at 0.2 + 1.3
    // = 1.5, so the next round at 1.6 interrupts neither.
    held_tool->run(rotate_by(0.2, -55), repeat(3, move_by(0.2, {20, -40}), move_by(0.2, {20, 25})), hide());
    pieces[Ketchup]->run(delay(0.2), fade_in(1.3), [this] { Praise(*big_plate); });
    after(1.6, &Sandwich_View::Item_Entry_Exit);
}

void Sandwich_View::Spread_Cheese() {
    const Rect spreader = held_tool->box();
    // Only the lower left corner of the held picture, 15 by 10, spreads. Until Spread reports that
    // the layer is complete, nothing below runs.
    if (!Spread_Zone.meets({spreader.x, spreader.y, 15, 10}) || !Spread(SV_Hand, *pieces[Cheese_Spread], 5)) return;
    cheese_box->run(back_out(move_by(0.5, Rightwards)), hide());
    Lay_On();
    // Ends the drag in the middle of the touch. Lay_On has already moved on to the next step,
    // which further moves of the finger must not act on.
    Let_Go();
}

void Sandwich_View::Put_Back() {
    held_tool->Send_Home(*plate_item, 0.2, [this] { Tool_Indication(); });
    // The wait matches the 0.2 seconds of the flight home.
    if (step == Cheese_Spread) cheese_box->run(delay(0.2), hide());
}

}  // namespace game
