// How a level is opened. The app supplies the tables, so that the shell knows no activity.
#pragma once

#include "shell/Prelude.h"

namespace game {

// The first screen of each level, from level 1.
struct Level_Tables {
    std::array<SceneFactory, 9> kitty;
    std::array<SceneFactory, 6> mother;
};

void Set_Level_Tables(Level_Tables tables);

// Of the current mode.
int Level_Count();

// Opens a level of the current mode and makes it Selected_Level. False, with nothing changed, if there is no such
// level or the screen is being left already.
bool Open_Level(int level, double fade_seconds);
// The same with the usual fade, behind an interstitial if one is due.
bool Open_Level(int level);

}  // namespace game
