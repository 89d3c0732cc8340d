/*
 * Lists the function that creates the first scene of each level, in one table for the kitty and
 * one for the mother, for Native_Start_Up to install before it makes the application.
 */
#include "app/Level_Tables.h"

#include "kitty_care/daily_life/Dressup_View.h"
#include "kitty_care/daily_life/KittyWakeup_View1.h"
#include "kitty_care/daily_life/RoomDecoration_View.h"
#include "kitty_care/daily_life/Shopping_View.h"
#include "kitty_care/daily_life/Sleeping_View.h"
#include "kitty_care/hygiene_health/Brush_Bath_Mouth_View.h"
#include "kitty_care/hygiene_health/Doctor_View_Throat.h"
#include "kitty_care/hygiene_health/KittyBath_View.h"
#include "kitty_care/hygiene_health/KittyRescue_View.h"
#include "mother_baby/DaycareView.h"
#include "mother_baby/Home_Making.h"
#include "mother_baby/Mom_Doctor_View.h"
#include "mother_baby/Mom_Dressup_View.h"
#include "mother_baby/Mom_Eating_View.h"
#include "mother_baby/Teeth_Cleaning_View.h"

namespace game {

// The entries are the functions themselves, not calls, so building the tables creates no scene.
// Their order carries meaning, since nothing else in an entry says which level it belongs to:
// inserting a screen in the middle moves every later one in that list along by one.
Level_Tables All_Levels() {
    return {
        .kitty{
            KittyWakeup_View1::createScene,
            Brush_Bath_Mouth_View::createScene,
            KittyBath_View::createScene,
            Dressup_View::createScene,
            Shopping_View::createScene,
            RoomDecoration_View::createScene,
            KittyRescue_View::createScene,
            Doctor_View_Throat::createScene,
            Sleeping_View::createScene,
        },
        .mother{
            Teeth_Cleaning_View::createScene,
            Mom_Doctor_View::createScene,
            Home_Making::createScene,
            Mom_Dressup_View::createScene,
            Mom_Eating_View::createScene,
            DaycareView::createScene,
        },
    };
}

}  // namespace game
