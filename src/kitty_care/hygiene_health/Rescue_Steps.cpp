#include "kitty_care/hygiene_health/Rescue_Steps.h"

namespace game {
namespace {

using View = KittyRescue_View;
using Spot = View::Plan::Spot;
using Hand_Over = View::Plan::Hand_Over;

constexpr Spot At(double x, double y) {
    return {{x, y}};
}

constexpr Spot Target(double dx = 0, double dy = 0) {
    return {{dx, dy}, true};
}

// The plate takes the finished tool away and, once it is out, brings the next.
constexpr Hand_Over Swap_Tools{.plate_exits = true, .plate_enters = 1.1, .then_after = 2.2};
// The plate is out already.
constexpr Hand_Over Bring_Tool{.plate_enters = 0, .then_after = 1.1};

}  // namespace

std::optional<Vec2> Spot::Locate(std::optional<Vec2> target) const {
    if (point == Nowhere || (from_target && !target)) return {};
    return from_target ? *target + point : point;
}

// clang-format off
const std::array<View::Plan, View::Row_Count> View::Plans{{
    // Opening
    {.hand_over = {.work = &View::Call_For_Help}},
    // Bucket
    {.pointer = Target(0, 20), .touched = &View::Tap_Bucket,
     .hand_over = {.work = &View::Bring_Dustbin, .then_after = 1.1}},
    // Rubbish; the plate waits for the dustbin to go
    {.ghost = Target(0, 70), .pointer = Target(0, 70),
     .touched = &View::Pick_Rubbish, .released = &View::Garbage_Action,
     .hand_over = {.plate_enters = 1.1, .work = &View::Take_Dustbin_Away, .then_after = 2.2}},
    // Freshener, whose ghost tours the room
    {.tool = {.thumb = "KRV_RoomFreshner_Thumb.png", .on_plate = {324.49, 291.17},
              .image = "KRV_RoomFreshner_Use_1.png", .grip = {{0.5, 0.5}}, .fills_bar = true},
     .touched = &View::Scatter_Flowers, .moved = &View::RoomFreshner_Action, .hand_over = Swap_Tools},
    // Dirt_Brush, whose ghost goes to (315.73, 757.44) while the first dirt is there, and to the next one after it
    {.tool = {.thumb = "KRV_DirtBrush_Thumb.png", .on_plate = {335.87, 232.86},
              .image = "KRV_Dirtbrush_Use.png", .grip = {{0.9, 0.3}}, .probe = {-150, 20}, .fills_bar = true},
     .ghost = Target(3.41, -50.34), .pointer = Target(150, -40), .moved = &View::DirtClean_Action,
     .hand_over = Swap_Tools},
    // Cream
    {.tool = {.thumb = "KRV_Cream_Thumb.png", .on_plate = {318.8, 210.11},
              .image = "KRV_Cream_Use.png", .probe = {-100, -40}, .rotation = -45},
     .ghost = Target(70, 0), .pointer = Target(100, 20), .released = &View::Cream_Action, .hand_over = Swap_Tools},
    // Towel
    {.tool = {.thumb = "KRV_Towel_Thumb.png", .on_plate = {337.29, 178.82},
              .image = "KRV_Towel_Use.png", .grip = {{0.5, 0.5}}, .fills_bar = true, .wipes = true},
     .ghost = Target(), .pointer = Target(0, -20), .moved = &View::Towel_Action, .hand_over = Swap_Tools},
    // BandAids_On
    {.tool = {.thumb = "KRV_Bandaid_Thumb.png", .on_plate = {325.91, 248.51},
              .image = "KRV_BandAid_Use.png", .from_a_box = true},
     .ghost = Target(), .pointer = Target(0, -20), .moved = &View::Lift_BandAid, .released = &View::BandAid_Action,
     .hand_over = {.plate_exits = true, .work = &View::Let_Her_Heal,
                   .then = &View::Open_ClockPopup, .then_after = 1.1}},
    // Clock
    {},
    // BandAids_Off
    {.pointer = Target(), .touched = &View::Pull_BandAid},  // on its middle
    // Foot
    {.tap_area = {231.25, 166.93, 150, 70}, .pointer = At(306.25, 201.93), .touched = &View::Open_NailPopup,
     .hand_over = Bring_Tool},
    // Nail_Cutter
    {.tool = {.thumb = "KRV_NailCutter_Thumb.png", .on_plate = {300.31, 228.6},
              .image = "KRV_NailCutter_Use_1.png", .grip = {{0.5, 0.2}}, .probe = {-110, 100}, .mirrored = true},
     .ghost = At(321.71, 404.16), .pointer = Target(110, -110), .moved = &View::NailCutting_Action,
     .hand_over = Swap_Tools},
    // Trimmer, whose ghost ends where the finger files the next rough nail, as the hand then shows: the file works at its
    // far end, and its picture's centre stands (6.6, 69.6) from the finger
    {.tool = {.thumb = "KRV_NailTrim_Thumb.png", .on_plate = {317.38, 203},
              .image = "KRV_NailTrimmer_Use.png", .grip = {{0.4, 0.3}}, .probe = {0, 220}, .fills_bar = true},
     .ghost = Target(6.6, -160.4), .pointer = Target(0, -230), .moved = &View::NailTrim_Action,
     .hand_over = Swap_Tools},
    // Skin_Cutter
    {.tool = {.thumb = "KRV_SkinCutter_Thumb.png", .on_plate = {276.13, 217.22},
              .image = "KRV_SkinCutter_Use_1.png", .grip = {{0.5, 0.2}}, .probe = {-130, 60}},
     .ghost = At(321.71, 404.16), .pointer = Target(130, -70), .moved = &View::CutSkin_Action,
     .hand_over = {.plate_exits = true, .then = &View::Leave_Nails, .then_after = 1.2}},
    // Nails_Close
    {.hand_over = {.work = &View::Ready_Nail_Tools}},
    // Hand
    {.tap_area = {180.91, 404.16, 80, 90}, .pointer = At(220.91, 449.16), .touched = &View::Open_NailHandPopup},
    // Ear
    {.tap_area = {399.6, 747.2, 70, 90}, .pointer = At(434.6, 792.2), .touched = &View::Open_EarPopup,
     .hand_over = Bring_Tool},
    // Magnifier
    {.tool = {.thumb = "KRV_Spect_Thumb.png", .on_plate = {338.71, 212.95},
              .image = "KRV_Spect_Tool_1.png", .grip = {{0.8, 0.2}}, .probe = {-150, 50}},
     .ghost = At(330.24, 563.73), .pointer = At(510.96, 567.49), .moved = &View::EarBug_Action,
     .hand_over = Swap_Tools},
    // Ear_Drops
    {.tool = {.thumb = "KRV_Eardrop_Thumb.png", .on_plate = {318.8, 255.62}, .image = "KRV_Use_Ear_Drop.png"},
     .ghost = At(321.71, 404.16), .pointer = At(360.96, 617.49), .released = &View::EarDrop_Action,
     .hand_over = {.plate_exits = true, .then = &View::Close_EarPopup, .then_after = 1.2}},
    // Ear_Closes
    {.hand_over = Bring_Tool},
    // Tissue
    {.tool = {.thumb = "KRV_NoseTissue_Thumb.png", .on_plate = {328.75, 254.2},
              .image = "KRV_Nose_Tissue_Use.png", .probe = {0, 70}, .fills_bar = true, .wipes = true,
              .from_a_box = true},
     .ghost = At(318.29, 683.2), .pointer = At(320, 628.93), .moved = &View::NoseClean_Action,
     .hand_over = Swap_Tools},
    // Thermometer
    {.tool = {.thumb = "KRV_Thermometer_Thumb.png", .on_plate = {313.11, 215.8},
              .image = "KRV_Thermometer_Use.png", .grip = {{0.9, 0.5}}},
     // Where the thermometer's tip lies well inside her mouth.
     .ghost = At(359.15, 680), .pointer = At(469.73, 670), .released = &View::Thermometer_Action,
     .hand_over = Swap_Tools},
    // Water
    {.tool = {.thumb = "KRV_Water_Glass_Thumb_2.png", .on_plate = {308.84, 258.46},
              .image = "KRV_Use_Water_Glass_1.png"},
     .ghost = At(317.44, 632.85), .pointer = At(320.85, 619.68), .released = &View::WaterDrink_Action,
     .hand_over = Swap_Tools},
    // Scissors
    {.tool = {.thumb = "KRV_Use_Scissor_1.png", .on_plate = {351.51, 204.42},
              .image = "KRV_Use_Scissor_2.png", .grip = {.scale = Item_Scale - 0.1}},
     .ghost = At(463.36, 387.94), .pointer = At(500.05, 369.17), .released = &View::Scissor_Action,
     .hand_over = {.plate_exits = true, .work = &View::Jump_For_Joy, .then = &View::View_Done, .then_after = 3}},
    // Ending, after which nothing comes
    {.hand_over = {.then = nullptr}},
}};
// clang-format on

const View::Plan& View::Plan_Of(int step) {
    return Plans.at(step - Opening);
}

}  // namespace game
