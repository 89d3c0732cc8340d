/*
 * Leads the kitty through washing and tooth brushing as a chain of steps. Tool_Entry_Exit advances
 * the step and slides thumbs in and out, then Tool_Indication shows the hint and lets input in. A
 * touch looks up the step's row in the tool table, and moving the held tool calls that row's rub,
 * which fills the bar and sets job_done. Lifting the finger then runs Complete_Step, which leads
 * back to Tool_Entry_Exit. Rinsing, the germs and the toothpaste end in their own methods instead.
 * Much of the order rests on delays set slightly longer than the slides they wait for.
 */
#include "kitty_care/hygiene_health/Brush_Bath_Mouth_View.h"

#include <algorithm>

#include "kitty_care/Kitty.h"

namespace game {
namespace {

using Mood = Sprite_Kitty::Mood;

// These three are fixed areas of the screen, as x, y, width and height, which the held tool's box
// is tested against. The nose, for instance, runs from 290 to 340 across and from 615 to 665 up.
constexpr Rect Nose{290, 615, 50, 50};
constexpr Rect Brush_Head{165, 305, 90, 60};
constexpr Rect Tongue{215, 480, 200, 100};

// The tag of the foam on her face.
enum Foam_Stage { Foamed = Done, Washed_Off };

// Every hint of the hint layer is shown alike.
constexpr int Downwards = 180;
constexpr double Hint_Scale = 0.5;

// Where the soap, the shower and the towel work on her face, from the finger: the soap's middle, the shower's spray,
// the towel's middle.
constexpr Vec2 Lather_Reach{0, 40};
// Has to agree with the small rectangle in Shower_Action and with the shower's anchor in the tool
// table. If one of them changes alone, the hand leads the finger to where the spray misses.
constexpr Vec2 Spray_Reach{-38, 168};
// The 40 is the towel's lift in the tool table, since the towel is held by its middle; the soap's
// reach follows from its lift in the same way.
constexpr Vec2 Towel_Reach{0, 40};
// The middle of the hand's round over her face, and where the round starts; its right edge, and how far in from the
// screen's edge that stays, a fingertip's width.
constexpr Vec2 Face_Middle{316.5, 712.5};
// The first corner of the round in Rub_Face_Around. Face_Middle is the mean of the four corners
// there: (234 + 407 + 385 + 240) / 4 = 316.5 across and (800 + 800 + 625 + 625) / 4 = 712.5 up.
constexpr Vec2 Round_Start{234, 800};
// The x of the second corner in Rub_Face_Around, so the two must change together.
constexpr float Round_Right = 407;
constexpr float Edge = 20;

// Things on the side plate wait 500 points to the right of their place.
Action Plate_In() {
    return Slide_In(0.5, {-500, 0});
}

Action Plate_Out() {
    return Slide_Out(0.5, {500, 0});
}

Action Swap_Out() {
    return sequence(delay(0.2), Plate_Out());
}

Action Swap_In() {
    // The 0.7 s are Swap_Out's 0.2 s wait and 0.5 s slide, so the new thing sets off as the old
    // one has gone. It arrives after 1.2 s.
    return sequence(delay(0.7), show(), move_by(0.5, {-500, 0}));
}

void Swish() {
    play_kitty_sound("Tool_Exit.mp3");
}

// Wide, tall, wide, tall and round again, without end.
Action Wobbling(Scale wide, double round) {
    // `wide.y, wide.x` swaps the two scales: {0.55, 0.5} goes to 0.55 by 0.5, then 0.5 by 0.55,
    // twice, and then to the round scale. One turn takes 2.5 s. It runs until stop_actions is
    // called on the node.
    return forever(repeat(2, scale_to(0.5, wide), scale_to(0.5, {wide.y, wide.x})), scale_to(0.5, round));
}

}  // namespace

// ---- The step table ----

const Brush_Bath_Mouth_View::Tool* Brush_Bath_Mouth_View::Current_Tool() const {
    // clang-format off
    static constexpr std::array<Tool, 9> Tools{{
        // step         thumb                  use image                   rub                      anchor       lift
        {Wipe_Nose,     &View::tissue_box,     "BBM_TissueUse.png",        &View::Tissue_Action,    {0.5, 0.5},  40},
        {Soap_Hands,    &View::soap,           "BBM_SaopUse.png",          &View::Soap_Action,      {0.5, 0.5},  40},
        {Dry_Hands,     &View::towel,          "BBM_TowelUse.png",         &View::Towel_Action,     {0.5, 0.5},  40},
        {Toothpaste,    &View::toothpaste,     "BBM_ToothPaste_1.png",     nullptr,                 {0.5, 0.5},  0},
        {Brush_Teeth,   &View::toothbrush,     "BBM_BrushUse.png",         &View::Brush_Action,     {0.8, 0.5},  0},
        {Scrape_Tongue, &View::tongue_cleaner, "BBM_ToungCleanerUse.png",  &View::Toung_Action,     {0.5, 0.25}, 0},
        {Soap_Face,     &View::soap,           "BBM_SaopUse.png",          &View::FaceSoap_Action,  {0.5, 0.5},  40},
        {Shower_Face,   &View::shower,         "BBM_ShowerUse.png",        &View::Shower_Action,    {0.1, 0.75}, 0},
        {Dry_Face,      &View::towel,          "BBM_TowelUse.png",         &View::FaceTowel_Action, {0.5, 0.5},  40},
    }};
    // clang-format on
    const auto* row = std::ranges::find(Tools, step, &Tool::step);
    // Null in the steps without a tool to hold, such as Rinse_Hands and Germs, so callers test it.
    // The table is static, so the pointer stays valid after the return. The soap and the towel
    // have two rows each, with a different rub for hands and face.
    return row == Tools.end() ? nullptr : row;
}

// ---- Building the scene ----

Brush_Bath_Mouth_View::Brush_Bath_Mouth_View() : Activity({.direction = Left_Row, .first_step = Opening, .hint_z = 3}) {
    Build_Room();
    Charcter_Create();
    basin = &add<Washbasin>();
    mouth.Add_To(*this);
    Build_Thumbs();
    Build_Tool_Parts();

    after(0.4, &View::Preload_Sound);
    // The first call moves the level on from Opening.
    after(1, &View::Tool_Entry_Exit);
    Preload_Pictures({kitty_asset("BBM_ShowerUse.png")});
}

void Brush_Bath_Mouth_View::Build_Room() {
    background = &add_sprite(kitty_asset("BBM_BG.png"), {.at = Screen_Centre});
    add_sprite(kitty_asset("BBM_Window.png"), {.at = {538, 987}, .scale = Item_Scale});
    add_sprite(kitty_asset("BBM_Fan.png"), {.at = {538, 987}, .scale = Item_Scale}).run(forever(rotate_by(1, 360)));
    add_sprite(kitty_asset("BBM_Stand.png"), {.at = {105, 750}, .scale = Item_Scale});
    add_sprite(kitty_asset("BBM_Bottol_1.png"), {.at = {70, 805}, .scale = Item_Scale});
    add_sprite(kitty_asset("BBM_Bottol_2.png"), {.at = {140, 805}, .scale = Item_Scale});
}

void Brush_Bath_Mouth_View::Charcter_Create() {
    kitty = &add<Sprite_Kitty>({.at = {320, 60}, .scale = Item_Scale, .anchor = {0.5, 0}});
}

void Brush_Bath_Mouth_View::Build_Thumbs() {
    // The thumbs share one waiting place because they take turns on the plate. From 1040 a slide
    // of -500 brings one to Max_Gap_WIDTH + 540.
    const auto off_right = [this](const char* image, Vec2 at) {
        return &add_sprite(kitty_asset(image),
                           {.at = {Max_Gap_WIDTH + at.x, at.y}, .scale = Item_Scale, .visible = false});
    };
    side_plate = off_right("BBM_ThumbHand.png", {1175, 80});
    tissue_box = off_right("BBM_TissueBox.png", {1040, 120});
    soap = off_right("BBM_Saop.png", {1040, 120});
    towel = off_right("BBM_Towel.png", {1040, 120});
    toothpaste = off_right("BBM_ToothPaste.png", {1040, 120});
    tongue_cleaner = off_right("BBM_ToungCleaner.png", {1040, 120});
    shower = off_right("BBM_Shower.png", {1030, 120});

    toothbrush = &add_sprite(kitty_asset("BBM_ToothBrush.png"),
                             {.at = {-75, 320}, .scale = Item_Scale, .anchor = {0.8, 0.5}, .z = 1, .visible = false});
    // A child of the toothbrush, so it travels with it. It stays at scale 0 until Tooth_Action
    // squeezes it out.
    paste = &toothbrush->add_sprite(kitty_asset("BBM_Paste.png"), {.at = {10, 140}, .scale = 0, .anchor = {0, 1}});
}

void Brush_Bath_Mouth_View::Build_Tool_Parts() {
    progress = &add<Progress_Panel>(
        {.at = {20 - Max_Gap_WIDTH, 500}, .scale = Item_Scale - 0.15, .rotation = 90, .z = 1, .opacity = 0},
        kitty_asset("BTV_Progress_Back.png"), kitty_asset("BTV_Progress_Up.png"), FillFrom::Right);
    held_tool = &add<Held_Tool>({.scale = Item_Scale, .z = 2});
    ghost = &add<Ghost_Hint>({.z = 2});

    const auto on_tool = [this](const char* file, const Props& props) {
        // Particles hang on the held tool and follow it without being moved by the rubs.
        return &held_tool->add<Particles>(props, kitty_asset(file));
    };
    bubble_particle = on_tool("BTHV_Bubble_Particle.plist", {.at = {108, 78}, .z = -1});
    brush_particle = on_tool("BBM_BrushParticle.plist", {.at = {97, 105}, .z = -1});
    tongue_particle = on_tool("BBM_ToungParticle.plist", {.at = {85, 350}, .z = -1});
    // The held tool is drawn at Item_Scale; its inverse here cancels that, so the spray keeps its
    // own size.
    shower_particle = on_tool("BBM_Shower_partical.plist", {.at = {64, 1489}, .scale = 1 / Item_Scale, .z = 1});
}

void Brush_Bath_Mouth_View::Preload_Sound() {
    Preload_Sounds("ToolDone_SFX_%d.mp3", 3);
    Preload_Happy_Voices();
    Preload_Sounds({"BBM_NoseClean_SFX.mp3", "KBV_Soap_Rubbing_SFX.mp3", "towel_face_clean.mp3", "BBM_Tubeapply.mp3",
                    "BBM_Toothbrush.mp3", "Toung_Clean_SFX.mp3", "KBV_Towel_Rub_SFX.mp3", "KBV_Geams_Kill.mp3",
                    "KBV_Shower_Tap_SFX.mp3", "KBV_tap_water_SFX.mp3", "BBM_Shower.mp3"});
}

// ---- The step driver ----

void Brush_Bath_Mouth_View::Tool_Entry_Exit() {
    // Left over from the last step, this would let the next one be completed by lifting the finger
    // without any work.
    job_done = false;
    // Cases that break share the hint at the end, 0.51 s on, just after a slide of 0.5 s. Those
    // that return have longer movements and see to their own follow-up. A case that did both would
    // show the hint, and let input in, while things are still moving.
    switch (Next_Step()) {
        case Wipe_Nose: Serve(*tissue_box); break;
        case Soap_Hands: run(delay(0.5), [this] { Raise_Hands(true); }); return Swap_On_Plate(*tissue_box, *soap);
        case Rinse_Hands: Clear_Away(*soap); break;
        case Dry_Hands: Serve(*towel); break;
        case Germs: Clear_Away(*towel); return after(1, &View::Open_Mouth);
        case Toothpaste: return Bring_Toothbrush();
        case Brush_Teeth: Clear_Away(*toothpaste); break;
        case Scrape_Tongue:
            tongue_cleaner->set_z(1);
            // The plate went out with the toothpaste a step earlier, so it has to come back with
            // the tongue cleaner, while the toothbrush leaves.
            side_plate->run(Swap_In());
            return Commom_Tool_Done(*toothbrush, *tongue_cleaner);
        case Soap_Face: Clear_Away(*tongue_cleaner); return after(1, &View::Close_Mouth);
        case Shower_Face: shower->set_z(1); return Swap_On_Plate(*soap, *shower);
        case Dry_Face: towel->set_z(1); return Swap_On_Plate(*shower, *towel);
        case Finished:
            // No hint follows this step, so input, which Complete_Step switched off, has to be let
            // in here.
            Touch_Enable();
            Clear_Away(*towel);
            return after(1.51, &View::View_Done);
        default: return;
    }
    after(0.51, &View::Tool_Indication);
}

void Brush_Bath_Mouth_View::Serve(Sprite& thumb) {
    Swish();
    side_plate->run(Plate_In());
    thumb.run(Plate_In());
}

void Brush_Bath_Mouth_View::Clear_Away(Sprite& thumb) {
    Swish();
    side_plate->run(Plate_Out());
    thumb.run(Plate_Out());
}

void Brush_Bath_Mouth_View::Swap_On_Plate(Sprite& old_thumb, Sprite& new_thumb) {
    // The plate is passed as both old and new: it slides out and back in, while the thumbs change
    // over in the same rhythm. The call also plays the sounds and schedules the hint.
    Commom_Tool_Done(*side_plate, *side_plate);
    old_thumb.run(Swap_Out());
    new_thumb.run(Swap_In());
}

void Brush_Bath_Mouth_View::Commom_Tool_Done(Sprite& old_thumb, Sprite& new_thumb) {
    Swish();
    held_tool->run(back_in(move_by(0.5, {-1200, 0})));
    old_thumb.run(Swap_Out());
    new_thumb.run(together(Swap_In(), sequence(delay(0.7), Swish)));
    // Just after Swap_In ends: 0.7 s of waiting and 0.5 s of sliding make 1.2 s.
    after(1.21, &View::Tool_Indication);
}

void Brush_Bath_Mouth_View::Char_Animation() {
    Happy_Voice(15);
    // In Soap_Face the mood is left as it is. Close_Mouth sets Happy itself before it calls this,
    // and no timer then turns it back to Normal.
    if (step != Soap_Face) {
        kitty->Feel(Mood::Happy);
        run(delay(2), [this] { kitty->Feel(Mood::Normal); });
    }
    kitty->Shake_Head();
    if (step != Rinse_Hands) kitty->Wave_Hands();
}

void Brush_Bath_Mouth_View::View_Done() {
    Particle(*this, background->position, 0, Falling_Stars, 1);
    run(delay(2), [this] { BBMV_STN->Level_Complete_Call(); });
}

// ---- The hints ----

// A pending hint stays, since it is what lets input in again.
void Brush_Bath_Mouth_View::Reset_Hints() {
    BBMV_Hand->Hide_All();
    ghost->Park();
    // Glide gives the ghost a size for each hint, so it goes back to the common one here.
    ghost->scale = Item_Scale;
}

// This is also where input comes back after a finished step.
void Brush_Bath_Mouth_View::Tool_Indication() {
    Reset_Hints();
    Touch_Enable();
    switch (step) {
        case Wipe_Nose: return Glide("BBM_TissueUse.png", Item_Scale, tissue_box->position, {320, 650});
        case Soap_Hands:
            if (const Sprite* bubble = First_Untouched(basin->bubbles)) {
                Glide("BBM_SaopUse.png", 0.6, soap->position, bubble->position);
            }
            return;
        // Open_Valve finishes the step before the water runs, so a hint that comes late gets null
        // here and no arrow points at the open valve.
        case Rinse_Hands: return Arrow_Over(Step_Finished() ? nullptr : basin->valve);
        case Dry_Hands: return Glide("BBM_TowelUse.png", 0.5, towel->position, Drop_To_Dry()->position);
        case Germs:
            if (const Sprite* germ = First_Untouched(mouth.germs)) {
                BBMV_Hand->TapEffect(germ->position_in(*this) + Vec2{-5, 20}, 0, Hint_Scale, Endless, Downwards);
            }
            return;
        case Toothpaste: return Glide("BBM_ToothPaste_1.png", 0.4, toothpaste->position, {250, 400});
        case Brush_Teeth: {
            // The brush stands at 425 after its slide of 500 from -75, so the ghost sets out from
            // 325.
            const Vec2 from = toothbrush->position + Vec2{-100, 0};
            if (mouth.plaques[0]->tag != Done) return Glide("BBM_BrushUse.png", 0.5, from, {400, 660});
            if (mouth.plaques[1]->tag != Done) return Glide("BBM_BrushUse.png", 0.5, from, {400, 500}, {1, 1.5});
            return;
        }
        case Scrape_Tongue: return Glide("BBM_ToungCleanerUse.png", 0.5, tongue_cleaner->position, {320, 500});
        case Soap_Face: return Glide("BBM_SaopUse.png", Item_Scale, soap->position, {320, 800});
        case Shower_Face:
            // From the shower's middle, where a fingertip beside the hand's still takes it.
            return BBMV_Hand->OneWayMove(shower->position, {320, 650}, Downwards, 0, Hint_Scale, Endless);
        case Dry_Face:
            // The bar comes in when the towel is first taken and stays until the step is complete,
            // so this hint is for a child who has not begun yet.
            if (!progress->Is_In()) Glide("BBM_TowelUse.png", 0.5, towel->position, {320, 800});
            return;
        default: return;
    }
}

void Brush_Bath_Mouth_View::Tap_Indication() {
    const auto to_and_fro = [this](Vec2 a, Vec2 b) { BBMV_Hand->TowWayMove(a, b, Downwards, 0, Hint_Scale, Endless); };
    Reset_Hints();
    switch (step) {
        case Wipe_Nose: return Arrow_Over(kitty->nose_dirt);
        case Soap_Hands: return Arrow_Over(First_Untouched(basin->bubbles));
        case Dry_Hands: return Arrow_Over(Drop_To_Dry());
        case Toothpaste: return BBMV_Hand->Arrow1Indi({180, 400}, 0, Hint_Scale, Downwards, Endless, false);
        case Brush_Teeth:  // the finger rubs 244 right of the brush's head and 20 above it
            if (mouth.plaques[0]->tag != Done) return to_and_fro({478, 695}, {620, 695});
            if (mouth.plaques[1]->tag != Done) return to_and_fro({484, 560}, {629, 560});
            return;
        case Scrape_Tongue: return BBMV_Hand->OneWayMove({320, 600}, {320, 550}, Downwards, 0, Hint_Scale, Endless);
        // Her face has more spots and drops than one round of the hand covers, and the round is wider than a spot: it
        // goes round from the next one left, so that a finger that follows it brings the soap, the shower or the towel
        // there.
        case Soap_Face:
            if (const Sprite* spot = First_Untouched(kitty->foam)) {
                const Rect box = Unscaled_Box(*spot);  // the soap takes its lower left quarter
                // The sum undoes Face_Middle in Rub_Face_Around and makes the round start on the
                // spot. For a finger wanted at (300, 700) it passes (382.5, 612.5); the shift is
                // then (66, -100), and the first corner (234, 800) lands on (300, 700).
                Rub_Face_Around(Vec2{box.x + box.width / 4, box.y + box.height / 4} - Lather_Reach - Round_Start +
                                Face_Middle);
            }
            return;
        case Shower_Face:
            // First_Untouched would not do, because the spots to rinse are those already tagged by
            // the soap, and Foamed has the same value as Done.
            if (const Sprite* spot = First(kitty->foam, [](const Sprite& each) { return each.tag == Foamed; })) {
                Rub_Face_Around(Unscaled_Box(*spot).centre() - Spray_Reach - Round_Start + Face_Middle);
            }
            return;
        case Dry_Face:
            if (const Sprite* drop = First_Untouched(kitty->drops)) {
                Rub_Face_Around(Unscaled_Box(*drop).centre() - Towel_Reach - Round_Start + Face_Middle);
            }
            return;
        default: return;
    }
}

// Once both are dry, the step still waits for one more move of the towel, so the hints stay on the last.
const Sprite* Brush_Bath_Mouth_View::Drop_To_Dry() const {
    const Sprite* drop = First_Untouched(basin->drops);
    // Needs at least one drop in the basin; the result is then not null, and callers may use it
    // directly.
    return drop ? drop : basin->drops.back();
}

// Where the round would leave the screen, it is shifted in: the spot where it starts then lies along its first leg.
void Brush_Bath_Mouth_View::Rub_Face_Around(Vec2 finger) {
    Vec2 shift = finger - Face_Middle;
    // The largest shift that keeps the round's right edge 20 short of the screen's edge. With a
    // width of 640 it would be 213.
    shift.x = std::min(shift.x, Design_Size.width - Edge - Round_Right);
    BBMV_Hand->FourMove(Round_Start + shift, Vec2{407, 800} + shift, Vec2{385, 625} + shift, Vec2{240, 625} + shift,
                        Downwards, 0, Hint_Scale, Endless);
}

void Brush_Bath_Mouth_View::Glide(const char* image, double size, Vec2 from, Vec2 to, Ghost_Hint::Pace pace) {
    ghost->scale = size;
    // Gives the ghost the anchor and lift of the real tool, so that it is shown held in the same
    // way.
    if (const Tool* tool = Current_Tool()) ghost->Carried({.anchor = tool->anchor}, {0, tool->lift});
    ghost->Glide(kitty_asset(image), from, to, pace);
}

void Brush_Bath_Mouth_View::Arrow_Over(const Sprite* target) {
    if (!target) return;
    BBMV_Hand->Arrow1Indi(target->position_in(*this) + Vec2{0, 75}, 0, Hint_Scale, Downwards, Endless, false);
}

// ---- Touches ----

void Brush_Bath_Mouth_View::Touch_Began() {
    if (!Ready_For_Touch({held_tool, progress})) return;
    if (step == Germs) return Kill_Touched_Germ();
    if (Picked(*basin->valve, Rinse_Hands)) return Open_Valve();

    const Tool* tool = Current_Tool();
    // The row names the thumb as a pointer to a member, so one table serves the class and is
    // resolved against this scene here.
    if (!tool || !Picked(*(this->*tool->thumb), step)) return;
    if (!In_Mouth()) kitty->Ear_Action();
    if (step == Shower_Face) {
        shower_particle->restart();
        tool_sound.Loop(kitty_asset("BBM_Shower.mp3"));
    }
    Click_Common_Action(*(this->*tool->thumb), *tool);
    // Tool_End leaves the bar in place, so on a second try in the same step it is already in.
    // Progress_Entry_Exit serves for both directions, and without the test it would send the bar
    // away.
    if (tool->rub && !progress->Is_In()) Progress_Entry_Exit();
    if (step == Soap_Hands) {
        for (Sprite* dirt : basin->dirts) dirt->run(Wobbling({0.55, 0.5}, 0.5));
    }
}

// Unlike other screens, this one leaves the panel's buttons in reach during a drag.
void Brush_Bath_Mouth_View::Click_Common_Action(Sprite& thumb, const Tool& tool) {
    play_kitty_sound("Button_Press.mp3");
    tool_held = true;
    thumb.visible = &thumb == tissue_box;  // a tissue is drawn from it
    held_tool->Take(kitty_asset(tool.use_image), touch_point, {.anchor = tool.anchor});
    Tap_Indication();
}

void Brush_Bath_Mouth_View::Touch_Moved() {
    const Tool* tool = Current_Tool();
    if (!tool_held || !tool) return;
    ghost->Park();
    held_tool->position = touch_point + Vec2{0, tool->lift};
    // The tool is moved first, as the rubs test its box. While the bar is still filling from the
    // last rub, moves are not counted, so rubbing faster does not get ahead of the bar. The
    // toothpaste has no rub and is judged on release.
    if (tool->rub && !progress->Filling()) (this->*tool->rub)();
}

void Brush_Bath_Mouth_View::Touch_Ended() {
    if (!tool_held) return;
    if (step == Toothpaste) return Tooth_Action();
    // Work counts as finished when the finger lifts, not when the bar is full. Otherwise the tool
    // goes home, the progress made is kept, and the hint returns after 1 s.
    if (job_done) return Complete_Step();
    Tool_End();
    after(1, &View::Tool_Indication);
}

void Brush_Bath_Mouth_View::Tool_End() {
    held_tool->Stop_Particles();
    if (step == Soap_Hands) Still_Hand_Dirt();
    Swish();
    // Finds the way home through the current step, so this has to run before Next_Step changes it.
    if (const Tool* tool = Current_Tool()) held_tool->Send_Home(*(this->*tool->thumb), 0.5);
    Reset_Began();
}

void Brush_Bath_Mouth_View::Reset_Began() {
    BBMV_Hand->Hide_All();
    End_Drag();
}

void Brush_Bath_Mouth_View::Complete_Step() {
    const auto bar_leaves = [this] { Progress_Entry_Exit(); };
    const auto move_on = [this] { after(0.1, &View::Tool_Entry_Exit); };
    const auto react = [this] {
        if (step == Dry_Hands) Raise_Hands(false);
        Char_Animation();
    };
    Finish_Step();
    Cancel_Hints();  // one left over from a failed drop would let input in again
    input().set_enabled(false);
    Tool_End();
    // With the tool home after 0.5 s, the bar leaves at 0.55 s, she reacts at 1.05 s and the next
    // step begins at 1.65 s. Inside the mouth there is no reaction, and it begins at 1.15 s. The
    // step changes only then, so `react` still sees the finished one.
    run(delay(0.55), bar_leaves, delay(0.5), In_Mouth() ? delay(0) : sequence(react, delay(0.5)), move_on);
}

// ---- What the rubs share ----

void Brush_Bath_Mouth_View::Count_Rub(int rubs_needed, double fill_seconds) {
    BBMV_Hand->Hide_All();
    // `rubs_needed` is the number of rubs for a full bar: with 85, each adds about 1.18 percent.
    progress->Fill(100.0 / rubs_needed, fill_seconds);
}

void Brush_Bath_Mouth_View::Rub_Sound(const char* file, double seconds) {
    tool_sound.Rub(*background, kitty_asset(file), seconds);
}

void Brush_Bath_Mouth_View::Shine(Vec2 at) {
    Tool_Done_Sound();
    Particle_Use(*this, kitty_asset("RCV_Complete_Shine_Particls.plist"), 0, at);
}

void Brush_Bath_Mouth_View::Celebrate(Vec2 at) {
    Shine(at);
    Vibrate(30);
    Appriciation();
}

void Brush_Bath_Mouth_View::Frown_At_First() {
    // She frowns early in the work only. With 102 rubs to a bar, one gives 0.98 percent and two
    // give 1.96, so it is the second that does it; with 51, the first one gives 1.96.
    if (progress->Percent() >= 1 && progress->Percent() <= 2) kitty->Feel(Mood::Sad);
}

// True once in a step. The bar shows a rub only from the next frame on, so this takes one more move after the last.
bool Brush_Bath_Mouth_View::Job_Just_Done(double percent_needed) {
    if (job_done || progress->Percent() < percent_needed) return false;
    job_done = true;
    return true;
}

Sprite* Brush_Bath_Mouth_View::First_Meeting(std::span<Sprite* const> targets, const Rect& tip, int stage) const {
    return First(targets, [&](const Sprite& each) { return each.tag == stage && Unscaled_Box(each).meets(tip); });
}

// Larger than the picture looks, which makes a small target easy to hit.
Rect Brush_Bath_Mouth_View::Unscaled_Box(const Sprite& target) const {
    return Rect::around(target.position_in(*this), target.size);
}

// ---- Nose and hands ----

void Brush_Bath_Mouth_View::Tissue_Action() {
    if (kitty->nose_dirt->tag != Done && held_tool->box().meets(Nose)) {
        Rub_Sound("BBM_NoseClean_SFX.mp3", 1);
        // Matches the wear of 3 below: from a full opacity of 255 it takes 255 / 3 = 85 rubs, so
        // the dirt is gone as the bar fills. Changing one number means changing the other.
        Count_Rub(85);
        if (Wear_Off(*kitty->nose_dirt, 3)) {
            Shine({320, 633});
            Vibrate(30);
        }
    }
    // Outside the test above, since on the move that sees the full bar the dirt is already Done.
    if (Job_Just_Done()) Appriciation();
}

void Brush_Bath_Mouth_View::Raise_Hands(bool raised) {
    // The basin draws the raised hands and the kitty the resting ones, so the two are switched
    // together and she shows one pair at a time.
    basin->Show_Raised_Hands(raised);
    kitty->Show_Resting_Hands(!raised);
}

void Brush_Bath_Mouth_View::Soap_Action() {
    if (Sprite* bubble = First_Untouched_Under(basin->bubbles, held_tool->box())) {
        Rub_Sound("KBV_Soap_Rubbing_SFX.mp3", 4);
        bubble_particle->restart_unless_active();
        Count_Rub(102);
        bubble->opacity += 25;
        if (bubble->opacity >= 250) {
            bubble->opacity = 255;
            bubble->tag = Done;
            bubble->run(Wobbling({0.55, 0.5}, 0.5));
        }
    }
    Frown_At_First();
    // 100 rubs at 100 / 102 percent bring the bar to about 98.04, so a test for 100 would fail.
    // Once the lower mark is passed, the bar is set to full by hand.
    if (!Job_Just_Done(96.99)) return;  // all the bubbles together take only 100 rubs
    progress->bar.set_percent(100);
    Still_Hand_Dirt();
    Celebrate({320, 300});
}

void Brush_Bath_Mouth_View::Still_Hand_Dirt() {
    for (Sprite* dirt : basin->dirts) dirt->stop_actions();
}

void Brush_Bath_Mouth_View::Open_Valve() {
    // There is no held tool and no bar in this step, so Complete_Step is not used. The step is
    // finished at once, and the callback from Rinse moves on when the water is done.
    Finish_Step();
    BBMV_Hand->HideArrow1();
    kitty->Feel(Mood::Sad);
    basin->Rinse(tool_sound, [this] {
        Char_Animation();
        after(1, &View::Tool_Entry_Exit);
    });
}

void Brush_Bath_Mouth_View::Towel_Action() {
    if (Sprite* drop = First_Untouched_Under(basin->drops, held_tool->box())) {
        Rub_Sound("towel_face_clean.mp3", 0.5);
        // Two drops at 255 / 5 = 51 rubs each make the 102.
        Count_Rub(102);
        if (Wear_Off(*drop, 5)) {
            Shine(drop->position);
            Vibrate(30);
            // The arrow was pointing at the drop that has just gone; this moves it to the next.
            Tap_Indication();
        }
    }
    Frown_At_First();
    if (Job_Just_Done()) Appriciation();
}

// ---- The mouth ----

void Brush_Bath_Mouth_View::Open_Mouth() {
    mouth.Open();
    after(1, &View::Tool_Indication);
}

void Brush_Bath_Mouth_View::Kill_Touched_Germ() {
    Sprite* germ = First_Picked(mouth.germs, Germs);
    // A tap beside the germs changes nothing.
    if (!germ) return;
    BBMV_Hand->HideHand();
    tool_sound.Play(kitty_asset("KBV_Geams_Kill.mp3"));
    Touch_Duration(0.1);
    Vibrate(30);
    mouth.Kill(*germ);
    // Tested after the kill, so that the last germ counts as gone. Finish_Step is reached only
    // when none is left.
    if (!First_Untouched(mouth.germs) && Finish_Step()) after(1, &View::Tool_Entry_Exit);
}

void Brush_Bath_Mouth_View::Bring_Toothbrush() {
    Swish();
    toothbrush->run(Slide_In(0.5, {500, 0}));
    run(delay(0.5), [this] {
        side_plate->set_z(1);  // over the dimmer
        toothpaste->set_z(1);
        Serve(*toothpaste);
    });
    // The brush slides for 0.5 s and the toothpaste for another 0.5 s after it, so both stand
    // still by then.
    after(1.1, &View::Tool_Indication);
}

void Brush_Bath_Mouth_View::Tooth_Action() {
    // Dropped away from the brush's head, the tube goes home, which takes 0.5 s, and the hint
    // comes back just after that.
    if (!held_tool->box().meets(Brush_Head)) {
        Tool_End();
        return after(0.55, &View::Tool_Indication);
    }
    const auto squeeze = [this] {
        held_tool->set_image(kitty_asset("BBM_ToothPaste_2.png"));
        play_kitty_sound("BBM_Tubeapply.mp3");
    };
    Finish_Step();
    Cancel_Hints();
    // The drag ends here, so the finger no longer moves the tube while it is led along the brush.
    Reset_Began();
    // Paste and tube keep time: 0.2 s for the tube to reach the brush, then 0.5 s in which it
    // moves along while the paste grows. The tube goes home at 1 s, arrives at 1.5 s, and the next
    // step starts at 1.55 s.
    paste->run(delay(0.2), squeeze, scale_to(0.5, 1));
    held_tool->run(move_to(0.2, {275.63, 423.78}), move_to(0.5, {350.72, 421.22}));
    after(1, &View::Tool_End);
    after(1.55, &View::Tool_Entry_Exit);
}

void Brush_Bath_Mouth_View::Brush_Action() {
    const Rect box = held_tool->box();
    // Just the lower left corner of the held brush cleans, 30 wide and 50 high, not its whole box.
    if (Sprite* plaque = First_Meeting(mouth.plaques, {box.x, box.y, 30, 50})) {
        brush_particle->restart_unless_active();
        Rub_Sound("BBM_Toothbrush.mp3", 0.9);
        Count_Rub(102);
        // Worn at the same rate as a plaque: from full opacity the paste is used up after 51 rubs,
        // half of the 102 that the two plaques take.
        Wear_Off(*paste, 5);
        if (Wear_Off(*plaque, 5)) {
            Vibrate(30);
            Tap_Indication();
        }
    }
    if (!Job_Just_Done()) return;
    Shine({320, 600});
    Appriciation();
}

void Brush_Bath_Mouth_View::Toung_Action() {
    const Rect box = held_tool->box();
    const Rect scraper{box.x, box.centre().y + 20, box.right(), 50};  // reaches far to the right of the tool
    if (mouth.tongue_dirt->tag != Done && scraper.meets(Tongue)) {
        tongue_particle->restart_unless_active();
        Rub_Sound("Toung_Clean_SFX.mp3", 3.3);
        // The tongue loses 1 of 255 at each rub, so the bar needs as many.
        Count_Rub(255);
        if (Wear_Off(*mouth.tongue_dirt, 1)) {
            Shine({320, 590});
            Vibrate(30);
        }
    }
    if (Job_Just_Done()) Appriciation();
}

void Brush_Bath_Mouth_View::Close_Mouth() {
    const auto smile = [this] {
        BridgeClass::Show_Admob_FullAd();
        kitty->Feel(Mood::Happy);
        Char_Animation();
    };
    const auto serve_soap = [this] {
        soap->set_z(1);
        Serve(*soap);
        after(0.51, &View::Tool_Indication);
    };
    kitty->Show_Teeth();
    mouth.Close();
    // She smiles at 1.5 s, the soap is served at 2.5 s, and the hint comes at 3.01 s. Input, off
    // since the tongue was finished, returns with that hint.
    run(delay(1.5), smile, delay(1), serve_soap);
}

// ---- The face ----

void Brush_Bath_Mouth_View::FaceSoap_Action() {
    const Rect lather = Rect::around(held_tool->box().centre(), {40, 40});
    const auto is_reached = [&](const Sprite& spot) {
        // The tag is tested along with the place, so a spot that has foam already is passed over
        // and a move goes to the next one in reach.
        const Rect box = Unscaled_Box(spot);
        const Rect lower_left{box.x, box.y, box.width / 2, box.height / 2};
        return spot.tag == NoTag && lower_left.meets(lather);
    };
    if (Sprite* spot = First(kitty->foam, is_reached)) {
        Rub_Sound("KBV_Soap_Rubbing_SFX.mp3", 4);
        bubble_particle->restart_unless_active();
        // One touch is enough for a spot, so the bar is full after 51 of them. The number has to
        // fit the count of foam spots, or the step could not be finished.
        Count_Rub(51);
        spot->tag = Foamed;
        spot->run(scale_to(0.2, 1.1), Wobbling({1.1, 1.2}, 1.2));
    }
    Check_Face_Done();
}

void Brush_Bath_Mouth_View::Shower_Action() {
    const Rect box = held_tool->box();
    if (Sprite* spot = First_Meeting(kitty->foam, {box.x - 15, box.top() - 80, 30, 30}, Foamed)) {
        // Again one rub for each spot. The short fill of 0.1 s matters because moves are ignored
        // meanwhile: 51 spots take at least about 5.1 s.
        Count_Rub(51, 0.1);
        spot->tag = Washed_Off;
        spot->run(together(fade_out(0.5), move_by(0.5, {0, -200}), rotate_by(0.5, 180)));
    }
    // Reached on each counted move once the bar has passed 1 percent, not just once, so Drop_Show
    // has to bear repeated calls.
    if (progress->Percent() >= 1) kitty->Drop_Show();
    Check_Face_Done();
}

void Brush_Bath_Mouth_View::FaceTowel_Action() {
    if (Sprite* drop = First_Meeting(kitty->drops, Rect::around(held_tool->box().centre(), {20, 20}))) {
        Rub_Sound("KBV_Towel_Rub_SFX.mp3", 0.7);
        Count_Rub(16, 0.1);
        drop->stop_actions();
        // Takes the full 255 in one go, so a single touch dries a drop, and 16 drops fill the bar.
        // Its running actions are stopped first.
        Wear_Off(*drop, 255);
    }
    Check_Face_Done();
}

void Brush_Bath_Mouth_View::Check_Face_Done() {
    // Shared by the soap, the shower and the towel, and called whether or not the move hit
    // something, because the full bar is noticed one move after the last hit.
    Frown_At_First();
    if (Job_Just_Done()) Celebrate({320, 665});
}

}  // namespace game
