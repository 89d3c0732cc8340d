/*
 * Plays the same round for each of the two trips: a bag slides in, its bill is dragged onto it,
 * and the bag is dragged into the basket. The step alternates between Paying and Packing,
 * packed_bags counts the finished rounds, and Tool_Entry_Exit moves both on. Each bag is built
 * three times, on the counter, in the hand and in the basket, and a drag swaps which one is seen.
 * On a hit the drop methods end the drag themselves, while Touch_Ended sends a miss home. The meal
 * follows the last bag.
 */
#include "kitty_care/daily_life/Shopping_Bill_View.h"

#include "kitty_care/daily_life/Eating_View.h"

namespace game {
namespace {

// What the held bill and the held bag must touch.
constexpr Rect Sticker_Zone{436, 322, 70, 70};
constexpr Rect Basket_Zone{32, 345, 140, 55};

// Puts a trip's shopping, the front and the sticker on a bag's back, whose middle is given. Returns the sticker.
Sprite& Fill_Bag(Node& bag, Vec2 middle, int trip) {
    // The order of adding matters: the shopping covers the bag's back, the front covers the
    // shopping, and the sticker lies on top.
    for (int line = 0; line < List_Length; ++line) {
        bag.add_sprite(Bought(trip, line).Panel_Image(),
                       {.at = middle - Vec2{0, 55}, .scale = Item_Scale, .anchor = {0.5, 0}});
    }
    bag.add_sprite(kitty_asset("SBV_Bag_Up.png"), {.at = middle});
    return bag.add_sprite(kitty_asset("SBV_Bill_on_Bag.png"), {.at = middle - Vec2{0, 35}});
}

}  // namespace

Shopping_Bill_View::Shopping_Bill_View() : Shop_Counter(Paying) {
    Add_Rack(Item_Scale);
    add_sprite(kitty_asset("Black_Screen.png"), {.at = Screen_Centre, .scale = 2});
    Add_Kitty_Behind_Table({180, 40});
    Build_Billing_Machine();
    Build_Basket();
    hand = &add_sprite(kitty_asset("DV_Hand_Thumb.png"), {.at = {1099, 327}, .scale = Item_Scale, .visible = false});
    hand->flip_x = true;
    Build_Counter_Bags();
    bill = &add_sprite(kitty_asset("SBV_Bill_1.png"), {.at = {315, 338}, .visible = false});
    for (int i = 0; i < 2; ++i) {
        tap_particles[i] = &add<Particles>({.at = Park_Position, .scale = 2, .z = 4},
                                           kitty_asset("Common_Tap_Particle_%d.plist", i + 1), Positioning::Grouped);
    }

    after(0.5, &Shopping_Bill_View::Enter_Effect);
    after(0.4, &Shopping_Bill_View::Preload_Sound);
    after(1, &Shopping_Bill_View::Bag_Hand_Move);
}

void Shopping_Bill_View::Build_Billing_Machine() {
    Sprite& machine = add_sprite(kitty_asset("SBV_Billing_Machine.png"), {.at = {424, 232}, .anchor = {0.5, 0}});
    machine.add_sprite(kitty_asset("SBV_Billing_Machine_Screen.png"), {.at = {270, 259}});
    machine_bill = &machine.add_sprite(kitty_asset("SBV_Billing_Bill.png"), {.at = {270, 259}, .scale = 0});
}

void Shopping_Bill_View::Build_Basket() {
    basket = &add_sprite(kitty_asset("SBV_Basket_Back.png"), {.at = {133, 333}});
    for (int trip = 0; trip < Trip_Count; ++trip) {
        Sprite& bag = basket->add_sprite(kitty_asset("SBV_Bag_Back.png"),
                                         {.at = Park_Position, .scale = 1.2, .anchor = {0.5, 0}, .visible = false});
        Fill_Bag(bag, bag.size.centre(), trip);
        bags[trip].in_basket = &bag;
    }
    basket->add_sprite(kitty_asset("SBV_Basket_Up.png"), {.at = basket->size.centre()});
}

void Shopping_Bill_View::Build_Counter_Bags() {
    for (int trip = 0; trip < Trip_Count; ++trip) {
        Bag& bag = bags[trip];
        bag.on_counter =
            &add_sprite(kitty_asset("SBV_Bag_Back.png"), {.at = {970, 300}, .anchor = {0.5, 0}, .visible = false});
        const Vec2 middle = bag.on_counter->size.centre();
        bag.sticker_spot = &Fill_Bag(*bag.on_counter, middle, trip);
        bag.sticker_spot->visible = false;
        // A child of the held tool, which takes the picture of the bag's back, so the middle
        // measured on the counter's bag fits here too.
        bag.in_hand = &held_tool->add<Node>({.visible = false});
        Fill_Bag(*bag.in_hand, middle, trip).position = {73, 40};
    }
}

void Shopping_Bill_View::Preload_Sound() {
    Preload({"ITS TIME TO PAY THE BILL.mp3", "PanelIn.mp3", "Jump.mp3", "jump_SFX.mp3", "Bill_Out_Sfx.mp3",
             "THANK YOU FOR SHOPPING.mp3"});
}

// ---- The step driver, a bag's arrival, and the hint ----

void Shopping_Bill_View::Enter_Effect() {
    play_kitty_sound("ITS TIME TO PAY THE BILL.mp3");
}

// At the end of a step. Each bag is paid for and then packed, and the next bag begins again with paying.
void Shopping_Bill_View::Tool_Entry_Exit() {
    switch (step) {
        case Paying: Next_Step(); return after(2, &Shopping_Bill_View::Tool_Indication);
        case Packing:
            step = Paying;
            // After the first bag the count is 1, below Trip_Count, and the next bag slides in.
            // After the second it is 2, so the thanks come at 3 seconds and the meal at 5.
            if (++packed_bags < Trip_Count) return after(2, &Shopping_Bill_View::Bag_Hand_Move);
            run(delay(3), kitty_sound("THANK YOU FOR SHOPPING.mp3"));
            return after(5, &Shopping_Bill_View::View_Done);
        default: return;
    }
}

void Shopping_Bill_View::Bag_Hand_Move() {
    play_kitty_sound("PanelIn.mp3");
    // Shared by hand and bag, so that they move as one: the bag from x = 970 to 470, the hand from
    // 1099 to 599. Going back by 500 leaves the hand at 1099, ready for the next bag.
    const Action slide_in = Slide_In(1, {-500, 0});
    hand->run(slide_in, delay(0.3), kitty_sound("PanelOut.mp3"), move_by(0.5, {500, 0}), hide());
    Current_Bag().on_counter->run(slide_in, kitty_sound("Jump.mp3"), jump_by(0.5, {}, 50), scale_to(0.2, {1.1, 0.9}),
                                  scale_to(0.2, 1));
    machine_bill->run(delay(2), back_out(scale_to(1, 1)), kitty_sound("jump_SFX.mp3"), Press(0.2, 1));
    bill->set_image(kitty_asset("SBV_Bill_1.png"));
    bill->run(delay(4), show(), kitty_sound("Bill_Out_Sfx.mp3"),
              animate(0.5, {kitty_asset("SBV_Bill_2.png"), kitty_asset("SBV_Bill_3.png")}), delay(0.2));
    // The bill is out after 4 + 0.5 + 0.2 = 4.7 seconds, and the hint must not point at it sooner.
    after(5.5, &Shopping_Bill_View::Tool_Indication);
}

void Shopping_Bill_View::Tool_Indication() {
    // The glide ends where the finger should be: the bill then hangs at y = 307 + 50 = 357, within
    // the 322 to 392 of Sticker_Zone.
    if (step == Paying) return pointer->Glide(bill->position, {448, 307}, 1.2);
    // From the bag's middle, where a fingertip beside the pointer's still takes it. It hangs 50 above the finger, so
    // the finger ends that much below where the bag goes.
    pointer->Glide(Current_Bag().on_counter->position + Vec2{0, 75}, {130, 309}, 1.2);
}

// ---- Touches ----

void Shopping_Bill_View::Touch_Began() {
    if (!Ready_For_Touch({held_tool, bill})) return;
    step == Paying ? Bill_Click_Method() : Bag_Click_Method();
}

void Shopping_Bill_View::Touch_Ended() {
    if (!tool_held) return;
    step == Paying ? Bill_End() : Bag_End();
    // Still held means a miss, since Bill_End and Bag_End end the drag through Reset_Began on a
    // hit.
    if (!tool_held) return;
    Tool_End();
    after(1, &Shopping_Bill_View::Tool_Indication);
}

void Shopping_Bill_View::Tool_End() {
    const Bag& bag = Current_Bag();
    if (step == Packing) return Return_To(*bag.on_counter);
    bag.sticker_spot->stop_actions();
    bag.sticker_spot->visible = false;
    Return_To(*bill);
}

// Reads the step and the current bag, so it has to run before Tool_Entry_Exit changes them.
// Afterwards the particles for a bill would burst at the basket, and those for a packed bag at the
// next bag.
void Shopping_Bill_View::Tool_Completed_Particle() {
    for (Particles* particles : tap_particles) {
        particles->position = step == Paying ? Current_Bag().on_counter->position : basket->position;
        particles->restart();
    }
    kitty->play_then_loop("Happy", "Normal");
    Appriciation();
    Sparkle_And_Laugh();
}

// ---- The steps ----

void Shopping_Bill_View::Bill_Click_Method() {
    if (!Picked(*bill, Paying)) return;
    Click_Common_Action(*bill, kitty_asset("SBV_Bill_on_Bag.png"), 1.3);
    Sprite& spot = *Current_Bag().sticker_spot;
    spot.visible = true;
    spot.run(Flashing(70));
    // Where the finger puts the held bill over the flashing one.
    const Vec2 from_finger = held_tool->box().centre() - touch_point;
    Tell_Hint(*this, spot, Hint_Gesture::Kind::Tap, {spot.box_in(*this).centre() - from_finger});
}

void Shopping_Bill_View::Bill_End() {
    if (!held_tool->box().meets(Sticker_Zone)) return;
    Reset_Began();
    held_tool->visible = false;
    Sprite& spot = *Current_Bag().sticker_spot;
    // The flashing may be stopped at any shade, so the colour is set back. The spot stays visible
    // and serves as the bag's sticker from here on.
    spot.stop_actions();
    spot.colour = White;
    End_Hint(spot);
    Tool_Completed_Particle();
    Tool_Entry_Exit();
}

void Shopping_Bill_View::Bag_Click_Method() {
    const Bag& bag = Current_Bag();
    if (!Picked(*bag.on_counter, Packing)) return;
    Click_Common_Action(*bag.on_counter, kitty_asset("SBV_Bag_Back.png"));
    bag.in_hand->visible = true;
}

void Shopping_Bill_View::Bag_End() {
    if (!held_tool->box().meets(Basket_Zone)) return;
    Reset_Began();
    const Bag& bag = Current_Bag();
    // The bag in the hand is hidden as well, or it would turn up again with the next bill that the
    // held tool carries.
    held_tool->visible = bag.in_hand->visible = false;

    const Vec2 landing{random_int(80, 180), random_int(0, 35)};
    // Begins where the held bag was let go, in the basket's own coordinates, so that the swap does
    // not show.
    bag.in_basket->position = held_tool->position_in(*basket);
    bag.in_basket->visible = true;
    bag.in_basket->run(together(jump_to(0.5, landing, 70), scale_to(0.5, Item_Scale)));
    basket->run(delay(0.4), Sway(0.13, {0, -10}));
    // Gone after 1 + 0.5 = 1.5 seconds, before the next Bag_Hand_Move starts at 2 and lets it grow
    // again.
    machine_bill->run(delay(1), back_in(scale_to(0.5, 0)));
    Tool_Completed_Particle();
    Tool_Entry_Exit();
}

void Shopping_Bill_View::View_Done() {
    if (director().accepts_change()) director().replace(Eating_View::createScene, fade(Interstitial_Or(1)));
}

}  // namespace game
