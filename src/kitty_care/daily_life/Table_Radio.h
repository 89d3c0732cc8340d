// The radio on the bedside table. It blinks to show its place, lands there, and plays the lullaby's notes.
#pragma once

#include "shell/Prelude.h"

namespace game {

class Table_Radio : public Sprite {
public:
    Table_Radio();

    void Blink();
    void Stop_Blinking();
    void Land();
    // Without end.
    void Play();

private:
    // It hops, squashes, and then bobs.
    void Dance(int bobs);

    Particles& notes;
};

}  // namespace game
