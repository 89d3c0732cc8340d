// The end of kitty level 3: the wet kitty is wiped with a towel and blown dry.
#pragma once

#include "kitty_care/hygiene_health/Bathroom.h"

namespace game {

class KittyBath_View1 : public Bathroom {
public:
    enum Step { Opening = -1, Towel, Dryer, Ending };

    static ScenePtr createScene() { return scene_of<KittyBath_View1>(); }
    KittyBath_View1();

private:
    struct Tool {
        Sprite* thumb = nullptr;
        Particles* particles = nullptr;
    };
    // Null in a step without a tool.
    const Tool* Current_Tool() const { return step >= Towel && step <= Dryer ? &tools[step] : nullptr; }

    void Enter_Effect();
    void Tool_Entry_Exit() override;
    void Tool_Indication() override;
    void Tap_Indication() override;
    Vec2 Ghost_End() const;

    void Touch_Began() override;
    void Touch_Moved() override;
    void Touch_Ended() override;
    void Tool_End();
    bool Job_Done() const override;
    void Tool_Done_Particle() override;

    void Towel_Action();
    void Dryer_Action();
    void Enjoy_Rubbing();
    void View_Done();

    Setting_Panel* KBV1_STN = panel;
    Skeleton* kitty = nullptr;
    std::vector<Sprite*> drops;
    std::array<Tool, 2> tools;  // by step
};

}  // namespace game
