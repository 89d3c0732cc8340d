// What the bath and the drying after it share: the tools on the bottom panel, their hints, and the way a tool is
// picked, put back and finished.
#pragma once

#include <span>

#include "kitty_care/Kitty.h"
#include "kitty_care/hygiene_health/Star_Progress_Panel.h"
#include "shell/activity/Held_Tool.h"
#include "shell/activity/Hints.h"

namespace game {

class Bathroom : public Activity {
protected:
    // The tag of a thumb, or of a thing in the room, whose job is done.
    static constexpr int Done = 1;

    explicit Bathroom(const Setup& setup);

    Skeleton& Add_Kitty(const Props& props);
    static void Hide_Slot(Skeleton& kitty);
    static std::vector<Sprite*> Add_Drops(Node& parent, std::span<const Vec2> places);
    void Add_Bottom_Panel();
    // Below the screen, until it rises by 500.
    Sprite& Add_Thumb(const std::string& image, double x, double thumb_scale = Item_Scale);
    // The progress panel, the held tool, its ghost and its probe.
    void Add_Tool_Parts(double probe_scale);

    void Reset_Pointer();
    void Offer(Sprite& thumb);
    bool Ready_For_Touch() const { return Activity::Ready_For_Touch({held_tool, &progress->bar, progress}); }
    // At a tool's first pick only.
    void Bring_Progress_In(Sprite& thumb);
    void Click_Common_Action(Sprite& thumb, const std::string& image, const Grip& grip = {});
    void Tap_Sound();
    void Put_Back(Sprite& thumb);
    void Reset_Began();

    // The tool's job is done, though the child may still be holding it.
    void Finish_Tool(Sprite& thumb);
    // When the thumb is back in its place.
    void Check_Tool_Done();
    void Throttled_Voice(int voices);

    virtual void Tool_Entry_Exit() = 0;
    virtual bool Job_Done() const = 0;
    virtual void Tool_Done_Particle() = 0;
    void Progress_Entry_Exit() { progress->Progress_Entry_Exit(); }

    Star_Progress_Panel* progress = nullptr;
    Held_Tool* held_tool = nullptr;
    Ghost_Hint* ghost = nullptr;
    Sprite* probe = nullptr;  // never seen: its box is where the tool works
    Pointer_Hint* pointer = nullptr;
    Particles* done_particle = nullptr;
};

}  // namespace game
