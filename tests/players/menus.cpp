// The menus can be opened, but nobody plays them.
#include "shell/menus/LevelScreen.h"
#include "shell/menus/LevelScreen_2.h"
#include "shell/menus/Loading_Screen.h"
#include "shell/menus/MainScreen.h"
#include "shell/menus/Main_LevelScreen.h"
#include "shell/menus/SelectionScreen.h"
#include "support/player.h"

namespace harness {
namespace {

// These entries give just the function that creates each screen. The mode, level and playing
// function that the entries of played screens add are left at their defaults, so there is no
// gesture code to keep in step with the menus.
const Player loading{"Loading_Screen", {Loading_Screen::createScene}};
const Player main_screen{"MainScreen", {MainScreen::createScene}};
const Player modes{"Main_LevelScreen", {Main_LevelScreen::createScene}};
const Player kitties{"SelectionScreen", {SelectionScreen::createScene}};
const Player kitty_levels{"LevelScreen", {LevelScreen::createScene}};
const Player mother_levels{"LevelScreen_2", {LevelScreen_2::createScene}};

}  // namespace
}  // namespace harness
