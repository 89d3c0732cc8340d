/*
 * Lets the child pick a food from a list, carry it from the plate to the kitty's mouth, and tick
 * it off. A touch goes to the list while the plate is hidden and to the food while it is shown;
 * letting go over the mouth eats the food, and letting go elsewhere sends it back. The member
 * served ties these stages together and must stay the same until the eating animation has ticked
 * its line. Finishing the first list brings in the second, and finishing that one ends the level.
 */
#include "kitty_care/daily_life/Eating_View.h"

#include <algorithm>

namespace game {
namespace {

// Serving, picking up, returning and eating compare against these two products to choose their
// special paths. The picture names EV_Food_1_2 and EV_Food_1_4 carry the same numbers.
constexpr Product Plated_Food{1, 2};
constexpr Product The_Drink{1, 4};

constexpr Vec2 Mouth{375, 613};
constexpr Rect Mouth_Zone{344, 596, 60, 60};

constexpr const char* Hungry_Voice = "Oh-oh! I am hungry. I want some cheese to eat.mp3";

// The closing hide() matters for the plate: Touch_Began asks plate->visible, so a plate merely
// scaled to zero would keep the list from answering.
Action Shrink_Away() {
    return sequence(back_in(scale_to(0.5, 0)), hide());
}

}  // namespace

Eating_View::Dish_Extras::Dish_Extras(Sprite& dish)
    : filling(&dish.add_sprite(kitty_asset("EV_Food_1_2.png"), {.at = dish.size.centre(), .visible = false})),
      front(&dish.add_sprite(kitty_asset("EV_Food_1_2_1.png"), {.at = dish.size.centre(), .visible = false})) {}

Eating_View::Eating_View() : Shop_Counter(First_List) {
    add_sprite(kitty_asset("EV_Chair.png"), {.at = {378, 498}, .scale = Item_Scale});
    add_sprite(kitty_asset("EV_Utensil.png"), {.at = {582, 898}, .scale = Item_Scale});
    Add_Kitty_Behind_Table({378, 53});
    list = &add_sprite(kitty_asset("EV_Panel.png"), {.at = {80 - Max_Gap_WIDTH, 568}});
    plate = &add_sprite(kitty_asset("EV_Plate.png"), {.at = {392, 295}, .scale = 0, .visible = false});
    // Needs list and plate, because every course adds its line to the one and its food to the
    // other.
    Build_Courses();
    plate_extras = Dish_Extras(*plate);
    held_extras = Dish_Extras(*held_tool);
    eating_particle =
        &add<Particles>({.at = Mouth, .z = 4}, kitty_asset("EV_Eating_Particle.plist"), Positioning::Grouped);
    reward_particle = &add<Particles>({.at = Mouth, .scale = 0.7, .z = 4}, kitty_asset("DV_Tool_Particle.plist"),
                                      Positioning::Grouped);

    after(0.5, &Eating_View::Enter_Effect);
    // Comes 0.1 seconds before Enter_Effect, which plays the first of the preloaded sounds.
    after(0.4, &Eating_View::Preload_Sound);
}

void Eating_View::Build_Courses() {
    for (int i = 0; i < Course_Count; ++i) {
        const int row = i % List_Length;
        // Both lists share the same rows. With four to a list, courses 1 and 5 both have row 1 and
        // y = 430 - 118 = 312; visibility decides which one is seen.
        const int y = 430 - 118 * row;
        Course& course = courses[i];
        course.product = Bought(i / List_Length, row);
        course.line = {*list, course.product, {69, y}, {100, y}};
        course.line.picture->visible = i < List_Length;
        course.food = &plate->add_sprite(course.product.Food_Image(), {.scale = 0.8, .visible = false});
    }
}

void Eating_View::Preload_Sound() {
    Preload({Hungry_Voice, "Drink_SFX.mp3", "Eating_eat.mp3", "Tool_Enable_SFX.mp3", "Sparkle.mp3", "Yummy_1.mp3",
             "Yummy_2.mp3", "Yummy_3.mp3"});
}

void Eating_View::Enter_Effect() {
    play_kitty_sound(Hungry_Voice);
    // Behind an interstitial there is no fade, so a quick child may have served something already.
    if (!served) pointer->Point_At(courses.front().line.picture->position_in(*this));
}

// Only after a miss, which is also what a mere tap on the food is. It ends at her chin: food rides above the finger.
void Eating_View::Tool_Indication() {
    // The glide ends at (375, 553), which is 60 below Mouth. A carry has to come first, so served
    // is set when Touch_Ended asks for this.
    pointer->Glide(served->food->position_in(*this), Mouth - Vec2{0, 60});
}

// ---- Serving and carrying ----

void Eating_View::Touch_Began() {
    if (!Ready_For_Touch({held_tool, plate})) return;
    plate->visible ? Food_Click() : Panel_Item_Click();
}

// tool_held is read twice because Food_End ends the drag on a hit. If it is still set afterwards,
// the food missed the mouth and goes back, with the hint a second later.
void Eating_View::Touch_Ended() {
    if (!tool_held) return;
    Food_End();
    if (!tool_held) return;
    Tool_End();
    after(1, &Eating_View::Tool_Indication);
}

void Eating_View::Panel_Item_Click() {
    for (Course& course : courses) {
        // The visible test keeps the other list, whose lines lie in the same places, from taking
        // the touch.
        if (!course.eaten && course.line.picture->visible && Touched(*course.line.picture)) return Serve(course);
    }
}

void Eating_View::Serve(Course& course) {
    // All foods are children of the one plate, so an earlier one still visible would reappear
    // together with it.
    if (served) served->food->visible = false;
    served = &course;
    Reset_Hints();
    play_kitty_sound("PanelIn.mp3");

    const bool plated = course.product == Plated_Food;
    const bool drink = course.product == The_Drink;
    plate->set_image(kitty_asset(plated ? "EV_Food_1_2_0.png" : "EV_Plate.png"));
    // The drink stands without a plate. The plate is made transparent rather than hidden, since
    // Touch_Began needs it visible to reach Food_Click.
    plate->opacity = drink ? 0 : 255;
    plate_extras.Show(plated);
    held_extras.Show(false);

    const Vec2 middle = plate->size.centre();
    if (plated) {
        plate_extras.front->position = middle;
        course.food->position = middle + Vec2{-4, -15};
        course.food->scale = 1;
    } else {
        course.food->position = middle + Vec2{0, drink ? 55 : 15};
    }
    course.food->visible = true;
    // Starts from zero each time, because the plate is not shrunk after the plated food, where the
    // dish in the hand is the leftover.
    plate->scale = 0;
    plate->run(show(), back_out(scale_to(1, 1)));
}

void Eating_View::Food_Click() {
    // served is set here, as the plate becomes visible only through Serve.
    Sprite& food = *served->food;
    if (!food.visible || food.busy() || !Touched(food)) return;
    if (served->product != Plated_Food) return Click_Common_Action(food, food.image_path());

    Click_Common_Action(*plate, plate->image_path());
    held_extras.filling->position = held_extras.front->position = held_tool->size.centre();
    held_extras.Show(true);
}

// Names the same sprite that Food_Click picked up: the whole dish for the plated food, otherwise
// the food alone.
void Eating_View::Tool_End() {
    Return_To(served->product == Plated_Food ? *plate : *served->food);
}

// ---- Eating and drinking ----

void Eating_View::Food_End() {
    if (!held_tool->box().meets(Mouth_Zone)) return;
    // Set at the drop and not after the animation, so that Courses_Eaten below already counts this
    // course.
    served->eaten = true;
    Reset_Began();
    play_kitty_sound("Tool_Exit.mp3");

    if (served->product == The_Drink) {
        Drink();
    } else if (served->product == Plated_Food) {
        // Only the filling is eaten here. It is a child of the held dish, so its target is in the
        // dish's coordinates, while the other foods move in the screen's.
        held_tool->run(move_to(0.1, {376, 480}));
        Eat(*held_extras.filling, held_tool->size.centre(), {0, 50}, *held_tool);
    } else {
        Eat(*held_tool, {366, 527}, {9, 90}, *plate);
    }

    Next_Step();
    const Action list_leaves = sequence(delay(8), kitty_sound("PanelOut.mp3"), move_by(0.5, {-500, 0}));
    if (Courses_Eaten() == List_Length) {
        list->run(list_leaves, [this] { Show_Second_List(); });
    } else if (Courses_Eaten() == Course_Count) {
        list->run(list_leaves);
        after(8, &Eating_View::View_Done);
    }
}

void Eating_View::Drink() {
    const auto start_sipping = [this] {
        kitty->loop("Drinking");
        tool_sound.Loop(kitty_asset("Drink_SFX.mp3"));
    };
    const auto stop_sipping = [this] { tool_sound.Stop(); };
    const auto reward = [this] { Tool_Completed_Particle(); };
    const auto clear_away = [this] {
        play_kitty_sound("PanelOut.mp3");
        held_tool->run(Shrink_Away());
        // Still visible although transparent, so it has to be hidden before the list can be
        // touched again.
        plate->run(Shrink_Away());
        Done_Effect_Method();
    };
    const Action sip = animate(0.2, {kitty_asset("EV_Food_1_4_1.png"), kitty_asset("EV_Food_1_4.png")});
    // The last delay outlasts the half second of Shrink_Away, so held_tool stays busy until cup
    // and plate are gone.
    held_tool->run(move_to(0.12, {435, 390}), start_sipping, repeat(10, sip, delay(0.2)), stop_sipping, delay(0.5),
                   reward, delay(1), clear_away, delay(1));
}

void Eating_View::Eat(Sprite& bite, Vec2 lips, Vec2 swallow, Sprite& leftover) {
    const auto start_chewing = [this] {
        kitty->loop("Eating");
        tool_sound.Loop(kitty_asset("Eating_eat.mp3"));
    };
    const auto stop_chewing = [this] {
        tool_sound.Stop();
        Tool_Completed_Particle();
    };
    const auto clear_away = [this, &leftover] {
        play_kitty_sound("PanelOut.mp3");
        leftover.run(Shrink_Away());
        Done_Effect_Method();
    };
    eating_particle->restart();
    // The bite takes 0.12 + 1 + 1 + 1 = 3.12 seconds and the leftover shrinks for 0.5 more, which
    // makes 3.62. A shorter wait would let a touch change served or the plate too early.
    held_tool->run(delay(3.75));  // touches wait for it
    bite.run(move_to(0.12, lips), start_chewing, together(scale_to(1, 0), move_by(1, swallow)), delay(1), stop_chewing,
             delay(1), clear_away);
}

void Eating_View::Tool_Completed_Particle() {
    reward_particle->restart();
    // Also ends the Eating or Drinking loop.
    kitty->play_then_loop("Happy", "Normal");
    play_kitty_sound("Yummy_%d.mp3", random_int(1, 3));
    Sparkle_And_Laugh();
}

void Eating_View::Done_Effect_Method() {
    served->line.Tick_Off();
}

int Eating_View::Courses_Eaten() const {
    return static_cast<int>(std::ranges::count_if(courses, &Course::eaten));
}

// Runs while the list is out of view, so the lines change unseen. The move of +500 then undoes the
// -500 with which it left.
void Eating_View::Show_Second_List() {
    for (int i = 0; i < Course_Count; ++i) {
        courses[i].line.picture->visible = i >= List_Length;
        courses[i].line.tick->visible = false;
    }
    play_kitty_sound("PanelIn.mp3");
    list->run(move_by(0.5, {500, 0}));
}

void Eating_View::View_Done() {
    Particle(*this, Screen_Centre, 0, Falling_Stars, 1);
    run(delay(2), [this] {
        IS_Print = true;  // the level's end is reported, though this screen's start was not
        EV_STN_Shopping->Level_Complete_Call();
    });
}

}  // namespace game
