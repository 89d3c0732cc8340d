// What every activity is built on: its settings panel, its step counter, and the state of the tool in the child's hand.
#pragma once

#include <initializer_list>
#include <optional>

#include "shell/Advertising.h"
#include "shell/Hand_Indication.h"
#include "shell/Screen.h"
#include "shell/Setting_Panel.h"
#include "shell/activity/Targets.h"
#include "shell/activity/Tool_Sound.h"

namespace game {

class Pointer_Hint;

// Where an activity's own hints and probes wait while nothing uses them.
inline constexpr Vec2 Park_Position{100000000, 100000000};

class Activity : public Screen {
public:
    int Current_Step() const { return step; }
    bool Step_Finished() const { return step_finished; }
    bool Holding_Tool() const { return tool_held; }
    const Setting_Panel& Panel() const { return *panel; }

protected:
    struct Setup {
        std::optional<Corner> direction{};  // none: as the last screen left it
        bool reports = true;                // IS_Print: false in a screen that continues a level
        int first_step = -1;
        const char* screen_name = nullptr;  // told to the host
        std::optional<int> hint_z{};        // none: no hint layer
        int panel_z = 3;
    };
    explicit Activity(const Setup& setup);

    // A picture at the scale that most are shown at.
    Sprite& Add_Item(const std::string& image, Vec2 at, int z);
    Sprite& Add_Hidden(const std::string& image, Vec2 at, int z);

    // Counts on, and returns the step that begins.
    int Next_Step();
    // The step's goal is met. True only the first time, so that what follows happens once; from then until Next_Step
    // nothing can be picked.
    bool Finish_Step();
    bool Playing(int wanted) const { return step == wanted && !step_finished; }

    // The usual guard of a new touch: no popup, no tool in the hand, and none of these nodes running an action.
    bool Ready_For_Touch(std::initializer_list<const Node*> must_rest = {}) const;
    // The usual test of a tap or pick: the thing is touched, shown, unused, and this is its step.
    bool Picked(const Node& thing, int its_step) const;
    auto* First_Picked(const auto& things, int its_step) const {
        return First(things, [&](const Node& thing) { return Picked(thing, its_step); });
    }

    // The hint before a pick, and the one while a tool is held.
    virtual void Tool_Indication() {}
    virtual void Tap_Indication() {}
    void Cancel_Hints() { cancel(&Activity::Tool_Indication, &Activity::Tap_Indication); }
    // Puts the hint layer and the pointer away. A pending hint goes too, or it would mislead a quick child.
    virtual void Reset_Hints();

    // A drag hides the panel's buttons, so that no popup can interrupt it.
    void Begin_Drag();
    // Also ends the tool's sound and the background's throttle.
    void End_Drag();
    // The tool has left the child's hand: the hints go, and the drag ends.
    virtual void Reset_Began();

    int step;
    bool tool_held = false;
    Tool_Sound tool_sound;
    Sprite* background = nullptr;  // also the guard of the sound throttle
    Hand_Indication* hint_layer = nullptr;
    Pointer_Hint* pointer = nullptr;  // if the screen adds one
    Setting_Panel* panel = nullptr;

private:
    bool step_finished = false;
};

}  // namespace game
