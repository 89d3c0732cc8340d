/*
 * Brings the game up: Prepare fits the design space to the frame, writes the first settings,
 * starts the music and loads the kitties, and launch then hands the loading screen to the
 * director. The fit comes before that screen, because the Screen constructor copies Max_ScaleX and
 * Max_ScaleY once. Going to the background pauses the director, and coming back resumes it.
 */
#include "shell/Game_Application.h"

#include "engine/storage/settings.h"
#include "shell/Game_State.h"
#include "shell/Outside.h"
#include "shell/Sound_Switches.h"
#include "shell/menus/Loading_Screen.h"

namespace game {
namespace {

// The design space is stretched over the frame; these scales undo the stretch.
void Fit_Screen() {
    Device_SIZE = director().frame_size();
    director().set_design_size(Design_Size);

    // Above 1 the frame is taller in shape than the design, and the vertical scale shrinks; below
    // 1 the horizontal one does. A 1080 by 2400 frame gives 1.252, so Max_ScaleY is 0.799 and
    // Max_Gap_HEIGHT is 0.252 * 1136 / 2, about 143.
    const float tallness = (Device_SIZE.height * Design_Size.width) / (Device_SIZE.width * Design_Size.height);
    Max_ScaleX = tallness > 1 ? 1 : tallness;
    Max_ScaleY = tallness > 1 ? 1 / tallness : 1;
    Max_Gap_WIDTH = (1 / Max_ScaleX - 1) * Design_Size.width * 0.5F;
    Max_Gap_HEIGHT = (1 / Max_ScaleY - 1) * Design_Size.height * 0.5F;
}

void Write_First_Run_Settings() {
    // GAME_INSTALL marks that the defaults were written, so later launches keep the player's own
    // choices.
    if (settings().flag("GAME_INSTALL")) return;
    for (const char* key : {"GAME_INSTALL", Sound_Key, Music_Key}) settings().set_flag(key, true);
    for (const char* key : {"Top_Value", "Pant_Value", "Shoes_Value", "Bag_Value"}) settings().set_number(key, 1);
}

void Load_Kitties() {
    struct Pose {
        const char* atlas_file;
        const char* json_file;
        Kitty_Atlases& atlases;
        Kitty_Skeletons& skeletons;
    };
    const std::array poses{
        Pose{"Front_Kitty_%d.atlas", "Front_Kitty_%d.json", Kitty_atlas, Kitty_skeletonData},
        Pose{"Side_Kitty_%d.atlas", "Side_Kitty_%d.json", Side_Kitty_atlas, Side_Kitty_skeletonData},
        Pose{"Sleep_Kitty_%d.atlas", "Sleep_Kitty_%d.json", Sleep_Kitty_atlas, Sleep_Kitty_skeletonData},
    };
    // Kitties count from 1, so entry 0 of each array stays null.
    for (int kitty = 1; kitty <= Kitty_Count; ++kitty) {
        for (const Pose& pose : poses) {
            const std::string atlas = kitty_asset(pose.atlas_file, kitty);
            pose.atlases[kitty] = assets().atlas(atlas);
            pose.skeletons[kitty] = assets().skeleton(kitty_asset(pose.json_file, kitty), atlas);
        }
    }
}

}  // namespace

void Game_Application::Prepare() {
    director().set_frame_interval(1.0 / 60);
    Fit_Screen();
    Write_First_Run_Settings();

    audio().play_music("MainBgSound.mp3");
    Apply_Music_Switch(Menu_Music_Volume);
    Apply_Sound_Switch();

    IS_FULL_AD = false;
    IS_BANNER_AD = false;
    Outside().analytics.initialise();
    Load_Kitties();
}

bool Game_Application::launch() {
    Prepare();
    return director().replace(Loading_Screen::createScene);
}

void Game_Application::enter_background() {
    director().set_paused(true);
}

void Game_Application::enter_foreground() {
    director().set_paused(false);
}

}  // namespace game
