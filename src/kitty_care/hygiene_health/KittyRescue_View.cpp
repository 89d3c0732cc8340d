#include "kitty_care/hygiene_health/KittyRescue_View.h"

#include <algorithm>

namespace game {
namespace {

using View = KittyRescue_View;

constexpr std::array<Vec2, 6> Rubbish_Places{
    {{94.72, 545.81}, {568.32, 533.01}, {500.05, 224.96}, {103.25, 376}, {566.61, 383.68}, {173.23, 280.42}}};

constexpr std::array<Vec2, 6> Dirt_Places{
    {{312.32, 807.78}, {318.29, 732.69}, {230.4, 534.72}, {424.96, 475.84}, {275.63, 305.17}, {361.81, 265.06}}};

// The tube goes from `squeeze_from` to `squeeze_to` while the blob grows out of its anchor.
struct Wound {
    Vec2 at, blob_at, blob_anchor;
    double blob_rotation, blob_sway;
    Vec2 squeeze_from, squeeze_to;
};
constexpr std::array<Wound, 3> Wounds{{
    {{268.8, 777.06}, {259.41, 768.53}, {0.3, 0.3}, 0, 3, {347.31, 807.78}, {388.27, 837.65}},
    {{418.99, 682.34}, {415.57, 656.74}, {0.2, 0}, -35, 3, {506.03, 704.53}, {519.68, 751.46}},
    {{278.19, 265.06}, {273.07, 242.02}, {0.2, 0}, -20, 0, {368.64, 292.37}, {391.68, 329.06}},
}};

// They sway with her breath.
struct BandAid {
    Vec2 at;
    double rotation;
    Vec2 sway;
    double seconds;
};
constexpr std::array<BandAid, 4> BandAids{{
    {{372.91, 785.6}, 0, {0, 5}, 0.75},
    {{221.01, 675.52}, 45, {0, 5}, 0.75},
    {{418.13, 533.86}, 80, {-3, 0}, 0.85},
    {{205.65, 448.53}, 90, {3, 0}, 0.85},
}};
enum BandAid_Tag { Stuck_On = 1, Pulled_Off = 2 };

constexpr std::array<Vec2, 6> Leg_Nails{
    {{203.6, 698.5}, {313.11, 662.94}, {435.42, 689.96}, {576.22, 680.01}, {705.64, 668.63}, {808.04, 708.45}}};
constexpr std::array<Vec2, 3> Hand_Nails{{{331.6, 698.5}, {422.62, 712.72}, {506.53, 795.21}}};
constexpr Size Blades{20, 20};

constexpr Rect Ear_Area{296.96, 344.42, 100, 300};
constexpr Rect Nose_Area{282.45, 635.41, 100, 100};
constexpr Rect Mouth_Area{270.51, 621.76, 150, 150};
constexpr Rect Tail_Area{418.99, 312.85, 150, 150};

constexpr Vec2 Plate_Slide{800, 0};
constexpr Vec2 Dustbin_Rise{0, 800};

// Where a hint points: at a place, or beside the next thing that the step has to treat.
struct Spot {
    Vec2 point = Nowhere;
    bool from_target = false;
};
constexpr Spot At(double x, double y) {
    return {{x, y}};
}
constexpr Spot Target(double dx = 0, double dy = 0) {
    return {{dx, dy}, true};
}

std::optional<Vec2> Locate(const Spot& spot, const Node* target, const Node& screen) {
    if (spot.point == Nowhere || (spot.from_target && !target)) return {};
    return spot.from_target ? target->position_in(screen) + spot.point : spot.point;
}

struct Tool {
    const char* thumb = nullptr;
    Vec2 on_plate{};
    const char* image = nullptr;
    Grip grip{};
    Vec2 probe{};  // from the finger to where it works
    double rotation = 0;
    bool mirrored = false;
    bool fills_bar = false;
    bool from_a_box = false;  // the thumb stays on the plate
};

Action Sway(double seconds, Vec2 by) {
    return forever(move_by(seconds, by), move_by(seconds, -by));
}

void Vibrate() {
    BridgeClass::Vibrate(35);
}

void Sound(const char* file) {
    play_sound(kitty_asset(file));
}

std::size_t Index_Of(const std::vector<Sprite*>& things, const Sprite* one) {
    return std::ranges::find(things, one) - things.begin();
}

Sprite* First_Untouched_Under(const std::vector<Sprite*>& things, const Node& tool) {
    return First(things, [&](const Sprite& thing) { return thing.tag == NoTag && thing.meets(tool); });
}

}  // namespace

// ---- The step table ----

struct KittyRescue_View::Plan {
    using Method = void (View::*)();

    Tool tool{};
    Rect tap_area{};  // without a tool: where `touched` needs the touch to be, unless it looks for itself
    Spot ghost{};     // before a pick
    Spot pointer{};   // while the tool is held, or at once without a tool

