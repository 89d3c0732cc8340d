/*
 * Picks the current mode's table and opens a level from it by number. Without a mode the table is
 * empty, so Level_Count is 0 and every level is refused.
 */
#include "shell/Levels.h"

#include <span>

#include "shell/Advertising.h"
#include "shell/Game_State.h"

namespace game {
namespace {

constexpr int Shopping_Level = 5;

Level_Tables level_tables;

std::span<const SceneFactory> Current_Table() {
    if (Sub_Level_Number == Kitty_Mode) return level_tables.kitty;
    if (Sub_Level_Number == Mother_Mode) return level_tables.mother;
    return {};
}

}  // namespace

void Set_Level_Tables(Level_Tables tables) {
    level_tables = std::move(tables);
}

int Level_Count() {
    return static_cast<int>(Current_Table().size());
}

bool Open_Level(int level, double fade_seconds) {
    if (level < 1 || level > Level_Count() || !director().accepts_change()) return false;

    // Set before the change, because the new screen's Setting_Panel reads it as it is built.
    Selected_Level = level;
    if (Sub_Level_Number == Kitty_Mode && level == Shopping_Level) Shop_View_Enter_CNT = 0;
    return director().replace(Current_Table()[level - 1], fade(fade_seconds));
}

bool Open_Level(int level) {
    // Tested here too, so that Interstitial_Or is not run when the screen is already being left.
    return director().accepts_change() && Open_Level(level, Interstitial_Or(1));
}

}  // namespace game
