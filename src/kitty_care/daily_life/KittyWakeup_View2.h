// The end of kitty level 1: the alarm rings in the bedroom just furnished, and five taps get the kitty out of bed.
#pragma once

#include "kitty_care/daily_life/Wakeup_Stage.h"
#include "shell/activity/Hints.h"

namespace game {

class KittyWakeup_View2 : public Wakeup_Stage {
public:
    enum Step { Opening = -1, Alarm, Curtain, Blanket, Wake, Cheer, Ending };

    static ScenePtr createScene() { return scene_of<KittyWakeup_View2>(); }
    KittyWakeup_View2();

private:
    static void Hide_Slot(Skeleton& kitty);

    void Enter_Effect();
    void Start_Ringing();
    void Tool_Entry_Exit();
    void Tool_Indication() override;
    void Bring_Hint_Back();

    void Touch_Began() override;
    void Accept_Tap();
    void Stop_Alarm();
    void Open_Curtain();
    void Fold_Blanket();
    void Wake_Kitty();
    void Cheer_Kitty();
    void View_Done();

    Setting_Panel* KWV2_STN = panel;
    Node* alarm_timer = nullptr;
    Skeleton* sleeping_kitty = nullptr;
    Sprite* kitty_shadow = nullptr;
    Skeleton* standing_kitty = nullptr;
    Sprite* night = nullptr;
    SoundId snoring = 0;
    SoundId last_ring = 0;
};

}  // namespace game
