// The doctor visit's second stage: in each ear the germs are hunted by torchlight, and then both ears get a cotton.
#pragma once

#include "kitty_care/hygiene_health/Doctor_Visit.h"

namespace game {

class Doctor_View_Ear_Cleaning : public Doctor_Visit {
public:
    // Torch and hunt come once for each ear. The step does not tell which ear is being treated, as
    // the player chooses the order; current_ear does.
    enum Step { First_Torch = 1, First_Hunt, Second_Torch, Second_Hunt, Cottons, Finished };

    static ScenePtr createScene() { return scene_of<Doctor_View_Ear_Cleaning>(); }
    Doctor_View_Ear_Cleaning();

private:
    using View = Doctor_View_Ear_Cleaning;
    // Indexes Ears, arrows and plugged, so all three keep the right ear first.
    enum Side { Right, Left };

    bool With_Torch() const { return step == First_Torch || step == Second_Torch; }
    bool Hunting() const { return step == First_Hunt || step == Second_Hunt; }

    void Cotton_Panel_Create();
    void Build_Zoom_View();
    void Preload_Sound();

    void Tool_Entry_Exit(double wait);
    void Tool_Indication() override;
    void Tap_Indication() override;
    Vec2 Next_Ear() const;
    void Leave() override;

    // Start_Hunt and End_Hunt rely on this: the delays in their zoom view actions also hold
    // touches off.
    bool Takes_Touch() const override { return Doctor_Visit::Takes_Touch() && !zoom_view->busy(); }
    void Touch_Step() override;
    void Touch_Moved() override;
    void Drop_Tool() override;
    void Tool_End() override;

    void Hand_Object_End();
    void Start_Hunt(double wait);
    void Pulse_Germs();
    bool Kill_Germs_Method();
    void Move_Light();
    void End_Hunt(Action next);

    void Bring_Cottons();
    void Cotton_Panel_Entry();
    void Show_Arrows(bool shown);
    void Cotton_Click();
    void Cotton_Set();
    void Cotton_Done_Click();

    Setting_Panel* DV_STN_Ear = panel;
    Sprite *darkness = nullptr, *light_marker = nullptr, *cotton_panel = nullptr, *done_button = nullptr;
    std::vector<Sprite*> cottons, arrows;

    // Empty until the torch first lands, and so equal to neither side: the first torch may go into
    // either ear.
    std::optional<Side> current_ear;  // the one last lit
    std::array<bool, 2> plugged{};    // by side
    // Counted from 1 like the cotton images and slots, so one more than the index in cottons.
    int chosen_cotton = 1;
};

}  // namespace game
