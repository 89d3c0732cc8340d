// Kitty level 2, at the washbasin: the kitty's nose is wiped, her hands are washed, her teeth and tongue are cleaned,
// and her face is washed.
#pragma once

#include <span>

#include "kitty_care/hygiene_health/Mouth_Close_Up.h"
#include "kitty_care/hygiene_health/Sprite_Kitty.h"
#include "kitty_care/hygiene_health/Washbasin.h"
#include "shell/activity/Held_Tool.h"
#include "shell/activity/Hints.h"
#include "shell/activity/Progress_Panel.h"

namespace game {

class Brush_Bath_Mouth_View : public Activity {
public:
    enum Step {
        Opening = -1,
        Wipe_Nose,
        Soap_Hands,
        Rinse_Hands,
        Dry_Hands,
        Germs,
        Toothpaste,
        Brush_Teeth,
        Scrape_Tongue,
        Soap_Face,
        Shower_Face,
        Dry_Face,
        Finished
    };

    static ScenePtr createScene() { return scene_of<Brush_Bath_Mouth_View>(); }
    Brush_Bath_Mouth_View();

private:
    using View = Brush_Bath_Mouth_View;

    // A row of the step table.
    struct Tool {
        Step step;
        Sprite* View::*thumb;
        const char* use_image;
        void (View::*rub)();  // on each move, while the bar rests; the toothpaste has none
        Vec2 anchor;
        float lift;  // above the finger
    };
    // Null in a step without a tool.
    const Tool* Current_Tool() const;
    bool In_Mouth() const { return step >= Germs && step <= Scrape_Tongue; }

    void Build_Room();
    void Charcter_Create();
    void Build_Thumbs();
    void Build_Tool_Parts();
    void Preload_Sound();

    void Tool_Entry_Exit();
    void Serve(Sprite& thumb);
    void Clear_Away(Sprite& thumb);
    void Swap_On_Plate(Sprite& old_thumb, Sprite& new_thumb);
    void Commom_Tool_Done(Sprite& old_thumb, Sprite& new_thumb);
    void Progress_Entry_Exit() { progress->Fade_In_Or_Out(); }
    void Char_Animation();
    void View_Done();

    void Reset_Hints() override;
    void Tool_Indication() override;
    void Tap_Indication() override;
    void Glide(const char* image, double size, Vec2 from, Vec2 to, Ghost_Hint::Pace pace = {});
    void Arrow_Over(const Sprite* target);
    const Sprite* Drop_To_Dry() const;
    void Rub_Face_Around(Vec2 finger);

    void Touch_Began() override;
    void Touch_Moved() override;
    void Touch_Ended() override;
    void Click_Common_Action(Sprite& thumb, const Tool& tool);
    void Tool_End();
    void Reset_Began() override;
    void Complete_Step();

    void Count_Rub(int rubs_needed, double fill_seconds = 0.01);
    void Rub_Sound(const char* file, double seconds);
    void Shine(Vec2 at);
    void Celebrate(Vec2 at);
    void Frown_At_First();
    bool Job_Just_Done(double percent_needed = Bar_Full);
    // In her mouth and on her face only the tool's tip works.
    Sprite* First_Meeting(std::span<Sprite* const> targets, const Rect& tip, int stage = NoTag) const;
    Rect Unscaled_Box(const Sprite& target) const;

    void Tissue_Action();
    void Raise_Hands(bool raised);
    void Soap_Action();
    void Still_Hand_Dirt();
    void Open_Valve();
    void Towel_Action();
    void Open_Mouth();
    void Kill_Touched_Germ();
    void Bring_Toothbrush();
    void Tooth_Action();
    void Brush_Action();
    void Toung_Action();
    void Close_Mouth();
    void FaceSoap_Action();
    void Shower_Action();
    void FaceTowel_Action();
    void Check_Face_Done();

    Hand_Indication* BBMV_Hand = hint_layer;
    Setting_Panel* BBMV_STN = panel;
    Sprite_Kitty* kitty = nullptr;
    Washbasin* basin = nullptr;
    Mouth_Close_Up mouth;

    Sprite *side_plate = nullptr, *tissue_box = nullptr, *soap = nullptr, *towel = nullptr, *shower = nullptr;
    Sprite *toothbrush = nullptr, *paste = nullptr, *toothpaste = nullptr, *tongue_cleaner = nullptr;
    Progress_Panel* progress = nullptr;
    Held_Tool* held_tool = nullptr;
    Ghost_Hint* ghost = nullptr;
    Particles *bubble_particle = nullptr, *brush_particle = nullptr;
    Particles *tongue_particle = nullptr, *shower_particle = nullptr;

    bool job_done = false;  // the step ends when the tool is let go
};

}  // namespace game
