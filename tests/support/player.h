// How the harness knows a screen. Each file of tests/players/ defines one Player at namespace scope.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/game.h"

namespace harness {

struct KnownScreen {
    SceneFactory create{};
    Mode mode = No_Mode;
    int level = On_A_Menu;
    // Looks at the screen as it is now and makes one useful gesture, or none. Empty for a menu.
    std::function<void(Game&)> turn{};
    // For `open`: what the level's earlier screens would have done.
    std::function<void(Game&)> prepare{};
};

struct Player {
    Player(const std::string& class_name, KnownScreen screen);
};

const std::map<std::string, KnownScreen>& known_screens();
// The classes of the screens that have steps.
std::vector<std::string> activity_screens();

}  // namespace harness
