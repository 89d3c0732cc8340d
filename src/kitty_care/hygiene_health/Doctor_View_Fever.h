// The doctor visit's last stage: thermometer, ice bag, eye drops, and a spoonful of syrup.
#pragma once

#include "kitty_care/hygiene_health/Doctor_Visit.h"

namespace game {

// The base class drives this stage: it passes an accepted touch to Touch_Step, a release to
// Drop_Tool, and calls Leave two seconds after View_Done lets the stars fall.
class Doctor_View_Fever : public Doctor_Visit {
public:
    // Counts from 1 because Doctor_Visit starts the step at 0, before the first tool.
    enum Step { Thermometer = 1, Ice_Bag, Eye_Drops, Bottle, Spoon, Finished };

    static ScenePtr createScene() { return scene_of<Doctor_View_Fever>(); }
    Doctor_View_Fever();

private:
    using View = Doctor_View_Fever;

    void Build_Tools();
    void Preload_Sound();

    void Tool_Entry_Exit(double wait);
    void Swap_Tool(double wait, const char* thumb_image, const char* prompt);
    void Tool_Indication() override;
    void Tap_Indication() override;
    Vec2 Next_Eye() const;
    void Tool_Completed_Particle() override;
    // Goes through the settings panel to end the level, so no further scene is named here.
    void Leave() override { DV_STN_Fever->Level_Complete_Call(); }

    void Touch_Step() override;
    void Spoon_Click();
    void Touch_Moved() override;
    void Drop_Tool() override;

    void Let_It_Work(double seconds);
    void End_Step(double seconds, double plate_wait);
    void Fade_Slot(const char* slot, int tenths_of_a_second);
    void Thermometer_End();
    void IceBag_End();
    void Eyedrop_End();
    void Syrup_End();
    void Spoon_End();

    // Member initialisers run after the base constructor, so this copies the pointer that the base
    // holds by then. It must stay an alias of the same panel.
    Setting_Panel* DV_STN_Fever = panel;
    Sprite *meter = nullptr, *spoon = nullptr, *spoon_syrup = nullptr, *held_syrup = nullptr;
    Sprite *bottle_cap = nullptr, *bottle_shadow = nullptr;
    ProgressBar* mercury = nullptr;
    Label* reading_label = nullptr;
    std::array<Particles*, 2> sweat{};
    Particles *eye_drop_particle = nullptr, *syrup_particle = nullptr;

    int reading = 92;
    std::array<bool, 2> treated{};  // left eye, right eye
};

}  // namespace game
