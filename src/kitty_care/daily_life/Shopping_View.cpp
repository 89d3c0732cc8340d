/*
 * Plays one shopping trip, then replaces itself with a fresh scene for the next trip or with the
 * checkout. The constructor shuffles the eight product numbers, and the first four become the
 * list; Enter_Effect walks the kitty in and opens the picking. A tap then goes to Rack_Item_Click,
 * which refuses a wrong product or sends a copy of a right one into the trolley, and the fourth
 * pick runs Finish_Trip. As the scene is rebuilt between trips, Shop_View_Enter_CNT and
 * Shop_Category carry the progress over.
 */
#include "kitty_care/daily_life/Shopping_View.h"

#include <algorithm>

#include "kitty_care/daily_life/Shopping_Bill_View.h"

namespace game {
namespace {

constexpr int In_The_Trolley = 254;  // the opacity of a product that has been picked
constexpr Vec2 Trolley_Stop{353, 152};

constexpr const char* Asking_Voice = "I NEED TO SHOP SOME GEOCERY CAN YOU HELP ME .mp3";
constexpr const char* Thanking_Voice = "THANK YOU FOR YOUR HELP YOU ARE GREAT THIS IS YOUR REWARD.mp3";

}  // namespace

Shopping_View::Shopping_View() : Shop(/*reports=*/true, Opening) {
    if (Shop_View_Enter_CNT == 0) Shop_Category = 1;
    shelf = Add_Rack(0);

    kitty = &add<Skeleton>({.at = {-381, 80}, .scale = 0.45, .visible = false},
                           Side_Kitty_skeletonData.at(Selected_Character));
    walk_cycle = kitty->play("Walking_With_Trolley", Play::Loop);
    Hide_Slot(*kitty);
    trolley = &add_sprite(kitty_asset("SV_Trolly_Up.png"), {.at = {-147, 152}, .scale = Item_Scale, .visible = false});
    trolley_back = &trolley->add_sprite(kitty_asset("SV_Trolly_Back.png"), {.at = trolley->size.centre(), .z = -1});

    Shuffle_Value();
    Build_List();

    after(0.5, &Shopping_View::Enter_Effect);
    after(0.4, &Shopping_View::Preload_Sound);
}

void Shopping_View::Shuffle_Value() {
    // Swapping keeps product_order a permutation of 1 to 8, so no product is listed twice.
    for (int& number : product_order) std::swap(number, product_order[random_int(1, Product_Count) - 1]);
}

void Shopping_View::Build_List() {
    list = &add_sprite(kitty_asset("SV_Panel.png"), {.at = {320, 65 - Max_Gap_HEIGHT - 500}, .visible = false});
    const int trip = Shop_View_Enter_CNT == 1 ? 1 : 0;
    for (int i = 0; i < List_Length; ++i) {
        List_Entry(trip, i) = product_order[i];
        lines[i] = {*list, {Shop_Category, product_order[i]}, {76.5 + 118 * i, 69}, {96.5 + 118 * i, 34.5}};
    }
}

void Shopping_View::Hide_Slot(Skeleton& kitty) {
    Hide_Slots(kitty, {"trolly", "Cloth_2", "Bottom_Back_2", "Bottom_Front_2", "L_Sleeve_2", "R_Sleeve_2",
                       "Bottom_2_Shadow", "Night_Dress_Cap"});
}

void Shopping_View::Preload_Sound() {
    Preload({"Ch_Walking.mp3", Asking_Voice, "PanelIn.mp3", "SV_Wrong_Tap.mp3", "Tool_Enable_SFX.mp3", "Sparkle.mp3",
             Thanking_Voice});
}

// ---- The walk-in and the hint ----

void Shopping_View::Enter_Effect() {
    const double walk = 2.5 * walk_cycle;
    tool_sound.Loop(kitty_asset("Ch_Walking.mp3"));
    // The picking opens once the walk, two and a half cycles of the animation, is over.
    kitty->run(show(), move_by(walk, {520, 0}), [this] {
        tool_sound.Stop();
        kitty->loop("Idle_With_Trolley");
        play_kitty_sound(Asking_Voice);
        Next_Step();
    });
    trolley->run(show(), move_by(walk, {500, 0}));
    for (int i = 0; i < Product_Count; ++i) {
        shelf[i]->run(delay(i * 0.15), kitty_sound("Button_Press.mp3"), back_out(scale_to(0.7, Item_Scale)));
    }
    list->run(delay(0.2), kitty_sound("PanelIn.mp3"), Slide_In(0.7, {0, 500}));
    after(3, &Shopping_View::Tool_Indication);
}

void Shopping_View::Tool_Indication() {
    pointer->Point_At(shelf[product_order.front() - 1]->position_in(*this));
}

// ---- Picking ----

void Shopping_View::Touch_Began() {
    if (Ready_For_Touch({kitty})) Rack_Item_Click();
}

void Shopping_View::Rack_Item_Click() {
    Sprite* product = First(shelf, [this](const Sprite& one) { return Touched(one) && !one.busy(); });
    if (!product) return;

    const auto line = std::ranges::find(product_order, product->tag) - product_order.begin();
    if (line >= List_Length || product->opacity == In_The_Trolley) {
        Vibrate(35);
        play_kitty_sound("SV_Wrong_Tap.mp3");
        return product->run(repeat(3, Sway(0.1, {20, 0})));
    }

    Reset_Hints();
    play_kitty_sound("Button_Press.mp3");
    Vibrate(35);
    // An opacity of 254 looks like 255 but marks the product as picked, so a second tap counts as
    // wrong and pick_count cannot pass List_Length.
    product->opacity = In_The_Trolley;
    product->run(Press(0.1, Item_Scale));
    Generate_Item(*product, lines[line]);

    ++pick_count;
    if (pick_count == 3) Tool_Completed_Particle();
    if (pick_count == List_Length) Finish_Trip();
}

void Shopping_View::Generate_Item(const Sprite& product, const List_Line& line) {
    const Vec2 from = product.position_in(*trolley_back);
    const Vec2 to{from.x < 500 ? from.x : 450, random_int(390, 410)};
    Sprite& copy = trolley_back->add_sprite(line.picture->image_path(), {.at = from});
    // The copy hops in place for 0.5 seconds, then slides for 0.37. The trolley dips at 0.83, just
    // before the copy arrives at 0.87.
    copy.run(together(jump_by(0.5, {}, 150), scale_to(0.5, 1.6)), move_to(0.37, to));
    line.Tick_Off();
    // The closing place puts the trolley back at its exact stop, x = -147 + 500 = 353, so that
    // overlapping dips from quick picks leave no drift.
    trolley->run(delay(0.83), Sway(0.1, {0, -7}), place(Trolley_Stop));
}

void Shopping_View::Tool_Completed_Particle() {
    Appriciation();
    Sparkle_And_Laugh();
}

// ---- The end of a trip ----

void Shopping_View::Finish_Trip() {
    Next_Step();
    Shop_Category = Shop_Category == 1 ? 2 : 1;
    if (++Shop_View_Enter_CNT != Trip_Count) return after(4, &Shopping_View::View_Done);
    run(delay(1), kitty_sound(Thanking_Voice));
    after(7, &Shopping_View::View_Done);
}

void Shopping_View::View_Done() {
    if (!director().accepts_change()) return;
    // Read before the reset to 0, which makes the next visit start again at the first trip and
    // category 1.
    const bool all_bought = Shop_View_Enter_CNT == Trip_Count;
    if (all_bought) Shop_View_Enter_CNT = 0;
    director().replace(all_bought ? Shopping_Bill_View::createScene : createScene, fade(1));
}

}  // namespace game