    Method begins = nullptr;
    Method touched = nullptr;  // with a tool: it has been picked
    Method moved = nullptr;
    Method released = &View::Put_Back;
};

// clang-format off
const std::array<View::Plan, View::Step_Count> View::Plans{{
    // Bucket
    {.pointer = Target(0, 20), .begins = &View::Call_For_Help, .touched = &View::Tap_Bucket},
    // Rubbish
    {.ghost = Target(0, 70), .pointer = Target(0, 70),
     .begins = &View::Bring_Dustbin, .touched = &View::Pick_Rubbish, .released = &View::Garbage_Action},
    // Freshener
    {.tool = {.thumb = "KRV_RoomFreshner_Thumb.png", .on_plate = {324.49, 291.17},
              .image = "KRV_RoomFreshner_Use_1.png", .grip = {{0.5, 0.5}}, .fills_bar = true},
     .begins = &View::Take_Dustbin_Away, .touched = &View::Scatter_Flowers, .moved = &View::RoomFreshner_Action},
    // Dirt_Brush
    {.tool = {.thumb = "KRV_DirtBrush_Thumb.png", .on_plate = {335.87, 232.86},
              .image = "KRV_Dirtbrush_Use.png", .grip = {{0.9, 0.3}}, .probe = {-150, 20}, .fills_bar = true},
     .ghost = At(315.73, 757.44), .pointer = Target(0, -20), .moved = &View::DirtClean_Action},
    // Cream
    {.tool = {.thumb = "KRV_Cream_Thumb.png", .on_plate = {318.8, 210.11},
              .image = "KRV_Cream_Use.png", .probe = {-100, -40}, .rotation = -45},
     .ghost = Target(70, 0), .pointer = Target(0, -20), .released = &View::Cream_Action},
    // Towel
    {.tool = {.thumb = "KRV_Towel_Thumb.png", .on_plate = {337.29, 178.82},
              .image = "KRV_Towel_Use.png", .grip = {{0.5, 0.5}}, .fills_bar = true},
     .ghost = Target(), .pointer = Target(0, -20), .touched = &View::Start_Wiping, .moved = &View::Towel_Action},
    // BandAids_On
    {.tool = {.thumb = "KRV_Bandaid_Thumb.png", .on_plate = {325.91, 248.51},
              .image = "KRV_BandAid_Use.png", .from_a_box = true},
     .ghost = Target(), .pointer = Target(0, -20), .moved = &View::Lift_BandAid, .released = &View::BandAid_Action},
    // Clock
    {.begins = &View::Let_Her_Heal},
    // BandAids_Off
    {.pointer = Target(0, -20), .touched = &View::Pull_BandAid},
    // Foot
    {.tap_area = {231.25, 166.93, 150, 70}, .pointer = At(318.29, 173.25), .touched = &View::Open_NailPopup},
    // Nail_Cutter
    {.tool = {.thumb = "KRV_NailCutter_Thumb.png", .on_plate = {300.31, 228.6},
              .image = "KRV_NailCutter_Use_1.png", .grip = {{0.5, 0.2}}, .probe = {-110, 100}, .mirrored = true},
     .ghost = At(321.71, 404.16), .pointer = Target(0, -10), .moved = &View::NailCutting_Action},
    // Trimmer
    {.tool = {.thumb = "KRV_NailTrim_Thumb.png", .on_plate = {317.38, 203},
              .image = "KRV_NailTrimmer_Use.png", .grip = {{0.4, 0.3}}, .probe = {0, 220}, .fills_bar = true},
     .ghost = At(321.71, 404.16), .pointer = Target(0, -10), .moved = &View::NailTrim_Action},
    // Skin_Cutter
    {.tool = {.thumb = "KRV_SkinCutter_Thumb.png", .on_plate = {276.13, 217.22},
              .image = "KRV_SkinCutter_Use_1.png", .grip = {{0.5, 0.2}}, .probe = {-130, 60}},
     .ghost = At(321.71, 404.16), .pointer = Target(0, -10), .moved = &View::CutSkin_Action},
    // Nails_Close
    {.begins = &View::Leave_Nails},
    // Hand
    {.tap_area = {180.91, 404.16, 80, 90}, .pointer = At(203.95, 455.36),
     .begins = &View::Ready_Nail_Tools, .touched = &View::Open_NailHandPopup},
    // Ear
    {.tap_area = {409.6, 747.2, 50, 90}, .pointer = At(427.52, 785.94), .touched = &View::Open_EarPopup},
    // Magnifier
    {.tool = {.thumb = "KRV_Spect_Thumb.png", .on_plate = {338.71, 212.95},
              .image = "KRV_Spect_Tool_1.png", .grip = {{0.8, 0.2}}, .probe = {-150, 50}},
     .ghost = At(330.24, 563.73), .pointer = At(360.96, 617.49), .moved = &View::EarBug_Action},
    // Ear_Drops
    {.tool = {.thumb = "KRV_Eardrop_Thumb.png", .on_plate = {318.8, 255.62}, .image = "KRV_Use_Ear_Drop.png"},
     .ghost = At(321.71, 404.16), .pointer = At(360.96, 617.49), .released = &View::EarDrop_Action},
    // Ear_Closes
    {.begins = &View::Leave_Ear},
    // Tissue
    {.tool = {.thumb = "KRV_NoseTissue_Thumb.png", .on_plate = {328.75, 254.2},
              .image = "KRV_Nose_Tissue_Use.png", .probe = {0, 70}, .fills_bar = true, .from_a_box = true},
     .ghost = At(318.29, 683.2), .pointer = At(320, 628.93),
     .touched = &View::Start_Wiping, .moved = &View::NoseClean_Action},
    // Thermometer
    {.tool = {.thumb = "KRV_Thermometer_Thumb.png", .on_plate = {313.11, 215.8},
              .image = "KRV_Thermometer_Use.png", .grip = {{0.9, 0.5}}},
     .ghost = At(319.15, 655.04), .pointer = At(320.85, 619.68), .released = &View::Thermometer_Action},
    // Water
    {.tool = {.thumb = "KRV_Water_Glass_Thumb_2.png", .on_plate = {308.84, 258.46},
              .image = "KRV_Use_Water_Glass_1.png"},
     .ghost = At(317.44, 632.85), .pointer = At(320.85, 619.68), .released = &View::WaterDrink_Action},
    // Scissors
    {.tool = {.thumb = "KRV_Use_Scissor_1.png", .on_plate = {351.51, 204.42},
              .image = "KRV_Use_Scissor_2.png", .grip = {.scale = Item_Scale - 0.1}},
     .ghost = At(463.36, 387.94), .pointer = At(500.05, 369.17), .released = &View::Scissor_Action},
    // Ending
    {.begins = &View::Jump_For_Joy},
}};
// clang-format on

// ---- Building the scene ----

KittyRescue_View::KittyRescue_View()
    : Grooming({.direction = Left_Row, .first_step = Opening, .screen_name = "KittyRescue_View"}) {
    background = &add_sprite(kitty_asset("KRV_BG.png"), {.at = Screen_Centre});
    voice_guard = &add<Node>();
    flower_particle = &add<Particles>({.at = Screen_Centre}, kitty_asset("Sleep_Flower.plist"));
    kitty = &Add_Front_Kitty({.at = {320, 128.53}, .scale = 0.51});
    kitty->loop("Sad");
    Hide_Slot(*kitty);
    Build_Props();
    Create_NailPopup();
    Create_NailHandPopup();
    Create_EarPopup();
    Create_ClockPopup();
    Build_Side_Plate();
    Build_Dustbin();
    Build_Tools();

    after(0.4, &View::Preload_Mp3);
    after(0.5, &View::Enter_Effect);
    after(1, &View::Tool_Entry_Exit);
}

void KittyRescue_View::Hide_Slot(Skeleton& stray) {
    Hide_Slots(stray, Wardrobe_Slots() + Costume_Slots() + Night_Dress_Slots() + Symptom_Slots() +
                          Numbered_Slots({"L_Ear_Cotton_%d", "R_Ear_Cotton_%d"}, 5) + Slots{"R_Hand_Nail_1"});
}

void KittyRescue_View::Build_Props() {
    const auto add_marker = [this](Vec2 at) {
        return &add_sprite(kitty_asset("KRV_Dirt_1.png"), {.at = at, .scale = Item_Scale, .visible = false});
    };
    bucket = &add_sprite(kitty_asset("KRV_Bucket.png"), {.at = {321.71, 806.93}, .scale = Item_Scale + 0.03});
    bucket->run(Sway(0.8, {0, 5}));
    for (int n = 1; const Vec2 at : Rubbish_Places) {
        rubbish.push_back(&add_sprite(kitty_asset("KRV_Garbage_%d.png", n++), {.at = at, .scale = Item_Scale}));
    }
    for (const Vec2 at : Dirt_Places) dirt_markers.push_back(add_marker(at));
    for (const Wound& wound : Wounds) {
        wound_markers.push_back(add_marker(wound.at));
        Sprite& blob =
            add_sprite(kitty_asset("KRV_Body_Cream.png"),
                       {.at = wound.blob_at, .scale = 0, .anchor = wound.blob_anchor, .rotation = wound.blob_rotation});
        blob.run(Sway(0.75, {0, wound.blob_sway}));
        cream_blobs.push_back(&blob);
    }
    for (const BandAid& spot : BandAids) {
        band_aids.push_back(
            &add_sprite(kitty_asset("KRV_BandAid_Use.png"),
                        {.at = spot.at, .scale = Item_Scale, .rotation = spot.rotation, .visible = false}));
        band_aids.back()->run(Sway(spot.seconds, spot.sway));
    }
}

void KittyRescue_View::Create_NailPopup() {
    leg_popup = std::make_unique<Rescue_Nail_Popup>(*this, "KRV_Nail_Popup_Leg_%d.png", Leg_Nails, 1);
}

void KittyRescue_View::Create_NailHandPopup() {
    hand_popup = std::make_unique<Rescue_Nail_Popup>(*this, "KRV_Nail_Popup_Hand_%d.png", Hand_Nails, 0.7);
}

void KittyRescue_View::Create_EarPopup() {
    ear_popup = std::make_unique<Rescue_Ear_Popup>(*this);
}

void KittyRescue_View::Create_ClockPopup() {
    clock_popup = std::make_unique<Rescue_Clock_Popup>(*this);
}

void KittyRescue_View::Build_Side_Plate() {
    side_plate = &add_sprite(kitty_asset("KRV_Side_Plate.png"),
                             {.at = {1268 + Max_Gap_WIDTH, 99}, .scale = Item_Scale, .visible = false});
    for (std::size_t i = 0; i < Step_Count; ++i) {
        const Tool& tool = Plans[i].tool;
        if (!tool.thumb) continue;
        thumbs[i] = &side_plate->add_sprite(kitty_asset(tool.thumb), {.at = tool.on_plate, .visible = false});
    }
    thumbs[Scissors]->scale = 0.6;  // they have no small picture
    for (const double x : {340.27, 230.27}) {
        caught_bugs.push_back(&side_plate->add_sprite(kitty_asset("KRV_EP_Bug_1.png"),
                                                      {.at = {x, 160.33}, .scale = 0.6, .visible = false}));
    }
}

void KittyRescue_View::Build_Dustbin() {
    dustbin = &add_sprite(kitty_asset("KRV_Dustbin_Back.png"),
                          {.at = {119.47, -683.42 - Max_Gap_HEIGHT}, .scale = Item_Scale, .visible = false});
    for (const Sprite* item : rubbish) {
        binned_rubbish.push_back(&dustbin->add_sprite(item->image_path(), {.at = {176.92, 360.52}, .visible = false}));
    }
    dustbin->add_sprite(kitty_asset("KRV_Dustbin_Front.png"), {.at = dustbin->size.centre()});
    dustbin->add_sprite(kitty_asset("KRV_Dustbin_Shadow.png"), {.at = dustbin->size.centre(), .z = -1});
}

void KittyRescue_View::Build_Tools() {
    Add_Tool_Parts(1);
    done_particle->position = {315.73, 691.73};
    thermometer_label =
        &held_tool->add<Label>({.at = {260.87, 53.68}, .visible = false}, std::to_string(thermometer_reading),
                               TextStyle{.font = kitty_asset("digital-7 (italic).ttf"), .size = 35, .colour = Black});

    const auto on_tool = [this](const char* file, Props props) {
        props.scale = 1 / Item_Scale;
        return &held_tool->add<Particles>(props, kitty_asset(file), Positioning::Grouped);
    };
    spray_particle = on_tool("KRV_RoomSpray_Particle.plist", {.at = {53.97, 244.58}});
    brush_particle = on_tool("KRV_Brush_Particle.plist", {.at = {63.88, 50.41}, .z = -1});
    cream_particle = on_tool("KRV_CreamFollower_Particle.plist", {.at = {-0.98, 62.35}});
    ear_drop_particle = on_tool("KRV_EarDrop_Particle.plist", {.at = {54.08, 249.95}, .rotation = 110});
    scissors_particle = &add<Particles>({.at = {482.13, 344.42}, .z = 2}, kitty_asset("KRV_Scissor_Particle.plist"),
                                        Positioning::Grouped);
}

void KittyRescue_View::Preload_Mp3() {
    Preload_Happy_Voices();
    for (const char* file :
         {"KRV_Girl Help Me_SFX.mp3", "KRV_Scissor_SFX.mp3", "KRV_Spect_Catch_SFX.mp3", "KRV_Clock_SFX.mp3",
          "KRV_Ear_Drop_SFX.mp3", "KRV_Item_Drop_SFX.mp3", "KRV_Put_SFX.mp3", "KRV_AfterSpry_SFX.mp3",
          "KRV_Nail_Trim_SFX.mp3", "KRV_Nail Cutter_SFX.mp3", "KRV_Cream_SFX.mp3", "KRV_Brush_CleanSFX.mp3",
          "KRV_Spray_SFX.mp3", "KRV_Thermometer_SFX.mp3", "KRV_Water_Drink_SFX.mp3", "KRV_Bucket_Move_SFX.mp3"}) {
        audio().preload(kitty_asset(file));
    }
}

// ---- The step driver and the hints ----

void KittyRescue_View::Enter_Effect() {
    play_sound(kitty_asset("Character_Sad_%d_SFX.mp3", random_int(1, 2)));
}

void KittyRescue_View::Tool_Entry_Exit() {
    if (step == Ending) return;
    const bool plate_leaves = step != Opening && thumbs[step];
    if (plate_leaves) side_plate->run(back_in(move_by(1, Plate_Slide)));

    const Plan& plan = Plans[Next_Step()];
    if (thumbs[step]) {
        Bring_Tool(plate_leaves || step == Freshener ? 1.1 : 0);  // the freshener waits for the dustbin to go
    } else {
        after(step == Rubbish ? 1.1 : 0, &View::Tool_Indication);
    }
    if (plan.begins) (this->*plan.begins)();
}

void KittyRescue_View::Bring_Tool(double wait) {
    const auto swap_thumbs = [this] {
        for (const auto& thing : side_plate->children()) thing->visible = thing.get() == thumbs[step];
        Sound("Tool_Exit.mp3");
    };
    side_plate->run(delay(wait), swap_thumbs, show(), back_out(move_by(1, -Plate_Slide)));
    after(wait + 1.1, &View::Tool_Indication);
}

void KittyRescue_View::Tool_Indication() {
    if (carrying_bug) return;
    Reset_Pointer();
    ghost->Park();
    const Plan& plan = Plans[step];
    const Sprite* thumb = thumbs[step];
    if (Step_Finished() || (thumb && thumb->tag == Done)) return;

    ghost->scale = plan.tool.grip.scale;
    ghost->flip_x = plan.tool.mirrored;
    const std::optional<Vec2> to = Locate(plan.ghost, Next_Target(), *this);
    if (step == Rubbish && to) {
        const Sprite* item = First_Untouched(rubbish);
        ghost->Glide(item->image_path(), item->position, *to);
    } else if (step == Freshener) {
        ghost->Tour(kitty_asset(plan.tool.image), thumb->position_in(*this),
                    {{157.01, 851.3}, {510.29, 699.41}, {110.93, 426.34}}, {});
    } else if (!thumb) {
        Tap_Indication();
    } else if (to) {
        ghost->Glide(kitty_asset(plan.tool.image), thumb->position_in(*this), *to);
    }
}

void KittyRescue_View::Tap_Indication() {
    Reset_Pointer();
    ghost->Park();
    if (const auto at = Locate(Plans[step].pointer, Next_Target(), *this)) pointer->Point_At(*at);
}

const Sprite* KittyRescue_View::Next_Target() const {
    switch (step) {
        case Bucket: return bucket;
        case Rubbish: return dustbin;
        case Dirt_Brush: return First_Untouched(dirt_markers);
        case Cream: return First_Untouched(wound_markers);
        case Towel: return First_Untouched(cream_blobs);
        case BandAids_On: return First_Untouched(band_aids);
        case BandAids_Off: return First(band_aids, [](const Sprite& one) { return one.tag == Stuck_On; });
        case Nail_Cutter: return Nails().Next_Tip();
        case Trimmer: return Nails().Next_Rough_Nail();
        case Skin_Cutter: return Nails().Next_Skin();
        default: return nullptr;
    }
}

// ---- Touches ----

void KittyRescue_View::Touch_Began() {
    if (step == Opening || Step_Finished() || !Ready_For_Touch()) return;
    const Plan& plan = Plans[step];
    if (Sprite* thumb = thumbs[step]) {
        if (!Picked(*thumb, step) || thumb->busy()) return;
        Pick_Tool(*thumb);
    } else if (!plan.tap_area.empty()) {
        if (!plan.tap_area.contains(touch_point)) return;
        Finish_Step();
        Tap_Sound();
    }
    if (plan.touched) (this->*plan.touched)();
}

void KittyRescue_View::Pick_Tool(Sprite& thumb) {
    const Tool& tool = Plans[step].tool;
    if (tool.fills_bar) Bring_Progress_In(thumb);
    home = &thumb;
    Click_Common_Action(thumb, kitty_asset(tool.image), tool.grip);
    thumb.visible = tool.from_a_box;
    held_tool->rotation = static_cast<float>(tool.rotation);
    held_tool->flip_x = tool.mirrored;
}

void KittyRescue_View::Touch_Moved() {
    if (!tool_held) return;
    const Plan& plan = Plans[step];
    held_tool->position = touch_point;
    probe->position = touch_point + plan.tool.probe;
    if (plan.moved) (this->*plan.moved)();
}

void KittyRescue_View::Touch_Ended() {
    if (tool_held) (this->*Plans[step].released)();
}

void KittyRescue_View::Put_Back() {
    Tool_End();
    after(0.5, &View::Tool_Indication);
}

void KittyRescue_View::Tool_End() {
    if (carrying_bug) return;  // the magnifier hangs where it is, until a finger takes it on to the plate
    flower_particle->stop_actions();
    flower_particle->stop();
    probe->position = Park_Position;
    held_tool->Send_Home(*home, 0.5, [this] { Check_Tool_Done(); });
    Reset_Began();
}

void KittyRescue_View::Reset_Began() {
    Reset_Pointer();
    End_Drag();
}

// ---- Finishing a step ----

void KittyRescue_View::Finish_Tool() {
    thumbs[step]->tag = Done;
    Finish_Step();
    Reset_Began();
}

// For a tool that works by itself once it is let go in the right place. Anywhere else it goes back.
bool KittyRescue_View::Dropped_On(const Rect& target, const Rect& tool) {
    if (!tool.meets(target)) {
        Put_Back();
        return false;
    }
    Finish_Tool();
    Vibrate();
    return true;
}

void KittyRescue_View::Move_On(double reaction, double next_step) {
    Finish_Step();
    after(reaction, &View::Tool_Done_Particle);
    after(next_step, &View::Tool_Entry_Exit);
}

// The brush, the towel and the trimmer leave the child's hand with their last stroke.
void KittyRescue_View::Finish_Rubbing() {
    Finish_Tool();
    Tool_End();
    progress->Celebrate();
    if (step != Trimmer) after(0.5, &View::Tool_Done_Particle);
    after(0.5, &View::Progress_Entry_Exit);
    after(1, &View::Tool_Entry_Exit);
}

// The freshener and the tissue stay in it: their step ends when they are back on the plate.
void KittyRescue_View::Finish_In_Hand() {
    if (std::exchange(thumbs[step]->tag, Done) == Done) return;
    progress->Celebrate();
    after(0.5, &View::Tool_Done_Particle);
}

bool KittyRescue_View::Job_Done() const {
    return (step == Freshener || step == Tissue) && progress->Full();
}

void KittyRescue_View::Tool_Done_Particle() {
    constexpr std::array Reactions{"One_Eyeblink", "Eyes_Moving", "Happy"};
    kitty->play(Reactions[random_int(0, 2)]);
    kitty->queue("Normal");
    kitty->queue(step < Thermometer ? "Sad" : "Happy", Play::Loop);

    if (step == Freshener) {
        Sound("KRV_AfterSpry_SFX.mp3");
    } else if (step != Magnifier && step != Ear_Drops) {
        Sound("KBV_ToolDone_SFX.mp3");
    }
    run(
        delay(0.2), [] { Appriciation(); }, delay(0.5), [] { Happy_Voice(15); });
}

void KittyRescue_View::Cheer_Star() {
    if (progress->Percent() >= 30 && !progress->Full()) progress->Cheer_On();
}

void KittyRescue_View::Shine(Vec2 at, double wait) {
    Particle_Use(*this, kitty_asset("KBV_Complete_Shine_Particls.plist"), wait, at);
}

void KittyRescue_View::Spot_Cleaned(Vec2 at) {
    Sound("KBV_Particle_SFX.mp3");
    Shine(at);
    Tap_Indication();
}

// Returns what is left of it.
float KittyRescue_View::Fade_Slot(const std::string& slot, double by) {
    kitty->set_slot_alpha(slot, static_cast<float>(kitty->slot_alpha(slot) - by));
    return kitty->slot_alpha(slot);
}

// ---- The room: bucket, rubbish and freshener ----

void KittyRescue_View::Call_For_Help() {
    Sound("KRV_Girl Help Me_SFX.mp3");
}

void KittyRescue_View::Tap_Bucket() {
    if (!Touched(*bucket)) return;
    Reset_Pointer();
    done_particle->restart();
    tool_sound.Play(kitty_asset("KRV_Bucket_Move_SFX.mp3"));
    bucket->stop_actions();
    bucket->run(move_by(0.2, {0, 20}), move_by(0.2, {0, -20}), move_by(2, {0, 1000}));
    Move_On(2.8, 3.1);
}

void KittyRescue_View::Bring_Dustbin() {
    for (Sprite* item : rubbish) item->run(forever(Press(0.25, Item_Scale)));
    dustbin->run(sound(kitty_asset("Tool_Exit.mp3")), show(), back_out(move_by(1, Dustbin_Rise)));
}

void KittyRescue_View::Pick_Rubbish() {
    Sprite* item = First(rubbish, [this](const Sprite& one) { return one.tag == NoTag && Touched(one); });
    if (!item) return;
    home = item;
    Click_Common_Action(*item, item->image_path());
}

void KittyRescue_View::Garbage_Action() {
    if (!held_tool->meets(*dustbin)) return Put_Back();
    home->stop_actions();
    home->tag = Done;
    held_tool->run(move_to(0.15, dustbin->position + Vec2{0, 100}), hide());

    const auto land = [this] {
        play_sound(kitty_asset("ToolDone_SFX_%d.mp3", 1));
        Particle_Use(*this, kitty_asset("RCV_Dustbin_Particle.plist"), 0, dustbin->position + Vec2{0, 50});
    };
    binned_rubbish[Index_Of(rubbish, home)]->run(delay(0.15), show(), sound(kitty_asset("Trash_Object.mp3")),
                                                 together(rotate_by(0.5, 360), move_by(0.5, {0, -200})), land);
    dustbin->run(
        delay(0.65), move_by(0.1, {0, -10}), [] { BridgeClass::Vibrate(30); }, move_by(0.1, {0, 10}));
    Reset_Began();
    First_Untouched(rubbish) ? after(0.82, &View::Tool_Indication) : Move_On(0.5, 1);
}

void KittyRescue_View::Take_Dustbin_Away() {
    dustbin->run(back_in(move_by(1, -Dustbin_Rise)));
}

void KittyRescue_View::Scatter_Flowers() {
    flower_particle->run(delay(1), [this] { flower_particle->restart(); });
}

void KittyRescue_View::RoomFreshner_Action() {
    if (progress->Filling()) return;
    const Rect can = held_tool->box();
    if (Rect{can.x, can.y, can.right(), 70}.meets(background->box())) {
        if (!held_tool->busy()) {
            held_tool->run(
                sound(kitty_asset("KRV_Spray_SFX.mp3")), change_image(kitty_asset("KRV_RoomFreshner_Use_2.png")),
                [this] { spray_particle->restart(); }, delay(0.6),
                change_image(kitty_asset("KRV_RoomFreshner_Use_1.png")));
        }
        if (!progress->Full()) progress->Advance(5, 15, 0.2);
    }
    if (progress->Percent() >= 50 && !std::exchange(scent_praised, true)) Sound("they smells so good.mp3");
    Cheer_Star();
    if (progress->Full()) Finish_In_Hand();
}

// ---- Her coat: dirt, cuts and pimples ----

void KittyRescue_View::DirtClean_Action() {
    if (progress->Filling()) return;
    if (Sprite* marker = First_Untouched_Under(dirt_markers, *probe)) {
        Reset_Pointer();
        brush_particle->restart_unless_active();
        tool_sound.Rub(*background, kitty_asset("KRV_Brush_CleanSFX.mp3"), 0.46);
        const std::string slot = numbered("Dirt_%d", static_cast<int>(Index_Of(dirt_markers, marker)) + 1);
        if (Fade_Slot(slot, 0.05) <= 0.05) {  // after 19 strokes
            kitty->hide_slot(slot);
            marker->tag = Done;
            Spot_Cleaned(marker->position);
        }
        progress->Advance(100.0 / 114, 2.7, 0.05);
    }
    Cheer_Star();
    if (!Next_Target()) Finish_Rubbing();
}

void KittyRescue_View::Cream_Action() {
    Sprite* marker = First_Untouched_Under(wound_markers, *probe);
    if (!marker) return Put_Back();
    marker->tag = Done;
    Vibrate();
    Reset_Began();
    cream_particle->restart();
    Sound("KRV_Cream_SFX.mp3");

    const std::size_t cut = Index_Of(wound_markers, marker);
    Sprite* blob = cream_blobs[cut];
    held_tool->run(move_to(0.1, Wounds[cut].squeeze_from), move_to(0.5, Wounds[cut].squeeze_to));
    blob->run(delay(0.1), scale_to(0.5, Item_Scale), [this, blob] { Cream_Applied(blob->position); });
}

void KittyRescue_View::Cream_Applied(Vec2 at) {
    Sound("KBV_Particle_SFX.mp3");
    Shine(at, 0.2);
    cream_particle->stop();
    after(0.2, &View::Put_Back);  // it asks for the next hint itself, since Tool_End would cancel one asked for now
    if (Next_Target()) return;
    thumbs[Cream]->tag = Done;
    Hide_Slots(*kitty, Numbered_Slots({"Cut_%d"}, 3));
    Move_On(0.5, 1);
}

void KittyRescue_View::Start_Wiping() {
    tool_sound.Loop(kitty_asset("KBV_Towel_Rub_SFX.mp3"));
    held_tool->run(forever(Rock(0.3, 3)));
}

void KittyRescue_View::Towel_Action() {
    if (progress->Filling()) return;
    if (Sprite* blob = First_Untouched_Under(cream_blobs, *probe)) {
        Reset_Pointer();
        blob->opacity -= 15;
        progress->Advance(100.0 / 51, 6, 0.1);
        if (blob->opacity == 0) {
            blob->tag = Done;
            Spot_Cleaned(blob->position);
        }
    }
    Cheer_Star();
    if (!Next_Target()) Finish_Rubbing();
}

// Clear of the finger, which would hide it.
void KittyRescue_View::Lift_BandAid() {
    held_tool->position.y += 50;
}

void KittyRescue_View::BandAid_Action() {
    Sprite* band_aid = First_Untouched_Under(band_aids, *held_tool);
    if (!band_aid) return Put_Back();
    Reset_Began();
    Vibrate();
    held_tool->visible = false;
    band_aid->tag = Stuck_On;
    band_aid->run(show(), jump_by(0.5, {}, 20));
    Shine(band_aid->position, 0.51);
    Sound("KRV_Put_SFX.mp3");
    if (Next_Target()) return after(0.5, &View::Tool_Indication);
    Finish_Tool();
    after(1, &View::Tool_Entry_Exit);
}

void KittyRescue_View::Let_Her_Heal() {
    Hide_Slots(*kitty, Numbered_Slots({"Pimple_%d"}, 4));
    after(1.1, &View::Open_ClockPopup);
}

void KittyRescue_View::Open_ClockPopup() {
    clock_popup->Open([this] { tool_sound.Loop(kitty_asset("KRV_Clock_SFX.mp3")); }, [this] { tool_sound.Stop(); });
    after(2.52, &View::Close_ClockPopup);
}

void KittyRescue_View::Close_ClockPopup() {
    clock_popup->Close();
    after(0.51, &View::Tool_Entry_Exit);
}

void KittyRescue_View::Pull_BandAid() {
    Sprite* band_aid = First(band_aids, [this](const Sprite& one) { return one.tag == Stuck_On && Touched(one); });
    if (!band_aid) return;
    Sound("KRV_Item_Drop_SFX.mp3");
    Reset_Pointer();
    band_aid->tag = Pulled_Off;
    band_aid->stop_actions();
    band_aid->set_z(2);
    band_aid->run(together(rotate_by(1, 360), move_by(1, {0, -1000})), hide());
    Next_Target() ? after(0.2, &View::Tool_Indication) : Move_On(1, 1.51);
}

// ---- Her nails, on the feet and then on a paw ----

void KittyRescue_View::Open_NailPopup() {
    leg_popup->Open([this] { after(0.2, &View::Tool_Entry_Exit); });
}

void KittyRescue_View::Open_NailHandPopup() {
    hand_popup->Open([this] {
        step = Foot;
        hand_pass = true;
        after(0.2, &View::Tool_Entry_Exit);
    });
}

void KittyRescue_View::NailCutting_Action() {
    if (!held_tool->busy() && Nails().Cut_Tip(Rect::around(probe->position, Blades))) Snip("KRV_NailCutter_Use_2.png");
}

void KittyRescue_View::CutSkin_Action() {
    if (!held_tool->busy() && Nails().Cut_Skin(Rect::around(probe->position, Blades))) Snip("KRV_SkinCutter_Use_2.png");
}

void KittyRescue_View::Snip(const char* shut_image) {
    Vibrate();
    Sound("KRV_Nail Cutter_SFX.mp3");
    held_tool->set_image(kitty_asset(shut_image));
    held_tool->run(delay(0.2), change_image(kitty_asset(Plans[step].tool.image)));
    if (Next_Target()) return Tap_Indication();
    Finish_Tool();
    Tool_End();
    after(2.1, &View::Tool_Entry_Exit);
}

void KittyRescue_View::NailTrim_Action() {
    if (progress->Filling()) return;
    if (const Sprite* nail = Nails().File(probe->box())) {
        Reset_Pointer();
        if (Throttle(*voice_guard, 5)) Happy_Voice(15);
        tool_sound.Rub(*background, kitty_asset("KRV_Nail_Trim_SFX.mp3"), 0.16);
        if (nail->opacity == 0) Spot_Cleaned(nail->position_in(*this));
        progress->Advance(100.0 / Nails().Strokes_Needed(), hand_pass ? 7 : 3, 0.01);
    }
    Cheer_Star();
    if (!Next_Target()) Finish_Rubbing();
}

void KittyRescue_View::Leave_Nails() {
    after(1.2, hand_pass ? &View::Close_NailHandPopup : &View::Close_NailPopup);
}

void KittyRescue_View::Close_NailPopup() {
    leg_popup->Close([this] {
        Hide_Slots(*kitty, {"L_Leg_Nail_1", "R_Leg_Nail_1"});
        after(0.2, &View::Tool_Entry_Exit);
    });
}

void KittyRescue_View::Ready_Nail_Tools() {
    for (const Step tool : {Nail_Cutter, Trimmer, Skin_Cutter}) thumbs[tool]->tag = NoTag;
    thumbs[Trimmer]->name = "NOTCLICK";
}

void KittyRescue_View::Close_NailHandPopup() {
    hand_popup->Close([this] {
        kitty->hide_slot("L_Hand_Nail_1");
        step = Hand;
        Finish_Step();  // or a tap on the paw would open it again
        after(Interstitial_Or(0.5), &View::Tool_Entry_Exit);
    });
}

// ---- Her ear ----

void KittyRescue_View::Open_EarPopup() {
    ear_popup->Open([this] { after(0.2, &View::Tool_Entry_Exit); });
}

void KittyRescue_View::EarBug_Action() {
    if (!carrying_bug && ear_popup->Catch_Bug(probe->box())) {
        carrying_bug = true;
        Vibrate();
        Reset_Pointer();
        Sound("KRV_Spect_Catch_SFX.mp3");
        held_tool->set_image(kitty_asset("KRV_Spect_Tool_2.png"));
    }
    if (!carrying_bug || !probe->box().meets(Rect::around(side_plate->position, {100, 100}))) return;

    carrying_bug = false;
    Vibrate();
    Reset_Pointer();
    held_tool->set_image(kitty_asset("KRV_Spect_Tool_1.png"));
    caught_bugs[bugs_on_plate++]->visible = true;
    Sound("KBV_Particle_SFX.mp3");
    Particle_Use(*this, kitty_asset("KRV_BandAid_Particle.plist"), 0, side_plate->position + Vec2{0, 20});
    if (bugs_on_plate < caught_bugs.size()) return;
    Finish_Tool();
    Tool_End();
    Move_On(0.5, 1);
}

void KittyRescue_View::EarDrop_Action() {
    if (!Dropped_On(Ear_Area, held_tool->box())) return;
    const auto drip = [this] { ear_drop_particle->restart(); };
    const auto cured = [this] {
        Tool_End();
        kitty->hide_slot("R_Ear_cockroach");
        Move_On(0.5, 1);
    };
    held_tool->run(move_to(0.2, {487.25, 667.84}), rotate_to(0.3, -110), sound(kitty_asset("KRV_Ear_Drop_SFX.mp3")),
                   drip, delay(2), rotate_to(0.2, 0), cured);
}

void KittyRescue_View::Leave_Ear() {
    after(1.2, &View::Close_EarPopup);
}

void KittyRescue_View::Close_EarPopup() {
    ear_popup->Close([this] { after(0.2, &View::Tool_Entry_Exit); });
}

// ---- Her nose, her fever, a drink and a trim ----

void KittyRescue_View::NoseClean_Action() {
    if (probe->box().meets(Nose_Area)) {
        Reset_Pointer();
        if (!progress->Full()) {
            Fade_Slot("Nose_Dirt", 0.01);
            progress->bar.set_percent(progress->Percent() + 1);
            progress->star.position.x += 3;
        }
    }
    Cheer_Star();
    if (!progress->Full()) return;
    kitty->hide_slot("Nose_Dirt");
    Finish_In_Hand();
}

void KittyRescue_View::Thermometer_Action() {
    const Rect box = held_tool->box();
    if (!Dropped_On(Mouth_Area, {box.x, box.centre().y - 50, 50, 50})) return;
    Progress_Entry_Exit();
    kitty->loop("Open_Mouth_Bactaria");
    thermometer_label->visible = true;
    held_tool->run(move_to(0.1, {488.96, 643.94}));

    const auto hum = [this] { tool_sound.Play(kitty_asset("KRV_Thermometer_SFX.mp3")); };
    progress->bar.run(
        delay(1), hum, progress_to(5, 100), [this] { tool_sound.Stop(); }, delay(1));
    progress->star.run(delay(1), move_by(5, {300, 0}), delay(0.1), [this] { progress->Celebrate(); });
    thermometer_label->run(delay(7), hide());
    every(0.5, &View::Thermometer_Update, 1, 8);
    after(6.1, &View::Tool_End);
    after(6.5, &View::Progress_Entry_Exit);
    Move_On(6.5, 7);
}

void KittyRescue_View::Thermometer_Update() {
    thermometer_label->set_text(std::to_string(++thermometer_reading));
}

void KittyRescue_View::WaterDrink_Action() {
    if (!Dropped_On(Mouth_Area, held_tool->box())) return;
    kitty->loop("Drinking");
    tool_sound.Loop(kitty_asset("KRV_Water_Drink_SFX.mp3"));
    held_tool->run(move_to(0.1, {323.41, 511.68}));
    Frame_Animation_WO_SOUND(*held_tool, 0.1, 2, 8, kitty_asset("KRV_Use_Water_Glass_"), 1, 0.2);
    thumbs[Water]->set_image(kitty_asset("KRV_Water_Glass_Thumb_1.png"));
    after(1.5, &View::Tool_End);
    Move_On(1.7, 2);
}

void KittyRescue_View::Scissor_Action() {
    if (!Dropped_On(Tail_Area, held_tool->box())) return;
    scissors_particle->restart();
    Frame_Animation_WO_SOUND(*held_tool, 0.1, 1, 2, kitty_asset("KRV_Use_Scissor_"), 20, 0.2);
    held_tool->run(move_to(0.1, {408.75, 269.33}));
    tool_sound.Loop(kitty_asset("KRV_Scissor_SFX.mp3"));
    kitty->run(repeat(10, delay(0.2), [this] { Fade_Slot("Tail_Hair", 0.1); }));
    scissors_particle->run(delay(4), [this] {
        tool_sound.Stop();
        scissors_particle->stop();
    });
    after(4.2, &View::Tool_End);
    Move_On(4.5, 4.8);
}

void KittyRescue_View::Jump_For_Joy() {
    Happy_Voice(15);
    kitty->play_then_loop("Jump", "Happy");
    after(3, &View::View_Done);
}

void KittyRescue_View::View_Done() {
    KRV_STN->Icon_Hide();
    Particle(*this, Screen_Centre, 1, Falling_Stars, 1);
    KRV_STN->Level_Complete_Call();
}

}  // namespace game
