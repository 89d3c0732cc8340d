// The end of kitty level 5: the child serves the eight things that were bought, and feeds them to the kitty.
#pragma once

#include "kitty_care/daily_life/Shop_Counter.h"

namespace game {

class Eating_View : public Shop_Counter {
public:
    // A step for each course that is eaten.
    enum Step { First_List = 0, Second_List = List_Length, Ending = 2 * List_Length };

    static ScenePtr createScene() { return scene_of<Eating_View>(); }
    Eating_View();

private:
    static constexpr int Course_Count = Trip_Count * List_Length;

    struct Course {
        Product product;
        List_Line line;
        Sprite* food = nullptr;  // on the plate
        bool eaten = false;
    };

    // The plated food comes in a dish of its own, which takes the plate's place. These lie over the dish's back.
    struct Dish_Extras {
        Sprite* filling = nullptr;
        Sprite* front = nullptr;

        Dish_Extras() = default;
        explicit Dish_Extras(Sprite& dish);
        void Show(bool shown) const { filling->visible = front->visible = shown; }
    };

    void Build_Courses();
    void Preload_Sound();
    void Enter_Effect();
    void Tool_Indication() override;

    void Touch_Began() override;
    void Touch_Ended() override;
    void Panel_Item_Click();
    void Serve(Course& course);
    void Food_Click();
    void Tool_End();

    void Food_End();
    void Drink();
    void Eat(Sprite& bite, Vec2 lips, Vec2 swallow, Sprite& leftover);
    void Tool_Completed_Particle();
    void Done_Effect_Method();
    int Courses_Eaten() const;
    void Show_Second_List();
    void View_Done();

    Setting_Panel* EV_STN_Shopping = panel;
    Sprite* list = nullptr;
    Sprite* plate = nullptr;
    Dish_Extras plate_extras, held_extras;
    Particles* eating_particle = nullptr;
    Particles* reward_particle = nullptr;
    std::array<Course, Course_Count> courses;
    Course* served = nullptr;  // the latest, until the next is served
};

}  // namespace game
