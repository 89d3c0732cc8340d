// The mother's fruit bowl: an apple and a banana are cut up, dropped into the bowl and blended.
#pragma once

#include "mother_baby/Cooking_View.h"
#include "mother_baby/Hint_Hand.h"

namespace game {

class Juice_Making_View : public Cooking_View {
public:
    // Those above 0 wait for the child.
    enum Step {
        Blending = -22,
        Apple_Piece_Held = -16,
        Bowl_Moving = -1,
        Opening = 0,
        Cut_Apple = 15,
        Apple_Into_Bowl,
        Take_Banana,
        Peel_Banana,
        Cut_Banana,
        Banana_Into_Bowl,
        Blender_Onto_Bowl,
        Blender_Button,
    };

    static ScenePtr createScene() { return scene_of<Juice_Making_View>(); }
    Juice_Making_View();

private:
    // What a moving finger acts on. It outlasts the touch: a cut may be made with any later one.
    enum class Phase { None, Knife_To_Apple, Apple_Cuts, Knife_To_Banana, Banana_Cut, Piece, Blender };

    // Of the apple or of the banana.
    struct Piece {
        Sprite* on_board = nullptr;
        Sprite* in_bowl = nullptr;
        Vec2 home;
        Step step = Opening;
    };

    void Build_Board();
    void Build_Knives();
    void Build_Bowl();
    void Build_Blender();

    Action Then_Wait_For(Step next);
    void HandMoveCall();
    Action Mark_Cut(Vec2 at);
    void Bring_Bowl(Action then);
    void Celebrate(Vec2 at);

    void Touch_Began() override;
    void Drag(Vec2 point);
    void Touch_Ended() override;
    bool Listening() const { return !PopupOpen && !blender->busy(); }
    void TouchOnSprite();
    void Pick(Sprite& thing, Phase next);
    bool Carry(Sprite& thing, Vec2 probe_offset, const Sprite& zone);

    void Start_Apple_Cuts();
    void Show_Cut();
    void Cut_The_Apple();
    void Apple_Cut_Made();
    void Pick_Piece();
    void Drop_Piece();
    void Return_Piece();
    void Lift_Banana();
    void Peel();
    void Start_Banana_Cut();
    void Cut_The_Banana();
    void Drop_Blender();
    void Start_Blender();
    void Stop_Blender();
    void Level_Complete() { Serve(*V2, 10); }

    Setting_Panel* V2 = panel;
    Sprite *board = nullptr, *apple = nullptr, *cutting_line = nullptr, *banana_plate = nullptr, *banana = nullptr;
    Sprite *knife = nullptr, *apple_knife = nullptr, *banana_knife = nullptr;
    Sprite *bowl_back = nullptr, *mix = nullptr, *bowl_front = nullptr;
    Sprite *blender = nullptr, *blender_switch = nullptr;
    Sprite *cut_zone = nullptr, *probe = nullptr, *drop_target = nullptr;  // hit areas, behind the background
    std::array<Sprite*, 2> halves{}, beaters{};
    std::array<Piece, 6> pieces;  // the apple's four, then the banana's two
    Hint_Hand* hand = nullptr;

    Phase phase = Phase::None;
    Piece* held = nullptr;  // until it is in the bowl or home again
    int cuts_made = 0;
    int strips_peeled = 0;
};

}  // namespace game
