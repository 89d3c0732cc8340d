// Which screen each level starts with.
#pragma once

#include "shell/Levels.h"

namespace game {

Level_Tables All_Levels();

}  // namespace game
