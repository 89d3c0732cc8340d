// Mother-and-baby level 2: the expecting mother has her check-up, and her baby is born behind the curtain.
#pragma once

#include "shell/activity/Held_Tool.h"
#include "shell/activity/Progress_Panel.h"

namespace game {

// The sprite pointers are filled in by the constructor and its Build methods and are not
// reassigned afterwards, so the timers and touch handlers use them without a null check.
class Mom_Doctor_View : public Activity {
public:
    // Blood_Pressure to Glucose must stay together and in this order, since Tool_Entry turns the
    // step into an index of its burst places. Birth and Born take no touch: the first begins with
    // the tap on the curtain, the second six seconds later.
    enum Step { Opening, Blood_Pressure, Oxygen, Gel, Sonography, Glucose, Curtain, Birth, Born };

    static ScenePtr createScene() { return scene_of<Mom_Doctor_View>(); }
    Mom_Doctor_View();

private:
    enum Mood { Sad = 2, Tired, Happy };

    void Build_Mother();
    void Build_Machine();
    void Build_Watch();

    void Tool_Entry();
    void Become_Oxygen_Machine();
    void Indication_Show();
    void Point_At(Vec2 point, int degrees = -150);
    void Hide_Hint();
    void Expression_Show(Mood type);
    void Open_Close_Eye();
    void Progress_Entry_Exit();

    void Touch_Began() override;
    void Touch_Moved() override;
    void Touch_Ended() override;
    void Accept_Tap();
    void Pick(const std::string& image);
    void Tool_End();
    // Takes over the filling action; the two times count in seconds from the call.
    void Run_Timed_Tool(Action filling, double panel_out, double next_tool);

    void Blood_Pressure_Tool();
    void Oxigen_Tool();
    void Put_Mask_On();
    void Pick_Gel();
    void Gel_Move();
    void Drip_Gel();
    void Rub_Gel();
    void Sonography_Machine_Tool();
    void Gluclose_Tool();
    void Curtain_Action();
    void Show_Baby();
    void View_Done();

    // Second names for the hint layer and panel of Activity, copied once that base has been
    // constructed.
    Hand_Indication* MDV_Hand = hint_layer;
    Setting_Panel* MDV_Stn = panel;
    Progress_Panel* progress = nullptr;
    Held_Tool* held_tool = nullptr;

    Sprite* mother = nullptr;
    Sprite* closed_eye = nullptr;
    Sprite* face = nullptr;
    Sprite* born_baby = nullptr;

    Sprite* machine = nullptr;  // measures the blood pressure, then comes back as the oxygen machine
    Label* upper_number = nullptr;
    Label* lower_number = nullptr;
    Sprite* cuff = nullptr;
    // Its tag becomes Applied once she wears it, which changes what a tap on the machine does.
    Sprite* mask = nullptr;
    Sprite* lamp = nullptr;
    Sprite* gauge = nullptr;
    Tool_Sound pump_sound;  // beside the breathing

    // Its tag becomes Applied once poured, which turns the drag from carrying into rubbing.
    Sprite* gel_bottle = nullptr;
    Sprite* gel = nullptr;
    Sprite* sonography_thumb = nullptr;
    Sprite* probe = nullptr;
    Sprite* baby_image = nullptr;
    ProgressBar* glucose = nullptr;
    Sprite* drip = nullptr;

    Sprite* curtain = nullptr;
    Sprite* black_screen = nullptr;
    Sprite* watch = nullptr;
    Sprite* minute_hand = nullptr;
    Sprite* hour_hand = nullptr;
};

}  // namespace game
