/*
 * Keeps one list of callbacks for the process, each of which puts a global back to its remembered
 * value.
 */
#include "support/fresh_globals.h"

#include <vector>

#include "shell/Game_State.h"

namespace harness {
namespace {

using namespace game;

// The list is built on first use, so a FreshGlobals in any source file can register during static
// initialisation, whichever file comes first.
std::vector<std::function<void()>>& restorers() {
    static std::vector<std::function<void()>> all;
    return all;
}

// The launch itself writes the rest.
const FreshGlobals shell_state{
    Selected_Level, Sub_Level_Number, Selected_Character, First_Time_Enter, Shop_View_Enter_CNT,
    Direction,      IS_Print,         PopupOpen,          Rate_CNT,         Full_Ad_CNT,
    Banner_Ad_CNT,  Full_AD_Delay,    Banner_AD_Delay,    Level_Seq,        Show_Lvl_Thumb,
    Total_Show_Lvl, SWAP_ICON_SHOW,   Unlock_Kitty,       Unlock_Item};

}  // namespace

void FreshGlobals::remember(std::function<void()> restore) {
    restorers().push_back(std::move(restore));
}

void FreshGlobals::restore_all() {
    for (const auto& restore : restorers()) restore();
}

}  // namespace harness
