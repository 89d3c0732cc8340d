// The rope with the done button, which drops in once the child has chosen one of everything.
#pragma once

#include "shell/Prelude.h"

namespace game {

class Done_Rope : public Sprite {
public:
    enum Stage { Up = NoTag, Dropped = 1, Tapped = 2 };

    // It waits hidden, 500 above its working height.
    Done_Rope();

    // Only the first time.
    void Drop();
    bool Hangs() const { return visible && tag == Dropped; }
    // Goes up again, and then the activity's ending begins.
    void Pull(Action ending);

    Sprite& button;
};

}  // namespace game
