// Kitty level 6: the child bins the junk, mops the floor, and then chooses a floor, a wall, a carpet, a cradle and a
// toy for the kitty's room. Nothing is saved.
#pragma once

#include <map>

#include "kitty_care/Kitty.h"
#include "shell/activity/Done_Rope.h"
#include "shell/activity/Held_Tool.h"
#include "shell/activity/Item_Panel.h"
#include "shell/activity/Progress_Panel.h"

namespace game {

class RoomDecoration_View : public Activity {
public:
    enum Step { Opening = -1, Junk, Junk_Binned, Mop, Decorating };
    enum Category { No_Category, Floor, Wall, Carpet, Cradle, Toy };

    static ScenePtr createScene() { return scene_of<RoomDecoration_View>(); }
    RoomDecoration_View();

private:
    struct Furnishing {
        Sprite* sprite = nullptr;
        Sprite* overlay = nullptr;  // carries a new floor or wall into place
        Sprite* icon = nullptr;
        Sprite* badge = nullptr;
        Particles* particles = nullptr;
    };

    void Build_Room();
    void Build_Mess();
    void Build_Decoration_Panel();
    void Preload_Sound();
    void Enter_Effect();

    void Tool_Entry_Exit();
    void Commom_Tool_Done(Sprite& old_tool, Sprite& new_tool);
    void Tool_Indication() override;
    void Tap_Indication() override;

    void Touch_Began() override;
    void Touch_Moved() override;
    void Touch_Ended() override;
    void Click_Common_Action(Sprite& tool);
    void Tool_End();
    void Reset_Began() override;

    void Garbage_Action();
    void Pick_Mop();
    void Mob_Action();
    void Progress_Entry_Exit() { progress->Fade_In_Or_Out(); }

    void Icon_Show();
    void Touch_Decorations();
    void Choose_Category(Category chosen);
    void Preload_Items();
    void Side_Panel_Entry_Exit();
    void Close_List();
    void Rest_Icons();
    void Slide_Panel(double seconds, float x);
    void Panel_Button_Click(Button& sender);
    void Decoartion(int item);
    void Mark_Decorated(Furnishing& furnishing);

    void DoneEnabled();
    void Send_Panel_Away();
    void View_Done();

    Furnishing& Room(Category kind) { return furnishings.at(kind - 1); }

    Hand_Indication* RDV_Hand = hint_layer;
    Setting_Panel* RDV_STN = panel;
    std::array<Furnishing, 5> furnishings;
    Sprite* curtain = nullptr;

    std::vector<Sprite*> spots;
    std::vector<Sprite*> junk;
    Sprite* dustbin = nullptr;
    std::map<const Sprite*, Sprite*> bin_copies;  // by the junk that each stands for
    Sprite* mop = nullptr;
    Progress_Panel* progress = nullptr;
    Held_Tool* held_tool = nullptr;
    Particles* wiper_particle = nullptr;
    Sprite* picked = nullptr;  // what the held tool stands for

    Item_Panel* decoration_panel = nullptr;
    Node* release_guard = nullptr;
    Done_Rope* rope = nullptr;
    Category category = No_Category;
    bool list_open = false;
    int decorations = 0;
};

}  // namespace game
