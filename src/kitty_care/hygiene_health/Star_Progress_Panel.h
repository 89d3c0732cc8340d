// The progress panel of the bath and the rescue: it fades in and out, and a star rides along its bar.
#pragma once

#include "shell/activity/Progress_Panel.h"

namespace game {

class Star_Progress_Panel : public Progress_Panel {
public:
    Star_Progress_Panel();

    void Progress_Entry_Exit();
    // The bar and the star go on together; the star stops at the end of the bar.
    void Advance(double percent, double star_way, double seconds);
    // Moves the star at once, as far as the end of the bar.
    void Nudge_Star(float way);
    // The star's other two faces: for a bar that is well on its way (until then this does nothing), and for a full one.
    void Cheer_On();
    void Celebrate();

    Sprite& star;
};

}  // namespace game
