// What the bath, the drying and the rescue share: the tool in the child's hand with its hints and its progress panel,
// and the way a tool is picked and found to be done.
#pragma once

#include "kitty_care/Kitty.h"
#include "kitty_care/hygiene_health/Star_Progress_Panel.h"
#include "shell/activity/Held_Tool.h"
#include "shell/activity/Hints.h"

namespace game {

class Grooming : public Activity {
protected:
    using Activity::Activity;

    // With every slot as its file has it.
    Skeleton& Add_Front_Kitty(const Props& props);
    // The progress panel, the held tool, its ghost and its probe.
    void Add_Tool_Parts(double probe_scale);

    bool Ready_For_Touch() const { return Activity::Ready_For_Touch({held_tool, &progress->bar, progress}); }
    // At a tool's first pick only.
    void Bring_Progress_In(Sprite& thumb);
    void Click_Common_Action(Sprite& thumb, const std::string& image, const Grip& grip = {});
    void Tap_Sound();
    // When the thumb is back in its place.
    void Check_Tool_Done();

    virtual void Tool_Entry_Exit() = 0;
    virtual bool Job_Done() const = 0;
    virtual void Tool_Done_Particle() = 0;
    void Progress_Entry_Exit() { progress->Progress_Entry_Exit(); }
    // The probe's box, were it at `at`: for a hint that must end where the tool would work.
    Rect Probe_Box_At(Vec2 at) const;

    Star_Progress_Panel* progress = nullptr;
    Held_Tool* held_tool = nullptr;
    Ghost_Hint* ghost = nullptr;
    Sprite* probe = nullptr;  // never seen: its box is where the tool works
    Particles* done_particle = nullptr;
};

}  // namespace game
