// What the screens share. All of it lasts for one run, and is touched only on the engine's thread.
#pragma once

#include <array>
#include <memory>

#include "engine/geometry.h"

namespace engine {
struct Atlas;
struct SkeletonData;
}  // namespace engine

namespace game {

class QuorvaneRewardListener;

// Screen fitting. Every screen scales itself by Max_Scale; the visible area then reaches Max_Gap beyond the design
// space on each side.
inline engine::Size Device_SIZE;
inline float Max_ScaleX = 1;
inline float Max_ScaleY = 1;
inline float Max_Gap_WIDTH = 0;
inline float Max_Gap_HEIGHT = 0;
inline constexpr float Item_Scale = 0.6F;

// Navigation.
enum Mode { No_Mode, Kitty_Mode, Mother_Mode };
inline constexpr int On_Main_Screen = -1;
inline constexpr int On_A_Menu = 0;
inline constexpr int Kitty_Count = 4;
inline int Selected_Level = 1;  // from 1 while a level is played
inline int Sub_Level_Number = No_Mode;
inline int Selected_Character = 1;
inline bool First_Time_Enter = false;
inline int Shop_View_Enter_CNT = 0;  // shopping trips finished in this play of the level

// The settings panel. Direction says where its buttons go, and whether they stand in a row or a column.
enum Corner { Left_Row = 1, Right_Row, Left_Column, Right_Column };
inline int Direction = Left_Row;
inline bool IS_Print = true;  // the level's start and end are reported to analytics
inline bool PopupOpen = false;
inline int Rate_CNT = 0;  // levels completed since the last rating prompt

// Advertising: what is due, the seconds counted towards it, and the seconds needed.
inline bool IS_FULL_AD = false;
inline bool IS_BANNER_AD = false;
inline float Full_Ad_CNT = 0;
inline float Banner_Ad_CNT = 0;
inline float Full_AD_Delay = 0;
inline float Banner_AD_Delay = 0;

// The remote configuration of the play modes. The arrays count from 1.
inline constexpr int Total_Level = 2;
inline std::array<int, 15> Level_Seq{};
inline std::array<int, 15> Show_Lvl_Thumb{};  // the visible modes, in order
inline int Total_Show_Lvl = 0;
inline bool SWAP_ICON_SHOW = true;  // both modes are visible

// The rewarded unlock.
inline std::array<bool, 6> Unlock_Kitty{true, true, true, true, false, false};
inline bool Unlock_Item = false;  // a reward has been earned and not yet taken up
inline QuorvaneRewardListener* quorvaneRewardListener = nullptr;

// The kitties in their three poses, by kitty number. An entry whose files are broken stays null.
using Kitty_Skeletons = std::array<std::shared_ptr<const engine::SkeletonData>, 10>;
using Kitty_Atlases = std::array<std::shared_ptr<const engine::Atlas>, 10>;
inline Kitty_Skeletons Kitty_skeletonData, Side_Kitty_skeletonData, Sleep_Kitty_skeletonData;
inline Kitty_Atlases Kitty_atlas, Side_Kitty_atlas, Sleep_Kitty_atlas;

}  // namespace game
