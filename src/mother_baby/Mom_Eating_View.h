// Mother-and-baby level 5: the mother wishes for three dishes in turn. Each is cooked in a screen that is pushed on top
// of this one, and then fed to her here.
#pragma once

#include "mother_baby/Dressed_Mother.h"
#include "shell/activity/Held_Tool.h"

namespace game {

class Mom_Eating_View : public Activity {
public:
    enum Step { Opening = -1, First_Wish, Second_Wish, Last_Wish };
    // The numbers are those of their pictures.
    enum Dish { Toast = 2, Sandwich, Fruit_Bowl };

    static ScenePtr createScene() { return scene_of<Mom_Eating_View>(); }
    Mom_Eating_View();

private:
    void Lay_Table();
    void generateRandom(int count);
    int getNum(std::vector<int>& pool);
    Dish Wish() const { return wish_order.at(step); }

    void Thinking_Popup_Open_Close();
    void Order();
    void Cook();
    void Serve();
    void Feeding_Hint(double wait);

    void Touch_Began() override;
    void Touch_Moved() override;
    void Touch_Ended() override;
    void Pick(Sprite& food);

    void Eat_Toast();
    void Eat_Sandwich();
    void Frame_Animation(int first, int last, const std::string& prefix, double seconds_a_frame);
    void Eat_Spoonful();
    void Spoon_Returned();
    void Dish_Finished();
    void View_Done();

    Hand_Indication* MEV_Hand = hint_layer;
    Setting_Panel* MEV_Setting = panel;
    Dressed_Mother* mother = nullptr;
    Sprite* plate = nullptr;
    Sprite* bowl = nullptr;
    Sprite* bowl_soup = nullptr;
    std::array<Sprite*, 2> toasts{};
    Sprite* sandwich = nullptr;
    Sprite* spoon = nullptr;
    Held_Tool* held_food = nullptr;
    Sprite* spoon_soup = nullptr;
    Sprite* popup = nullptr;
    Sprite* wished_food = nullptr;

    std::vector<Dish> wish_order;  // by step
    Sprite* picked = nullptr;      // where the held food came from
    int bites = 0;
    int spoonfuls = 0;
};

}  // namespace game
