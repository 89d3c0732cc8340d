// The daycare's tools: how each lies on the tray, how it is held, and where it is to go.
#pragma once

#include <algorithm>
#include <stdexcept>

#include "mother_baby/DaycareView.h"

namespace game {

// The tray keeps to the right edge, and `on_tray`, `home` and `hint_from` move with it. The hand's glide starts with
// its fingertip on the tool's middle, where a fingertip beside it still takes the tool.
struct Daycare_Tool {
    DaycareView::Step step;
    const char* thumb;
    const char* in_use;
    Vec2 on_tray;
    Vec2 home = on_tray;  // where it glides when it is let go
    Grip grip{{0.5, 0.5}};
    double rotation = 0;
    Vec2 reach{};                 // from the finger to the hit box
    Vec2 target = Park_Position;  // none: it works on what it passes over
    Vec2 hint_from{}, hint_to{};
};

inline constexpr Grip Diaper_Grip{{0.5, 0.5}, Item_Scale - 0.2};

// clang-format off
inline constexpr std::array<Daycare_Tool, 10> Daycare_Tools{{
    {.step = DaycareView::New_Diaper, .thumb = "DCV_Panel_Diper.png", .in_use = "DCV_Use_Diaper.png",
     .on_tray = {405, 243}, .grip = Diaper_Grip,
     .target = {324, 349}, .hint_from = {349, 252}, .hint_to = {322, 352}},
    {.step = DaycareView::Tissue, .thumb = "DCV_Panel_Tissue.png", .in_use = "DCV_tissue.png",
     .on_tray = {387, 248}, .home = {380, 344},
     .target = {323, 601}, .hint_from = {331, 257}, .hint_to = {324, 602}},
    {.step = DaycareView::Cream, .thumb = "DCV_Panel_Tube.png", .in_use = "DCV_Use_Tube.png",
     .on_tray = {387, 248}, .home = {439, 274}, .grip = {{0.3, 0.1}}, .rotation = -120, .reach = {-70, -70},
     .hint_from = {331, 257}},  // to the next sore spot
    {.step = DaycareView::Powder, .thumb = "DCV_Panel_Powder.png", .in_use = "DCV_Use_Powder.png",
     .on_tray = {387, 248}, .home = {452, 263}, .grip = {{0.6, 0.8}}, .reach = {-60, -50},
     .target = {321, 466}, .hint_from = {331, 257}, .hint_to = {273, 576}},
    {.step = DaycareView::Magnifier, .thumb = "DCV_Panel_Megnifire.png", .in_use = "DCV_Panel_Megnifire.png",
     .on_tray = {403, 259}, .home = {472, 237}, .grip = {{0.9, 0.3}}, .reach = {-80, -20},
     .target = {406, 374}, .hint_from = {347, 268}, .hint_to = {408, 370}},
    {.step = DaycareView::Nail_Cutter, .thumb = "DCV_Panel_NailCutter.png", .in_use = "DCV_Use_NailCutter_1.png",
     .on_tray = {371, 227}, .grip = {{0.7, 0.3}}, .reach = {-130, 130},
     .hint_from = {315, 236}},  // to the next long nail
    {.step = DaycareView::Nail_File, .thumb = "DCV_Panel_NailTrimmer.png", .in_use = "DCV_Use_Trimmer.png",
     .on_tray = {389, 233}, .grip = {{0.6, 0.3}}, .reach = {-20, 130}},
    {.step = DaycareView::Oil, .thumb = "DCV_Panel_Oil.png", .in_use = "DCV_Use_Oil_Bottol.png",
     .on_tray = {393, 289}, .home = {392, 286},
     .target = {329, 456}, .hint_from = {337, 298}, .hint_to = {281, 579}},
    {.step = DaycareView::Towel, .thumb = "DCV_Panel_Towel.png", .in_use = "DCV_Use_Towel.png",
     .on_tray = {391, 243}, .home = {395, 301},
     .hint_from = {335, 252}, .hint_to = {302, 570}},
    {.step = DaycareView::Nibbler, .thumb = "DCV_Panel_Nibbler.png", .in_use = "DCV_Use_Nibbler.png",
     .on_tray = {384, 249},
     .target = {327, 570}, .hint_from = {328, 258}, .hint_to = {290, 670}},
}};
// clang-format on

// The step must be one with a tool on the tray.
inline const Daycare_Tool& Tool_Of(int step) {
    const auto* found = std::ranges::find(Daycare_Tools, step, &Daycare_Tool::step);
    if (found == Daycare_Tools.end()) throw std::out_of_range("no tool on the tray in this step");
    return *found;
}

}  // namespace game
