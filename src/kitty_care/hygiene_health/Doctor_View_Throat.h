// Kitty level 8, the doctor visit, begins with the throat: a look through the magnifier, the tongue is scrubbed, the
// germs that leap from it are tapped, and the throat is sprayed.
#pragma once

#include "kitty_care/hygiene_health/Doctor_Visit.h"

namespace game {

class Doctor_View_Throat : public Doctor_Visit {
public:
    enum Step { Magnifier = 1, Tongue_Cleaner, Germ_Hunt, Spray, Finished };

    static ScenePtr createScene() { return scene_of<Doctor_View_Throat>(); }
    Doctor_View_Throat();

private:
    using View = Doctor_View_Throat;

    void Build_Zoom_View();
    void Preload_Sound();

    void Tool_Entry_Exit(double wait);
    void Tool_Indication() override;
    void Tap_Indication() override;
    void Leave() override;

    void Touch_Step() override;
    void Touch_Scenery() override;
    void Touch_Moved() override;
    void Drop_Tool() override;
    void Tool_End() override;
    void Bring_Progress_In();
    void Toung_Click();

    void Hand_Object_End();
    void Toung_Clear_Move();
    void Toung_Clear_Done();
    void Start_Hunt(double wait);
    void Bring_Counter_In();
    void Germs_Action();
    void Kill_Germs_Method();
    void End_Hunt(double wait);
    void Spray_Move();
    void Spray_Done();

    Setting_Panel* DV_STN_Throat = panel;
    Sprite *palate = nullptr, *tongue = nullptr, *tongue_dirt = nullptr;
    Particles *spray_particle = nullptr, *foam_particle = nullptr;
    bool has_winced = false;
};

}  // namespace game
