// Mother-and-baby level 1: the mother opens her mouth, and her teeth are cleaned with one tool after another.
#pragma once

#include <map>

#include "mother_baby/Insect_Magnifier.h"
#include "shell/activity/Held_Tool.h"
#include "shell/activity/Progress_Panel.h"

namespace game {

// One scene carries the whole treatment: `step` says where it stands, and `tools` holds what
// belongs to a step that has a tool. The sprites are reached through raw pointers that start as
// null, so a build method has to fill one before a hint or touch method uses it.
class Teeth_Cleaning_View : public Activity {
public:
    // The numbers run on from -3, so Open_Mouth is -2, Spray is -1, Brush is 0 and Ending is 11.
    // The order of the names is the order of the values: a step put in between shifts those after
    // it, and with them their keys in `tools`.
    enum Step {
        Opening = -3,
        Open_Mouth,
        Spray,
        Brush,
        Black_Spots,
        Insect_Dirt,
        Insects,
        Tongue,
        Dust_Stains,
        Injection,
        Denture_Out,
        Teeth_In,
        Freshener,
        Towel,
        Ending,
    };

    static ScenePtr createScene() { return scene_of<Teeth_Cleaning_View>(); }
    Teeth_Cleaning_View();

private:
    // The pointers refer to the sprites without owning them, so copying or dropping a Tool leaves
    // the sprites as they are. A member left out when a Tool is filled in stays null or empty.
    struct Tool {
        Sprite* plate = nullptr;  // what slides in and out with it
        Sprite* thumb = nullptr;
        const char* use_image = nullptr;
        Particles* particles = nullptr;
        std::vector<Sprite*> dirt{};  // the spots that it rubs off one by one
    };

    void Build_Mouth();
    void Build_Plates();
    void Build_Held_Tool();
    // at() throws when the step has no entry and adds none, whereas tools[step] would quietly
    // insert an empty Tool. Where a step may lack a tool, ask Find_Tool.
    Tool& Current_Tool() { return tools.at(step); }
    // Null in a step without a tool.
    const Tool* Find_Tool(int its_step) const;
    Sprite* Plate_Of(int its_step) const;

    void Tool_Entry_Exit();
    void Commom_Tool_Done(Sprite* outgoing, Sprite& incoming);
    void Progress_Entry_Exit();
    void Tool_Indication() override;
    void Tap_Indication() override;
    void Arrow_Down(Vec2 point, double arrow_scale = 0.7);
    void Arrow_Left(Vec2 point);
    void Hand_Round(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
    void Tip_Round(const Rect& tip, Vec2 a, Vec2 b, Vec2 c, Vec2 d);

    void Touch_Began() override;
    void Touch_Moved() override;
    void Touch_Ended() override;
    bool Tool_Ready();
    void Pick_Tool();
    void Click_Common_Action(Sprite& thumb, const std::string& use_image);
    void Tool_End();
    void Reset_Began() override;

    Rect Tip(Vec2 from_top_left, Size tip_size) const;
    Rect Dirt_Tip() const;
    Rect Nozzle() const;  // of the spray
    Rect Needle() const;
    Vec2 Needle_From_Finger() const;
    void Rub(const std::string& rub_sound, double seconds);
    void Praise_At(Vec2 point);
    void Finish_Tool();
    void Finish_When_Full();
    void Rub_Off_Dirt(const Rect& tip, const std::string& rub_sound, double seconds);

    void Open_The_Mouth();
    void Spray_Action();
    void Fetch_Brush();
    void Squeeze_Tube();
    void Brush_Action();
    void BlackSpot_Removal_Action();
    void Insect_Removal_Action();
    void Show_Magnifier();
    void Tap_Insect();
    void Hide_Magnifier();
    void Tounge_Cleaner_Action();
    void Rub_Tongue();
    void Dust_Removal_Action();
    void Injection_Action();
    void Inject();
    void Teeth_Action();
    void MouthFreshner_Action();
    void Towel_Action();
    void Close_The_Mouth();
    void View_Done();

    // This and the next pointer are copied once, after the base class has been constructed. They
    // do not follow a later change of the base's own members.
    Hand_Indication* TCV_Hand = hint_layer;
    Setting_Panel* TCV_STN = panel;
    // Keyed by int, so the negative steps fit as well. A map leaves its entries in place when
    // others are added, so a Tool& from Current_Tool stays valid until that entry is erased.
    std::map<int, Tool> tools;  // by step
    Held_Tool* held_tool = nullptr;
    Sprite* rotating_head = nullptr;
    Progress_Panel* progress = nullptr;
    Insect_Magnifier* magnifier = nullptr;

    Sprite* mouth = nullptr;
    Sprite* water = nullptr;
    Sprite* yellow_teeth = nullptr;
    Sprite* dirty_teeth = nullptr;
    Sprite* denture = nullptr;
    Sprite* tongue_dirt = nullptr;
    Sprite* splash = nullptr;

    Sprite* tube = nullptr;
    Sprite* tube_frame = nullptr;
    Sprite* paste = nullptr;
};

}  // namespace game
