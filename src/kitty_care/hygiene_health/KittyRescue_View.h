// Kitty level 7, the rescue: the room is tidied, and a stray kitty is brushed, patched up, has her nails, ear and nose
// seen to, and is given water and a trim.
#pragma once

#include <memory>

#include "kitty_care/hygiene_health/Grooming.h"
#include "kitty_care/hygiene_health/Rescue_Coat.h"
#include "kitty_care/hygiene_health/Rescue_Popups.h"
#include "kitty_care/hygiene_health/Rescue_Props.h"

namespace game {

// Plays the rescue as a chain of steps, each described by a row of the step table: the tool that
// the side plate brings, where the hint stands, the methods that answer a touch, a move or a
// release, and how the step hands over to the next. Many of the private methods are there for
// those rows to point to. The litter, the coat and the popups find what a tool has reached and
// remember what is done, while this class holds what spans several steps, such as the tool thumbs,
// the picked item and which nail popup is in use.
class KittyRescue_View : public Grooming {
public:
    // Nail_Cutter to Nails_Close are played twice: after Foot, and again after Hand.
    enum Step {
        // The rows of Plans stand in this same order, and a row is found by its step's distance
        // from Opening. A step added here needs a row at the same place there, or the later steps
        // would read their neighbours' rows.
        Opening = -1,
        Bucket,
        Rubbish,
        Freshener,
        Dirt_Brush,
        Cream,
        Towel,
        BandAids_On,
        // Its row in the table is empty, as nothing is held or tapped here: the hand-over of
        // BandAids_On opens the popup.
        Clock,
        BandAids_Off,
        Foot,
        Nail_Cutter,
        Trimmer,
        Skin_Cutter,
        Nails_Close,
        Hand,
        Ear,
        Magnifier,
        Ear_Drops,
        Ear_Closes,
        Tissue,
        Thermometer,
        Water,
        Scissors,
        Ending
    };
    struct Plan;  // a row of the step table, in Rescue_Steps.cpp, from the opening on

    static ScenePtr createScene() { return scene_of<KittyRescue_View>(); }
    KittyRescue_View();

private:
    // Opening is -1 and Ending 23, so the steps from Bucket on number 24, and the table, which has
    // a row for Opening too, holds 25.
    static constexpr std::size_t Step_Count = Ending + 1;
    static constexpr std::size_t Row_Count = Ending - Opening + 1;
    // Plan is only declared at this point, so code that indexes the table or reads a row must see
    // its full definition first.
    static const std::array<Plan, Row_Count> Plans;
    static const Plan& Plan_Of(int step);

    static void Hide_Slot(Skeleton& stray);
    void Create_NailPopup();
    void Create_NailHandPopup();
    void Create_EarPopup();
    void Create_ClockPopup();
    void Build_Side_Plate();
    void Build_Tools();
    void Preload_Mp3();

    void Enter_Effect();
    void Tool_Entry_Exit() override;
    void Tool_Indication() override;
    void Tap_Indication() override;
    const Sprite* Next_Target() const;
    // Where it stands, in this screen's space.
    std::optional<Vec2> Target_Place() const;

    void Touch_Began() override;
    void Pick_Tool(Sprite& thumb);
    void Touch_Moved() override;
    void Touch_Ended() override;
    void Put_Back();
    void Tool_End();

    void Finish_Tool();
    bool Dropped_On(const Rect& target, const Rect& tool);
    void Move_On(double reaction, double next_step);
    void Finish_Rubbing();
    void Finish_In_Hand();
    bool Job_Done() const override;
    void Tool_Done_Particle() override;
    void Shine(Vec2 at, double wait = 0);
    void Spot_Cleaned(Vec2 at);
    void Fade_Slot(const std::string& slot, double by);

    void Call_For_Help();
    void Tap_Bucket();
    // A row of the table can hold only pointers to members of this class, so the litter's own
    // method is wrapped here to be usable as a step's work.
    void Bring_Dustbin() { litter->Bring_Dustbin(); }
    void Pick_Rubbish();
    void Garbage_Action();
    void Take_Dustbin_Away() { litter->Take_Dustbin_Away(); }
    void Scatter_Flowers();
    void RoomFreshner_Action();

    void DirtClean_Action();
    void Cream_Action();
    void Cream_Applied(Vec2 at);
    void Towel_Action();
    void Lift_BandAid();
    void BandAid_Action();
    void Let_Her_Heal();
    void Open_ClockPopup();
    void Close_ClockPopup();
    void Pull_BandAid();

    // Lets the same cutting and filing methods serve both passes: hand_pass must be set before
    // they run, and the popup it selects must exist, as the pointer is not checked.
    Rescue_Nail_Popup& Nails() const { return hand_pass ? *hand_popup : *leg_popup; }
    void Open_NailPopup();
    void Open_NailHandPopup();
    void NailCutting_Action();
    void CutSkin_Action();
    void Snip(const char* shut_image);
    void NailTrim_Action();
    void Leave_Nails();
    void Close_NailPopup();
    void Close_NailHandPopup();
    void Ready_Nail_Tools();

    void Open_EarPopup();
    void EarBug_Action();
    void EarDrop_Action();
    void Close_EarPopup();

    void NoseClean_Action();
    void Thermometer_Action();
    void Thermometer_Update();
    void WaterDrink_Action();
    void Scissor_Action();
    void Jump_For_Joy();
    void View_Done();

    Setting_Panel* KRV_STN = panel;
    Node* voice_guard = nullptr;
    Skeleton* kitty = nullptr;
    Sprite* bucket = nullptr;
    Rescue_Side_Plate* side_plate = nullptr;
    // Indexed from Bucket, which is 0. Opening is -1 and has no place here, so it must not be used
    // as an index.
    std::array<Sprite*, Step_Count> thumbs{};  // by step; null for one without a tool
    Label* thermometer_label = nullptr;

    std::unique_ptr<Rescue_Litter> litter;
    std::unique_ptr<Rescue_Coat> coat;
    std::unique_ptr<Rescue_Nail_Popup> leg_popup, hand_popup;
    std::unique_ptr<Rescue_Ear_Popup> ear_popup;
    std::unique_ptr<Rescue_Clock_Popup> clock_popup;

    Particles *flower_particle = nullptr, *spray_particle = nullptr, *brush_particle = nullptr;
    Particles *cream_particle = nullptr, *ear_drop_particle = nullptr, *scissors_particle = nullptr;

    Sprite* picked = nullptr;  // what the held tool stands for
    bool scent_praised = false;
    // False selects the leg popup in Nails(), true the hand popup.
    bool hand_pass = false;
    bool carrying_bug = false;
    int thermometer_reading = 96;
};

}  // namespace game
