// What the two stages of waking up share: the alarm clock, and the things in the room that answer a tap at any step.
#pragma once

#include "kitty_care/daily_life/Bedroom.h"

namespace game {

class Wakeup_Stage : public Bedroom {
public:
    // The clock's parts: the hour hand, the minute hand, and the numerals 3, 6, 9 and 12.
    static constexpr int Clock_Parts = 6;
    static constexpr int Hour_Hand = 0;
    static constexpr int Minute_Hand = 1;

protected:
    // Builds the room as far as the back of the bed.
    Wakeup_Stage(const Setup& setup, int curtain_design);

    void Add_Clock_Shadow();
    // Over the dimmer, in the middle of the screen, and still at scale 0.
    void Add_Clock();
    void Preload_Mp3();

    // The clock springs up over the dimmed room. `then` follows after 0.5 s.
    void Present_Clock(Action then);
    // For the clock to run.
    Action To_The_Table();
    static Action Hop() { return jump_by(0.2, {0, 0}, 20); }

    // Each is true if it has taken the touch.
    bool Clock_Tap();
    bool Lamp_Tap();
    bool Mat_Tap();
    void Tap_Sound();

    bool room_lock = false;  // from the opening until the clock stands on the table
    Sprite* dimmer = nullptr;
    Sprite* clock = nullptr;
    std::array<Sprite*, Clock_Parts> clock_parts{};

private:
    Sprite* clock_shadow = nullptr;
};

}  // namespace game
