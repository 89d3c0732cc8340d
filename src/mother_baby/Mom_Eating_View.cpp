/*
 * Serves three wishes in random order. Thinking_Popup_Open_Close shows a wish, a tap on it runs
 * Order and Cook to push the matching kitchen over this scene, and Serve lays out the dish on
 * return. The child then drags the food to the mouth, where Touch_Moved hands over to the eating
 * method for that dish. Dish_Finished leads to the next wish or, after the last, to View_Done.
 */
#include "mother_baby/Mom_Eating_View.h"

#include <cstdlib>
#include <iostream>
#include <numeric>

#include "mother_baby/Juice_Making_View.h"
#include "mother_baby/Sandwich_View.h"
#include "mother_baby/Tost_Making_View.h"

namespace game {
namespace {

// By dish, from Toast on.
constexpr std::array Kitchens{Tost_Making_View::createScene, Sandwich_View::createScene,
                              Juice_Making_View::createScene};

constexpr Vec2 Plate_Place{335.36, 265.62};
constexpr Rect Mouth{382, 673, 100, 50};
constexpr int Spoonfuls_A_Bowl = 3;
// Three spoonfuls lower the soup by 0.3 in all, so the bowl never looks empty.
constexpr double Spoonful = 0.1;  // of the soup's scale

std::string Table_Item(int number) {
    return numbered("MEV_Table_Item_%d.png", number);
}

Action Into_Mouth() {
    return together(move_by(1, {50, 85}), scale_to(1, 0));
}

Action Off_The_Table(double wait) {
    return sequence(delay(wait), move_by(0.3, {700, -50}));
}

}  // namespace

Mom_Eating_View::Mom_Eating_View()
    : Activity({.direction = Left_Row, .first_step = Opening, .hint_z = 1, .panel_z = 2}) {
    background = &add_sprite("MSV_BG.png", {.at = Screen_Centre});
    add_sprite("MEV_Chair.png", {.at = {350, 562}, .scale = Item_Scale});
    mother = &add<Dressed_Mother>({.at = {390.83, 43.43}, .scale = Item_Scale});
    mother->Random_Animation();
    Lay_Table();

    held_food = &add<Held_Tool>({.at = Park_Position, .scale = Item_Scale});
    spoon_soup = &held_food->add_sprite("MEV_Spoon_Soup.png", {.at = {50.35, 38.93}, .visible = false});
    popup = &add_sprite("MEV_Popup.png", {.at = {275, 829.97}, .scale = 0, .anchor = {0.9, 0}});
    // The name holds the state of the popup, and Thinking_Popup_Open_Close switches on it.
    popup->name = "CLOSE";
    wished_food = &popup->add_sprite("", {.at = popup->size.centre() + Vec2{0, 40}, .scale = Item_Scale});

    generateRandom(Kitchens.size());
    background->run(delay(1.5));  // keeps touches out until there is a wish
    // The popup opens at 1 second and takes 0.5 to grow, so it is ready just as the background's
    // delay ends.
    after(1, &Mom_Eating_View::Thinking_Popup_Open_Close);
}

void Mom_Eating_View::Lay_Table() {
    add_sprite("JMV_Table.png", {.at = {325.12, 200}, .scale = {Item_Scale + 0.2, Item_Scale}});
    // Every dish is built here and hidden; Serve shows the one that was wished for.
    plate = &add_sprite("MSV_Big_Plate.png", {.at = Plate_Place, .scale = Item_Scale, .visible = false});
    bowl = &add_sprite("MEV_Soup_Bowl_Back.png", {.at = {325.12, 265.86}, .visible = false});
    bowl_soup = &bowl->add_sprite("MEV_Bowl_Soup.png", {.at = {168.96, 1.7}, .anchor = {0.5, 0}});
    bowl->add_sprite("MEV_Soup_Bowl_Front.png", {.at = bowl->size.centre()});
    toasts[0] = &add_sprite(Table_Item(1), {.at = {390, 270.98}, .scale = Item_Scale - 0.2, .visible = false});
    toasts[1] = &add_sprite(Table_Item(Toast), {.at = {300, 270.98}, .scale = Item_Scale - 0.2, .visible = false});
    sandwich = &add_sprite(Table_Item(Sandwich), {.at = {335, 270.98}, .scale = Item_Scale, .visible = false});
    spoon =
        &add_sprite("MEV_Table_Blank_Spoon.png", {.at = {360.11, 360}, .scale = Item_Scale + 0.2, .visible = false});
}

// ---- The wishes ----

void Mom_Eating_View::generateRandom(int count) {
    std::vector<int> pool(count);
    std::iota(pool.begin(), pool.end(), 1);
    while (!pool.empty()) std::cout << getNum(pool) << ' ';
}

// Every draw of one meal uses the same number, which still reaches all six orders.
int Mom_Eating_View::getNum(std::vector<int>& pool) {
    std::srand(static_cast<unsigned>(wall_clock()));
    // Swapping the drawn number to the back lets pop_back remove it without shifting the rest.
    // With 4 from rand, the pool 1, 2, 3 gives index 1 and draws 2; the pool 1, 3 then gives index
    // 0 and draws 1, and 3 is left.
    std::swap(pool[std::rand() % pool.size()], pool.back());
    const int number = pool.back();
    pool.pop_back();
    // The numbers 1 to 3 become the dishes 2 to 4, as picture 1 of the table items is the other
    // toast.
    wish_order.push_back(static_cast<Dish>(number + 1));
    return number;
}

void Mom_Eating_View::Thinking_Popup_Open_Close() {
    // Closing leaves the step alone, so Wish still names the same dish while it is cooked, served
    // and eaten. Only opening moves on.
    if (popup->name == "OPEN") {
        popup->name = "CLOSE";
        play_sound("PanelOut.mp3");
        return popup->run(back_in(scale_to(0.5, 0)), hide());
    }
    // Has to come before Wish is read below, or the popup would show the previous dish.
    Next_Step();
    popup->name = "OPEN";
    wished_food->set_image(Table_Item(Wish()));
    play_sound("PanelIn.mp3");
    popup->run(show(), back_out(scale_to(0.5, Item_Scale)));
    MEV_Hand->TapEffect({205, 915}, 0.6, 0.5, Endless, 0);
}

// ---- To the kitchen and back ----

// This screen stands still under the kitchen, so the delay outlasts the way in and ends after the return.
void Mom_Eating_View::Order() {
    MEV_Hand->HideHand();
    play_sound("Tap_Button.mp3");
    const auto cook = [this] { Cook(); };
    popup->run(Press(0.1, Item_Scale), cook, delay(1.1), [this] { Serve(); });
}

void Mom_Eating_View::Cook() {
    // If the child is already leaving this screen, no kitchen may be pushed on top of it.
    if (MEV_Setting->Leaving()) return;
    Thinking_Popup_Open_Close();
    director().push(Kitchens[Wish() - Toast], fade_up(Interstitial_Or(1)));
}

void Mom_Eating_View::Serve() {
    Feeding_Hint(0.5);
    if (Wish() == Fruit_Bowl) {
        bowl->visible = spoon->visible = true;
        return;
    }
    // An earlier dish may have sent the plate 700 to the right, so it is put back each time. The
    // bowl is used for one dish and needs no reset.
    plate->position = Plate_Place;
    plate->visible = true;
    for (Sprite* toast : toasts) toast->visible = Wish() == Toast;
    sandwich->visible = Wish() == Sandwich;
}

// From the food on the plate, between both toasts while both are there; from the spoon, not the soup in the bowl.
void Mom_Eating_View::Feeding_Hint(double wait) {
    Vec2 food{329.39, 268.42};
    if (Wish() == Fruit_Bowl) food = spoon->position;
    // After one bite the other toast must be visible here, as the result of First is used without
    // a check.
    if (Wish() == Toast && bites > 0) food = First(toasts, [](const Sprite& toast) { return toast.visible; })->position;
    MEV_Hand->OneWayMove(food, {420, 730}, -140, wait, 0.5, Endless);
}

// ---- Touches ----

void Mom_Eating_View::Touch_Began() {
    // The background counts as busy only during the opening delay; the other two are busy while
    // they move.
    if (tool_held || popup->busy() || background->busy() || held_food->busy()) return;
    // Dishes that are not on the table are hidden, not removed, so visibility has to be tested
    // too.
    const auto hit = [this](const Sprite& thing) { return thing.visible && Touched(thing); };
    if (hit(*popup)) return Order();
    if (Sprite* food = First(std::array{toasts[0], toasts[1], sandwich, spoon}, hit)) Pick(*food);
}

void Mom_Eating_View::Pick(Sprite& food) {
    MEV_Hand->HideHand();
    play_sound("Tap_Button.mp3");
    Begin_Drag();
    picked = &food;
    food.visible = false;
    held_food->Take(food.image_path(), touch_point, {.anchor = {0.5, 0.5}});
    // Filling the spoon lowers the soup in the bowl; Touch_Ended gives the amount back if the
    // spoon does not reach her mouth.
    if (picked == spoon) {
        spoon_soup->visible = true;
        bowl_soup->scale = bowl_soup->scale.x - Spoonful;
    }
}

void Mom_Eating_View::Touch_Moved() {
    if (!tool_held) return;
    held_food->position = touch_point;
    if (!held_food->box().meets(Mouth)) return;

    // Ends the drag first, so that lifting the finger later does not send food home that she is
    // already eating.
    End_Drag();
    mother->Eat_Animation();
    switch (Wish()) {
        case Toast: return Eat_Toast();
        case Sandwich: return Eat_Sandwich();
        case Fruit_Bowl: return Eat_Spoonful();
    }
}

void Mom_Eating_View::Touch_Ended() {
    if (!tool_held) return;
    // Whether it was the spoon is noted at release, and the soup rises again only when the spoon
    // is back.
    held_food->Send_Home(*picked, 0.2, [this, put_back = picked == spoon] {
        if (put_back) bowl_soup->scale = bowl_soup->scale.x + Spoonful;
        Feeding_Hint(0.2);
    });
    play_sound("Tool_Exit.mp3");
    End_Drag();
}

// ---- Eating ----

void Mom_Eating_View::Eat_Toast() {
    play_sound("eat.mp3");
    held_food->position = {365, 615};
    held_food->run(Into_Mouth());
    // The first toast brings the hint for the second; the second clears the plate and ends the
    // dish.
    if (++bites < std::ssize(toasts)) return Feeding_Hint(2);
    plate->run(Off_The_Table(2.5));
    Dish_Finished();
}

void Mom_Eating_View::Eat_Sandwich() {
    held_food->position = {385, 635};
    // Five pictures of 0.2 seconds take as long as the one-second move into the mouth, and both
    // run on the held food together.
    Frame_Animation(1, 5, "MEV_Sandwich_Frame_", 0.2);
    held_food->run(Into_Mouth());
    plate->run(Off_The_Table(2.5));
    Dish_Finished();
}

void Mom_Eating_View::Frame_Animation(int first, int last, const std::string& prefix, double seconds_a_frame) {
    tool_sound.Loop("eat.mp3");
    held_food->run(Frames(seconds_a_frame, prefix, first, last), hide(), [this] {
        Appriciation();
        Particle(*this, {375.47, 753.17}, 0, Plain_Burst, 2);
        tool_sound.Stop();
    });
}

void Mom_Eating_View::Eat_Spoonful() {
    play_sound("snd_drink_syrup.mp3");
    held_food->position = {440, 685};
    spoon_soup->run(scale_to(0.2, 0));
    const auto put_down = [this] { Spoon_Returned(); };
    held_food->run(delay(0.5), move_to(0.3, spoon->position), put_down, hide());
    // Counted right away, while the spoon needs 0.8 seconds to get back, so Spoon_Returned already
    // sees the new number.
    if (++spoonfuls == Spoonfuls_A_Bowl) Dish_Finished();
}

void Mom_Eating_View::Spoon_Returned() {
    // The soup was shrunk to 0 in her mouth and needs its full size for the next spoonful.
    spoon_soup->scale = 1;
    spoon_soup->visible = false;
    if (spoonfuls < Spoonfuls_A_Bowl) {
        spoon->visible = true;
        return;
    }
    Appriciation();
    Particle(*this, {414.72, 685.51}, 0, Plain_Burst, 2);
    // Follows the third spoonful; the spoon stays hidden and the empty place is free for the next
    // dish.
    bowl->run(Off_The_Table(0.5));
}

void Mom_Eating_View::Dish_Finished() {
    // Three seconds are enough for the table to be cleared first: the plate leaves at 2.5 and is
    // gone at 2.8.
    after(3, step == Last_Wish ? &Mom_Eating_View::View_Done : &Mom_Eating_View::Thinking_Popup_Open_Close);
}

void Mom_Eating_View::View_Done() {
    MEV_Setting->Hide_All_Btn();
    IS_Print = true;  // the kitchens have cleared it, and the level's end is to be reported
    Particle(*this, Screen_Centre, 0.2, Falling_Stars, 1);
    MEV_Setting->Level_Complete_Call();
}

}  // namespace game
