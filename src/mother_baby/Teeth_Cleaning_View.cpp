/*
 * Runs the cleaning of the mother's teeth as a chain of steps. Tool_Entry_Exit advances the step
 * and brings in what it needs, Tool_Indication points at what to take, Touch_Began picks it up,
 * and Touch_Moved passes the moves to the action of the step. The rubbing actions wear pictures
 * off and fill the progress bar in equal measure. A finished step leads back to Tool_Entry_Exit
 * after a short delay. The tools map, keyed by step, holds the plate, thumb, held picture,
 * particles and dirt that these methods share.
 */
#include "mother_baby/Teeth_Cleaning_View.h"

#include <algorithm>

namespace game {
namespace {

// The tag of a tube that has been tapped, and of a tool that lies in the mouth.
constexpr int Used = 1;
// The same value as Used, which does no harm as the two are set on different sprites: Used on the
// tube and its frame, Laid_On on the thumbs of the tongue cleaner and the syringe.
constexpr int Laid_On = 1;

// In the open mouth's space.
struct Dirt_Places {
    Vec2 dust_stain, black_spot, insect_dirt;
};
// One row gives one spot of each kind. The row number plus one is also the number in the pictures
// of the dust stains and black spots.
constexpr std::array<Dirt_Places, 5> Dirt{{
    {{557.53, 80.45}, {200.53, 167.76}, {344.2, 479.27}},
    {{684.11, 97.48}, {430.08, 107.3}, {618.69, 475.01}},
    {{675.58, 494.88}, {558.93, 474.32}, {487.84, 108.84}},
    {{416.73, 511.91}, {290.99, 467.51}, {823.49, 431.01}},
    {{190.6, 467.91}, {786.51, 168.45}, {145.09, 419.66}},
}};

// Tool_Ready compares the thumb's picture with this name, so it is a signal as well as a picture.
constexpr const char* New_Tooth = "TCV_Teeth.png";  // as it lies on the plate
constexpr Vec2 Mouth_Centre{336.21, 502.43};
// Matches the wear. A spot loses 15 of its 255 a rub and is gone after 17, and five spots take 85
// rubs. Teeth and tongue lose 3 a rub, which makes 85 again. If a wear rate or the number of spots
// changes, this must change too, or the bar fills too early or too late.
constexpr double One_Rub = 100.0 / 85;  // of the bar

}  // namespace

// ---- Building ----

Teeth_Cleaning_View::Teeth_Cleaning_View() : Activity({.direction = Left_Row, .first_step = Opening, .hint_z = 3}) {
    background = &add_sprite("TCV_Bg.png", {.at = Screen_Centre});
    Sprite& mother = add_sprite("TCV_Character.png", {.at = {327.68, 629.31}, .scale = 0.9});
    Sprite& closed_eyes = mother.add_sprite("TCV_Character_EyeBlnk.png", {.at = mother.size.centre()});
    closed_eyes.run(delay(0.5), hide(), Blinking(1, 0.2));
    // Has to run before Build_Plates, which stores the denture as the thumb of Denture_Out.
    Build_Mouth();
    splash = &add_sprite("TCV_Water_Splash.png", {.at = Screen_Centre, .opacity = 0});
    progress = &add<Progress_Panel>({.at = {620 + Max_Gap_WIDTH, 568}, .scale = Item_Scale, .visible = false},
                                    "MDV_Progress_Back.png", "MDV_Progress_Up.png", FillFrom::Bottom);
    Build_Plates();

    Sprite& brush = add_sprite("TCV_Brush_1.png", {.at = {292.69, -506.69}, .scale = Item_Scale, .visible = false});
    // Replaces the tube that Build_Plates stored as this thumb. The tube has its own pointer by
    // then; in the other order that pointer would hold the brush.
    tools[Brush].thumb = &brush;
    paste = &brush.add_sprite("TCV_Tube_Cream.png", {.at = {85.33, 140}, .visible = false});
    tube_frame = &add_sprite("TCV_Tube_Frame_1.png", {.at = {243.2, -436.87}, .scale = Item_Scale, .visible = false});
    magnifier = &add<Insect_Magnifier>({.at = {460.8, 399.39}, .scale = 0.4, .visible = false});
    Sprite& towel = add_sprite("TCV_Towel.png", {.at = {-880, 240.14}, .scale = Item_Scale, .visible = false});
    // The towel has no plate and serves as its own, so it slides in and out like one. The whole
    // entry is assigned here, so its particles can only be fitted afterwards, in Build_Held_Tool.
    tools[Towel] = {.plate = &towel, .thumb = &towel, .use_image = "TCV_Towel.png"};
    Build_Held_Tool();

    after(1, &Teeth_Cleaning_View::Tool_Entry_Exit);
}

void Teeth_Cleaning_View::Build_Mouth() {
    // Starts with no height, and Open_The_Mouth stretches it to full size. All that belongs in the
    // mouth is its child and opens with it.
    mouth = &add_sprite("TCV_Open_Mouth.png", {.at = {322.56, 505.83}, .scale = {Item_Scale, 0}, .visible = false});
    // Anchored at its lower edge and without height, so that it rises from the bottom when the
    // freshener scales it up.
    water = &mouth->add_sprite("TCV_Water_In_Mouth.png",
                               {.at = {493.23, 96.23}, .scale = {Item_Scale, 0}, .anchor = {0.5, 0}});
    mouth->add_sprite("TCV_White_Teeth.png", {.at = mouth->size.centre()});
    yellow_teeth = &mouth->add_sprite("TCV_Yellow_Teeth.png", {.at = mouth->size.centre()});
    denture = &mouth->add_sprite("TCV_Dirty_Teeth_1.png", {.at = {295.25, 120.92}});
    dirty_teeth = &mouth->add_sprite("TCV_Dirty_Teeth.png", {.at = {297.27, 124.45}});

    // The order in which spots are added is the order in which hints point at them and the tip
    // picks them.
    const auto soil = [this](Step its_step, const std::string& image, Vec2 at) {
        tools[its_step].dirt.push_back(&mouth->add_sprite(image, {.at = at}));
    };
    for (std::size_t i = 0; i < Dirt.size(); ++i) {
        soil(Dust_Stains, numbered("TCV_Dust_teeth_%d.png", i + 1), Dirt[i].dust_stain);
        soil(Black_Spots, numbered("TCV_Black_Dust_%d.png", i + 1), Dirt[i].black_spot);
        soil(Insect_Dirt, "TCV_Insect_Dirt.png", Dirt[i].insect_dirt);
    }
    tongue_dirt = &mouth->add_sprite("TCV_Tongue_Dirt.png", {.at = {477.01, 202.67}});
}

void Teeth_Cleaning_View::Build_Plates() {
    const auto serve = [this](Step its_step, const char* image, Vec2 on_plate, const char* use_image) {
        Tool& tool = tools[its_step];
        // The plates all wait at the same place left of the screen; a slide of 1000 brings one to
        // x 151.04.
        tool.plate = &add_sprite("TCV_Plate.png", {.at = {-848.96, 120.07}, .scale = Item_Scale});
        tool.thumb = &tool.plate->add_sprite(image, {.at = on_plate});
        tool.use_image = use_image;
    };
    serve(Brush, "TCV_Tube.png", {650, 215}, "TCV_Brush_2.png");
    serve(Black_Spots, "TCV_Black_Spot_Removal.png", {631.83, 201.48}, "TCV_Black_Spot_Removal_Use.png");
    serve(Insect_Dirt, "TCV_Insect_Removal.png", {663.12, 204.32}, "TCV_Insect_Removal_Use.png");
    serve(Dust_Stains, "TCV_Dirt_Cleaner.png", {651.74, 207.16}, "TCV_Dirt_Cleaner_Use_1.png");
    serve(Injection, "TCV_Injection.png", {663.12, 204.32}, "TCV_Injection_Frame_1.png");
    serve(Tongue, "TCV_Tounge_Cleaner.png", {650, 204.32}, "TCV_Tounge_Cleaner_uSE.png");
    serve(Teeth_In, "TCV_Dirty_Teeth_1.png", {634.68, 197.22}, "TCV_Clean_Teeth.png");
    serve(Spray, "TCV_Spray.png", {663.12, 300}, "TCV_Spray_Use_1.png");
    serve(Freshener, "TCV_MouthFreshner.png", {663.12, 300}, "TCV_MouthFreshner_Use.png");

    // The brush's plate brings only the tube, and the denture's plate arrives empty.
    tube = tools[Brush].thumb;
    // The thumb becomes visible when the old denture is laid on it.
    tools[Teeth_In].thumb->visible = false;
    // Shares the plate with Teeth_In: the old denture is carried to it, and the new one is fetched
    // from it.
    tools[Denture_Out] = {.plate = tools[Teeth_In].plate, .thumb = denture, .use_image = "TCV_Dirty_Teeth_1.png"};
}

void Teeth_Cleaning_View::Build_Held_Tool() {
    held_tool = &add<Held_Tool>({.z = 2});
    rotating_head =
        &held_tool->add_sprite("TCV_Dirt_Cleaner_Use_2.png", {.at = {75.5, 500}, .z = -1, .visible = false});

    // Rub and the spraying actions use the particles of the current step without a check, so a
    // step that calls them needs an entry here. The syringe and the two denture steps have none
    // and do not call them.
    const auto fit = [this](Step its_step, const char* file, const Props& props) {
        tools[its_step].particles = &held_tool->add<Particles>(props, file);
    };
    fit(Brush, "Tooth_Brush_Particle.plist", {.at = {130, 340}, .rotation = 30, .z = -1});
    fit(Black_Spots, "Black_Spot_Removal_Particle.plist", {.at = {25, 645}, .z = -1});
    fit(Insect_Dirt, "Insect_Removal_Particle.plist", {.at = {55, 400}, .rotation = -25, .z = -1});
    fit(Freshener, "MouthFreshner_Particle.plist", {.at = {125, 535}, .z = -1});
    fit(Spray, "Spray_Tool_Particle.plist", {.at = {190, 405}});
    fit(Tongue, "Tounge_Clean_Particle.plist", {.at = {115, 460}, .z = -1});
    fit(Dust_Stains, "dust_remove_particls.plist", {.at = {75.5, 500}, .z = -2});
    fit(Towel, "Towel_Particles.plist", {.at = {180, 246}, .z = -1});
}

// ---- The step driver and the hints ----

void Teeth_Cleaning_View::Tool_Entry_Exit() {
    // The bar of the last step leaves before the next begins; Pick_Tool or the tongue cleaner
    // brings it back when needed.
    if (progress->Is_In()) Progress_Entry_Exit();
    switch (Next_Step()) {
        case Open_Mouth: return Tool_Indication();
        // No earlier tool has to leave, so the plate comes alone. The hint waits 0.8 seconds for
        // the slide of 0.75.
        case Spray:
            Current_Tool().plate->run(sound("Tool_Exit.mp3"), back_out(move_by(0.75, {1000, 0})));
            return after(0.8, &Teeth_Cleaning_View::Tool_Indication);
        // The brush itself goes out here, as its plate already left in Fetch_Brush.
        case Black_Spots: return Commom_Tool_Done(tools[Brush].thumb, *Current_Tool().plate);
        case Insects: return Show_Magnifier();
        // Nothing is passed as outgoing, because Show_Magnifier has already sent the last plate
        // away.
        case Tongue: Hide_Magnifier(); return Commom_Tool_Done(nullptr, *Current_Tool().plate);
        case Ending: return Close_The_Mouth();
        default:
            // Relies on the steps being numbered without gaps: the outgoing plate is that of the
            // number before. A step without a plate brings nothing in.
            if (Sprite* incoming = Plate_Of(step)) Commom_Tool_Done(Plate_Of(step - 1), *incoming);
            return;
    }
}

const Teeth_Cleaning_View::Tool* Teeth_Cleaning_View::Find_Tool(int its_step) const {
    // Looks up without inserting. An empty entry for a step that has no tool would make Tool_Ready
    // accept it, and its thumb would be null.
    const auto found = tools.find(its_step);
    return found == tools.end() ? nullptr : &found->second;
}

Sprite* Teeth_Cleaning_View::Plate_Of(int its_step) const {
    const Tool* tool = Find_Tool(its_step);
    return tool ? tool->plate : nullptr;
}

void Teeth_Cleaning_View::Commom_Tool_Done(Sprite* outgoing, Sprite& incoming) {
    play_sound("Tool_Exit.mp3");
    held_tool->run(back_in(move_by(0.5, {-1200, 0})));
    // The plate is out at 0.2 + 0.75 = 0.95 seconds, just when the incoming one starts. The
    // denture steps depend on this, as they share one plate: it leaves with the old teeth and
    // returns with the new.
    if (outgoing) outgoing->run(delay(0.2), Slide_Out(0.75, {-1000, 0}));
    const auto swap_teeth = [this] {
        // Runs while the plate is off the screen, so the change of picture is not seen.
        if (step == Teeth_In) Current_Tool().thumb->set_image(New_Tooth);
    };
    incoming.run(delay(0.95), show(), swap_teeth, sound("Tool_Exit.mp3"), back_out(move_by(0.75, {1000, 0})));
    // The plate has arrived at 0.95 + 0.75 = 1.7 seconds.
    after(1.8, &Teeth_Cleaning_View::Tool_Indication);
}

void Teeth_Cleaning_View::Progress_Entry_Exit() {
    progress->visible = progress->Toggle("");
}

void Teeth_Cleaning_View::Tool_Indication() {
    Reset_Hints();
    switch (step) {
        case Open_Mouth: return Arrow_Down({325, 691.48});
        // The arrows' tips well inside what they show, where a fingertip beside them still takes it.
        case Spray: return Arrow_Down({244.05, 320});
        case Brush: return Arrow_Down({240.64, 225});
        case Black_Spots: return Arrow_Down({228.69, 228.22});
        case Insect_Dirt:
        case Tongue:
        case Dust_Stains: return Arrow_Down({233.81, 225.67});
        case Injection: return Arrow_Down({233.81, 235});
        case Denture_Out: return Arrow_Down({210.77, 494.76});
        case Teeth_In: return Arrow_Down({235, 225});
        case Freshener: return Arrow_Left({340.48, 169.46});
        case Towel: return Arrow_Left(Current_Tool().thumb->position + Vec2{100, 0});
        default: return;
    }
}

// Shows what to do with the tool once it is taken. For the brush, the tongue cleaner and the
// syringe the answer depends on how far the step has come, which the tags and the thumb's
// visibility tell.
void Teeth_Cleaning_View::Tap_Indication() {
    Reset_Hints();
    const Tool* current = Find_Tool(step);
    if (!current) return;
    const Tool& tool = *current;
    switch (step) {
        case Spray: return Tip_Round(Nozzle(), {187.73, 527.97}, {338.77, 604.61}, {379.73, 462.4}, {517.97, 573.11});
        case Brush:
            // Three stages: first the tube is to be tapped, then the brush picked up, and with the
            // brush in the hand the teeth are to be rubbed.
            if (tube_frame->tag != Used) return Arrow_Down({275.64, 427});
            // On the handle as drawn, low enough in its picture that a fingertip beside it still takes it.
            if (tool.thumb->visible) return Arrow_Down({294.4, 219});
            return Hand_Round({142.51, 545.86}, {503.47, 549.26}, {525.65, 399.39}, {103.25, 421.53});
        case Tongue:
            if (tool.thumb->tag != Laid_On) return Arrow_Down({317.44, 515.2});
            return TCV_Hand->TowWayMove({325.12, 447.93}, {321.71, 306.56}, 0, 0.1, 0.6, Endless);
        case Injection:
            if (tool.thumb->tag == Laid_On) return Arrow_Left({451.41, 230.77});
            // Injection_Action takes the box of this very arrow as its drop zone, so moving the
            // arrow moves the target.
            return Arrow_Down(Vec2{243.2, 480} - Needle_From_Finger());  // where the finger puts the needle on the gum
        case Denture_Out: return Arrow_Down({234.67, 200.12});
        case Teeth_In: return Arrow_Down({215.04, 495.61});
        case Freshener: return Arrow_Down({403.63, 578.22});
        case Towel: return Hand_Round({325.97, 1067.02}, {64, 745.98}, {569.17, 464.96}, {126.29, 123.48});
        default: {
            // Where the finger puts the tool's tip on the next spot. Once all are clean, the step still waits for one
            // more move of the tool, so the arrow stays on the last.
            if (tool.dirt.empty()) return;
            const Sprite* spot = First_Untouched(tool.dirt);
            // How far the tip is from the finger. Taken from the target, it gives the place for
            // the finger: with the tip 300 above it, the arrow goes 300 lower, then 70 up again.
            const Vec2 tip_from_finger = Dirt_Tip().centre() - held_tool->position;
            Arrow_Down((spot ? spot : tool.dirt.back())->position_in(*this) - tip_from_finger + Vec2{0, 70}, 0.5);
        }
    }
}

void Teeth_Cleaning_View::Arrow_Down(Vec2 point, double arrow_scale) {
    TCV_Hand->Arrow1Indi(point, 0.1, arrow_scale, 180, Endless, false);
}

void Teeth_Cleaning_View::Arrow_Left(Vec2 point) {
    TCV_Hand->Arrow1Indi(point, 0.1, 0.7, -90, Endless, true);
}

void Teeth_Cleaning_View::Hand_Round(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    TCV_Hand->FourMove(a, b, c, d, 0, 0.1, 0.55, Endless);
}

// The spray is held by its foot, far below its nozzle: the hand goes round where the finger takes the nozzle round the
// four points.
void Teeth_Cleaning_View::Tip_Round(const Rect& tip, Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const Vec2 reach = tip.centre() - held_tool->position;
    Hand_Round(a - reach, b - reach, c - reach, d - reach);
}

// ---- Touches ----

void Teeth_Cleaning_View::Touch_Began() {
    if (!Ready_For_Touch({held_tool, &progress->bar, tube_frame})) return;
    // The mouth is still hidden and without height at this step, so a fixed area stands in for it.
    if (Playing(Open_Mouth) && Rect{215, 472, 241, 200}.contains(touch_point)) return Open_The_Mouth();
    if (Playing(Insects)) return Tap_Insect();
    if (Picked(*tube, Brush)) return Fetch_Brush();
    if (Picked(*tube_frame, Brush)) return Squeeze_Tube();
    // The syringe on the gum is tapped, not dragged. Before it is laid there, the same step picks
    // it up through the line below.
    if (Playing(Injection) && Current_Tool().thumb->tag == Laid_On && Touched(*held_tool)) return Inject();
    if (Tool_Ready() && Picked(*Current_Tool().thumb, step)) Pick_Tool();
}

// The brush waits for its paste, and the tooth on the plate until it has been swapped for the clean one.
bool Teeth_Cleaning_View::Tool_Ready() {
    if (step == Brush) return paste->visible;
    // Otherwise the old denture could be picked up again from the plate before it has been taken
    // away.
    if (step == Teeth_In) return Current_Tool().thumb->image_path() == New_Tooth;
    return tools.contains(step);
}

void Teeth_Cleaning_View::Touch_Moved() {
    // Comes before the check for a held tool, because laying the cleaner on the tongue has ended
    // the drag.
    if (Playing(Tongue) && Current_Tool().thumb->tag == Laid_On) return Rub_Tongue();
    if (!tool_held) return;
    held_tool->position = touch_point;
    // While the bar moves, the tool follows the finger but does no work. This limits the rubs to
    // one for each fill, however many moves arrive, and so keeps the wear and the bar in step.
    if (progress->Filling()) return;
    switch (step) {
        case Spray: return Spray_Action();
        case Brush: return Brush_Action();
        case Black_Spots: return BlackSpot_Removal_Action();
        case Insect_Dirt: return Insect_Removal_Action();
        case Tongue: return Tounge_Cleaner_Action();
        case Dust_Stains: return Dust_Removal_Action();
        case Injection: return Injection_Action();
        case Denture_Out:
        case Teeth_In: return Teeth_Action();
        case Freshener: return MouthFreshner_Action();
        case Towel: return Towel_Action();
        default: return;
    }
}

void Teeth_Cleaning_View::Touch_Ended() {
    // Done on each release, as the cleaner on the tongue is no longer a held tool and the rest of
    // the method is skipped for it.
    tools[Tongue].particles->stop();
    if (!tool_held) return;
    Tool_End();
    // The brush's Tool_Indication points at the tube on its plate, which is gone by now;
    // Tap_Indication finds the brush where it lies.
    after(0.2, step == Brush ? &Teeth_Cleaning_View::Tap_Indication : &Teeth_Cleaning_View::Tool_Indication);
}

void Teeth_Cleaning_View::Pick_Tool() {
    Click_Common_Action(*Current_Tool().thumb, Current_Tool().use_image);
    switch (step) {
        case Spray: tool_sound.Loop("snd_spray.mp3"); break;
        case Black_Spots: held_tool->run(forever(Sway(0.1, {5, 0}))); break;
        case Insect_Dirt: held_tool->run(forever(Sway(0.1, {0, 7}))); break;
        case Dust_Stains: rotating_head->run(forever(rotate_by(0.5, 360))); break;
        case Brush:
        case Towel: break;
        default: return;  // the other tools are carried somewhere, and bring no bar with them
    }
    // A tool that was dropped and is taken up again finds its bar still there; another toggle
    // would send it away.
    if (!progress->Is_In()) Progress_Entry_Exit();
}

void Teeth_Cleaning_View::Click_Common_Action(Sprite& thumb, const std::string& use_image) {
    play_sound("Tap_Button.mp3");
    thumb.visible = false;
    rotating_head->visible = step == Dust_Stains;
    const bool by_its_middle = step == Black_Spots || step == Dust_Stains || step == Injection;
    // Must come before Tap_Indication, which measures the tip of the spray, the syringe and the
    // dirt tools from the held picture and its position.
    held_tool->Take(use_image, touch_point, {.anchor = {0.5, by_its_middle ? 0.5 : 0}});
    Tap_Indication();
    Begin_Drag();
}

void Teeth_Cleaning_View::Tool_End() {
    rotating_head->stop_actions();
    play_sound("Tool_Exit.mp3");
    if (const Tool* tool = Find_Tool(step)) held_tool->Send_Home(*tool->thumb, 0.2);
    Reset_Began();
}

void Teeth_Cleaning_View::Reset_Began() {
    // Added to the base class's reset so that a tool that is let go or laid down stops giving off
    // particles.
    held_tool->Stop_Particles();
    Activity::Reset_Began();
}

// ---- What the steps share ----

// The part of the held tool that does the work, from the top left corner of its picture.
Rect Teeth_Cleaning_View::Tip(Vec2 from_top_left, Size tip_size) const {
    const Rect tool = held_tool->box();
    // Offsets go down from the top, so their y is negative. With the picture's left edge at 200
    // and its top at 600, an offset of {0, -70} and a size of {70, 70} give x 200 to 270 and y 530
    // to 600.
    return {Vec2{tool.x, tool.top()} + from_top_left, tip_size};
}

// Where the tool of the step takes the dirt off.
Rect Teeth_Cleaning_View::Dirt_Tip() const {
    if (step == Black_Spots) return Tip({10, -70}, {50, 50});
    if (step == Insect_Dirt) return Tip({20, -60}, {50, 60});
    return Tip({0, -40}, {70, 40});  // the dirt cleaner's
}

void Teeth_Cleaning_View::Rub(const std::string& rub_sound, double seconds) {
    tool_sound.Rub(*background, rub_sound, seconds);
    // Leaves running particles alone; a restart at each rub would cut them short.
    Current_Tool().particles->restart_unless_active();
}

void Teeth_Cleaning_View::Praise_At(Vec2 point) {
    Appriciation();
    Particle(*this, point, 0.1, Plain_Burst, 2);
}

// The step keeps its number until Next_Step, and Tool_End needs it to find where the tool belongs.
void Teeth_Cleaning_View::Finish_Tool() {
    Finish_Step();
    Tool_End();
    // A little longer than the 0.2 seconds the tool takes to fly home, as Tool_Entry_Exit then
    // moves the same sprite out to the left.
    after(0.21, &Teeth_Cleaning_View::Tool_Entry_Exit);
}

// The fill that this move has started does not count yet, so a step ends on the move after its last rub.
void Teeth_Cleaning_View::Finish_When_Full() {
    if (!progress->Full()) return;
    Praise_At(Mouth_Centre);
    Finish_Tool();
}

void Teeth_Cleaning_View::Rub_Off_Dirt(const Rect& tip, const std::string& rub_sound, double seconds) {
    const auto under_tip = [&](const Sprite& dirt) {
        // Uses the size of the unscaled picture, and leaves out spots that are already gone.
        return dirt.tag != Done && tip.meets(Rect::around(dirt.position_in(*this), dirt.size));
    };
    // One spot at most is worn in a call, the first in the list under the tip, so that a rub over
    // two spots still counts once on the bar.
    if (Sprite* spot = First(Current_Tool().dirt, under_tip)) {
        Rub(rub_sound, seconds);
        TCV_Hand->HideArrow1();
        progress->Fill(One_Rub, 0.06);
        if (Wear_Off(*spot, 15)) {
            Particle(*this, spot->position_in(*this), 0.1, Plain_Burst, 2);
            // Brings back the arrow hidden above, now on the next spot.
            Tap_Indication();
        }
    }
    if (!progress->Full()) return;
    Appriciation();
    Finish_Tool();
}

// ---- The steps ----

void Teeth_Cleaning_View::Open_The_Mouth() {
    Finish_Step();
    Reset_Hints();
    play_sound("Tap_Button.mp3");
    play_sound("PanelIn.mp3");
    mouth->visible = true;
    mouth->run(bounce_out(scale_to(0.35, Item_Scale)));
    Praise_At({307.2, 563.74});
    after(0.15, &Teeth_Cleaning_View::Tool_Entry_Exit);
}

Rect Teeth_Cleaning_View::Nozzle() const {
    return Tip({0, -40}, {120, 40});
}

void Teeth_Cleaning_View::Spray_Action() {
    if (Nozzle().meets({78, 430, 491, 200})) {
        TCV_Hand->HideHand();
        // One hundredth of the bar, so the spraying takes 100 counted moves in front of the mouth.
        progress->Fill(1, 0.02);
    }
    // Outside the zone too: the spray is seen wherever the tool is moved, but only fills the bar
    // at the mouth.
    Current_Tool().particles->restart_unless_active();
    Finish_When_Full();
}

void Teeth_Cleaning_View::Fetch_Brush() {
    Reset_Hints();
    play_sound("Tap_Button.mp3");
    tube->tag = Used;
    Current_Tool().plate->run(sound("Tool_Exit.mp3"), Slide_Out(0.5, {-1000, 0}));
    // Brush and tube start below the screen. They wait for the plate to leave and rise by 700, the
    // brush from y -506.69 to 193.31, arriving after 0.8 seconds with the hint.
    for (Sprite* rising : {Current_Tool().thumb, tube_frame}) rising->run(delay(0.5), show(), move_by(0.3, {0, 700}));
    after(0.8, &Teeth_Cleaning_View::Tap_Indication);
}

void Teeth_Cleaning_View::Squeeze_Tube() {
    Reset_Hints();
    play_sound("Tap_Button.mp3");
    tube_frame->tag = Used;
    play_sound("NEW_CreamSFX.mp3");
    // Tool_Ready refuses the brush until this shows, a second after the tap.
    paste->run(delay(1), show());
    tube_frame->run(Frames(0.2, "TCV_Tube_Frame_%d.png", {2, 3, 4, 5, 6, 1}), move_by(0.5, {0, -700}), hide());
    after(1.8, &Teeth_Cleaning_View::Tap_Indication);
}

void Teeth_Cleaning_View::Brush_Action() {
    constexpr Rect Upper_Teeth{78, 577, 491, 77};
    constexpr Rect Lower_Teeth{78, 355, 491, 77};
    // Either row of teeth will do; rubbing only one of them is enough to finish the step.
    if (const Rect head = Tip({0, -70}, {70, 70}); head.meets(Upper_Teeth) || head.meets(Lower_Teeth)) {
        TCV_Hand->HideHand();
        Rub("Brush_Particle.mp3", 0.86);
        // At 3 a rub these go from 255 to 0 in 85 rubs, the same number that fills the bar.
        for (Sprite* fading : {paste, yellow_teeth, dirty_teeth}) Wear_Off(*fading, 3);
        progress->Fill(One_Rub, 0.02);
    }
    Finish_When_Full();
}

void Teeth_Cleaning_View::BlackSpot_Removal_Action() {
    Rub_Off_Dirt(Dirt_Tip(), "Scretch_remove_Machine.mp3", 3.37);
}

void Teeth_Cleaning_View::Insect_Removal_Action() {
    Rub_Off_Dirt(Dirt_Tip(), "Dust_Remove.mp3", 0.86);
}

void Teeth_Cleaning_View::Show_Magnifier() {
    play_sound("Tool_Exit.mp3");
    tools[Insect_Dirt].plate->run(Slide_Out(0.75, {-1000, 0}));
    // The second's wait lets the plate slide out first, and the insects start only when the
    // magnifier has its full size.
    magnifier->run(delay(1), show(), scale_to(0.5, Item_Scale), [this] { magnifier->Insect_Action(); });
}

void Teeth_Cleaning_View::Tap_Insect() {
    Sprite* insect = First_Picked(magnifier->insects, Insects);
    if (!insect || !magnifier->visible) return;
    Insect_Magnifier::Catch(*insect);
    // Finish_Step is reached only when no insect is left, and its result decides whether the next
    // step is scheduled.
    if (!First_Untouched(magnifier->insects) && Finish_Step()) after(1, &Teeth_Cleaning_View::Tool_Entry_Exit);
}

void Teeth_Cleaning_View::Hide_Magnifier() {
    // The ad is called last in the sequence, when the magnifier is out of sight.
    magnifier->run(move_by(0.5, {1000, 0}), hide(), BridgeClass::Show_Admob_FullAd);
}

void Teeth_Cleaning_View::Tounge_Cleaner_Action() {
    // Anywhere on the tongue as drawn, where the arrow points, and not only on a band across it.
    if (!Tip({0, -40}, {70, 40}).meets(tongue_dirt->box_in(*this))) return;
    // Ends the drag without sending the tool home, so it stays on the tongue when the finger
    // lifts.
    Reset_Began();
    // Set before Tap_Indication, which then shows the hand going up and down in place of the
    // arrow.
    Current_Tool().thumb->tag = Laid_On;
    held_tool->position = {325.97, 220};
    Tap_Indication();
    // Pick_Tool brought no bar for this tool, so it comes in here.
    Progress_Entry_Exit();
    Touch_Duration(0.3);
}

void Teeth_Cleaning_View::Rub_Tongue() {
    // The cleaner only slides up and down, between 170 and 320: a finger at y 400 leaves it at
    // 320. This comes before the check of the bar, so the tool follows the finger even while the
    // bar fills.
    held_tool->position.y = std::clamp(touch_point.y, 170.0F, 320.0F);
    if (progress->Filling()) return;
    if (Touched(*held_tool)) {
        TCV_Hand->HideHand();
        Rub("tOUNGE_cLEAN.mp3", 3.37);
        Wear_Off(*tongue_dirt, 3);
        progress->Fill(One_Rub, 0.02);
    }
    Finish_When_Full();
}

void Teeth_Cleaning_View::Dust_Removal_Action() {
    Rub_Off_Dirt(Dirt_Tip(), "steam_machine.mp3", 1.97);
}

Rect Teeth_Cleaning_View::Needle() const {
    return Tip({0, -50}, {50, 50});
}

// The syringe is held by its middle.
Vec2 Teeth_Cleaning_View::Needle_From_Finger() const {
    return Needle().centre() - held_tool->position;
}

void Teeth_Cleaning_View::Injection_Action() {
    // The arrow is the drop zone, which is why no pending hint may move it. It stands where the finger goes, so the
    // needle must meet it as far from the arrow as the needle is from the finger.
    // A fingertip's spread about it counts too.
    const Rect arrow = TCV_Hand->Arrow().box().grown(Fingertip_Spread);
    const Rect zone{Vec2{arrow.x, arrow.y} + Needle_From_Finger(), Size{arrow.width, arrow.height}};
    if (!Needle().meets(zone)) return;
    Reset_Began();
    // From the drop it glides to its place on the gum, and the hint waits for it. From then on the
    // tag makes Touch_Began treat a touch on the syringe as the injection.
    held_tool->run(move_to(0.5, {340, 300}));
    Current_Tool().thumb->tag = Laid_On;
    after(0.5, &Teeth_Cleaning_View::Tap_Indication);
    play_sound("Tool_Exit.mp3");
}

void Teeth_Cleaning_View::Inject() {
    Finish_Step();
    Reset_Hints();
    Praise_At({238.93, 390.87});
    play_sound("injection.mp3");
    Frame_Animation_WO_SOUND(*held_tool, 0, 2, 5, "TCV_Injection_Frame_", 1, 0.15);
    // Gives the pressing of the syringe time to be seen before the tool is sent home.
    after(0.6, &Teeth_Cleaning_View::Finish_Tool);
}

// Serves both directions: the old denture goes from the mouth to the plate, the new one from the
// plate to the mouth. Reaching the target is enough, without a release.
void Teeth_Cleaning_View::Teeth_Action() {
    const bool onto_plate = step == Denture_Out;
    if (!held_tool->box().meets(onto_plate ? Rect{150, 95, 120, 120} : Rect{159, 374, 120, 120})) return;
    Finish_Step();
    // Not Tool_End, which would fly the teeth back to where they were taken from.
    Reset_Began();
    held_tool->visible = false;
    Sprite& laid_down = onto_plate ? *tools[Teeth_In].thumb : *denture;
    // The sprite that receives the teeth takes over the carried picture: the plate's thumb shows
    // the old denture, and the one in the mouth turns clean.
    laid_down.set_image(Current_Tool().use_image);
    laid_down.visible = true;
    Praise_At(onto_plate ? Vec2{228.69, 123.48} : Vec2{208.21, 404.5});
    after(0.15, &Teeth_Cleaning_View::Tool_Entry_Exit);
}

void Teeth_Cleaning_View::MouthFreshner_Action() {
    if (!held_tool->box().meets({280, 442, 150, 114})) return;
    // The finger's part is over once the bottle reaches the mouth; the rest plays by itself.
    Reset_Began();
    water->run(delay(0.3), scale_to(1, Item_Scale));
    // A full restart each time, so that each of the ten puffs is seen as a new one.
    const auto puff = [this] { Current_Tool().particles->restart(); };
    // Takes 0.3 + 10 x 0.29 = 3.2 seconds. Only then does the water give way to the splash, which
    // the towel has to wipe off.
    held_tool->run(move_to(0.3, {465.92, 300}), repeat(10, puff, sound("snd_spray.mp3"), delay(0.29)), [this] {
        play_sound("splat.mp3");
        water->run(fade_out(1));
        splash->run(fade_in(1));
        Finish_Tool();
    });
}

void Teeth_Cleaning_View::Towel_Action() {
    // An 80 by 80 area in the middle of the towel does the wiping, and nothing counts once the
    // splash is gone.
    if (Rect::around(held_tool->box().centre(), {80, 80}).meets(background->box()) && splash->opacity != 0) {
        TCV_Hand->HideHand();
        Rub("Towel_RUB.mp3", 0.79);
        Wear_Off(*splash, 5);
        // The splash loses 5 of its 255 a rub and is gone after 51, so each rub is worth a 51st of
        // the bar.
        progress->Fill(100.0 / 51, 0.02);
    }
    Finish_When_Full();
}

void Teeth_Cleaning_View::Close_The_Mouth() {
    // The mouth closes after the towel has left, at 0.5 + 0.2 = 0.7 seconds, well before View_Done
    // at 2.
    tools[Towel].thumb->run(sound("Tool_Exit.mp3"), Slide_Out(0.5, {-1000, 0}), [this] {
        mouth->run(scale_to(0.2, {Item_Scale - 0.2, 0}), hide());
    });
    after(2, &Teeth_Cleaning_View::View_Done);
}

void Teeth_Cleaning_View::View_Done() {
    TCV_STN->Hide_All_Btn();
    Particle(*this, Screen_Centre, 0.2, Falling_Stars, 1);
    TCV_STN->Level_Complete_Call();
}

}  // namespace game
