/*
 * Leads a sad kitty through a long row of care steps, from clearing the room to nails, ear, fever
 * and a trim. Plan_Of(step) holds what differs between steps: the tool, its hints and the handlers
 * for touch, move and release. The touch methods do the common part and then call those handlers.
 * A handler that completes its step closes it to touches and sets timers for the reaction and for
 * Tool_Entry_Exit, which performs the hand-over to the next step. Litter, coat, popups and side
 * plate keep their own state, and Next_Target asks them what is left to do.
 */
#include "kitty_care/hygiene_health/KittyRescue_View.h"

#include "kitty_care/hygiene_health/Rescue_Steps.h"

namespace game {
namespace {

using View = KittyRescue_View;

constexpr std::array<Vec2, 6> Leg_Nails{
    {{203.6, 698.5}, {313.11, 662.94}, {435.42, 689.96}, {576.22, 680.01}, {705.64, 668.63}, {808.04, 708.45}}};
constexpr std::array<Vec2, 3> Hand_Nails{{{331.6, 698.5}, {422.62, 712.72}, {506.53, 795.21}}};
// The jaws reach a fingertip's spread about where the pointer puts them.
constexpr Size Blades{60, 60};
// A band-aid is carried above the finger, so that the finger does not hide it.
constexpr Vec2 BandAid_Lift{0, 50};

// Each is x, y, width, height in scene coordinates: the ear's runs from 296.96 to 396.96 across
// and from 344.42 to 644.42 up. Ear, mouth and tail are tested when a tool is let go, the nose on
// every move.
constexpr Rect Ear_Area{296.96, 344.42, 100, 300};
constexpr Rect Nose_Area{282.45, 635.41, 100, 100};
constexpr Rect Mouth_Area{270.51, 621.76, 150, 150};
constexpr Rect Tail_Area{418.99, 312.85, 150, 150};

}  // namespace

// ---- Building the scene ----

KittyRescue_View::KittyRescue_View()
    : Grooming({.direction = Left_Row, .first_step = Opening, .screen_name = "KittyRescue_View"}) {
    background = &add_sprite(kitty_asset("KRV_BG.png"), {.at = Screen_Centre});
    // Draws nothing. NailTrim_Action hands it to Throttle for the 5 s wait between voices, while
    // background serves the 0.16 s wait of the filing sound, so the two do not share a node.
    voice_guard = &add<Node>();
    flower_particle = &add<Particles>({.at = Screen_Centre}, kitty_asset("Sleep_Flower.plist"));
    kitty = &Add_Front_Kitty({.at = {320, 128.53}, .scale = 0.51});
    kitty->loop("Sad");
    Hide_Slot(*kitty);
    bucket = &add_sprite(kitty_asset("KRV_Bucket.png"), {.at = {321.71, 806.93}, .scale = Item_Scale + 0.03});
    bucket->run(forever(Sway(0.8, {0, 5})));
    litter = std::make_unique<Rescue_Litter>(*this);
    coat = std::make_unique<Rescue_Coat>(*this, *kitty);
    Create_NailPopup();
    Create_NailHandPopup();
    Create_EarPopup();
    Create_ClockPopup();
    Build_Side_Plate();
    Build_Tools();

    // The sounds are loaded ahead of the first cry at 0.5 s and the first step at 1 s.
    after(0.4, &View::Preload_Mp3);
    after(0.5, &View::Enter_Effect);
    after(1, &View::Tool_Entry_Exit);
}

void KittyRescue_View::Hide_Slot(Skeleton& stray) {
    // R_Hand_Nail_1 goes at once because one paw alone is treated; its left counterpart is hidden
    // in Close_NailHandPopup when that work is over.
    Hide_Slots(stray, Wardrobe_Slots() + Costume_Slots() + Night_Dress_Slots() + Symptom_Slots() +
                          Numbered_Slots({"L_Ear_Cotton_%d", "R_Ear_Cotton_%d"}, 5) + Slots{"R_Hand_Nail_1"});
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
    side_plate = &add<Rescue_Side_Plate>({.at = {1268 + Max_Gap_WIDTH, 99}, .scale = Item_Scale, .visible = false});
    // Steps whose plan names no thumb keep a null entry here. That null is how Touch_Began and the
    // hints tell a step done by tapping from one with a tool on the plate.
    for (std::size_t i = 0; i < Step_Count; ++i) {
        const Plan::Tool& tool = Plan_Of(static_cast<int>(i)).tool;
        if (tool.thumb) thumbs[i] = &side_plate->Add_Thumb(tool.thumb, tool.on_plate);
    }
    thumbs[Scissors]->scale = 0.6;  // they have no small picture
}

void KittyRescue_View::Build_Tools() {
    Add_Tool_Parts(1);
    done_particle->position = {315.73, 691.73};
    thermometer_label =
        &held_tool->add<Label>({.at = {260.87, 53.68}, .visible = false}, std::to_string(thermometer_reading),
                               TextStyle{.font = kitty_asset("digital-7 (italic).ttf"), .size = 35, .colour = Black});

    const auto on_tool = [this](const char* file, Props props) {
        // A child takes on its parent's scale, so this cancels an Item_Scale on held_tool: were
        // that 0.5, the particles would get 2 and show at 2 * 0.5 = 1.
        props.scale = 1 / Item_Scale;
        return &held_tool->add<Particles>(props, kitty_asset(file), Positioning::Grouped);
    };
    spray_particle = on_tool("KRV_RoomSpray_Particle.plist", {.at = {53.97, 244.58}});
    brush_particle = on_tool("KRV_Brush_Particle.plist", {.at = {63.88, 50.41}, .z = -1});
    cream_particle = on_tool("KRV_CreamFollower_Particle.plist", {.at = {-0.98, 62.35}});
    // The 110 here offsets the -110 to which EarDrop_Action tilts the bottle, so the drops leave
    // upright while it pours.
    ear_drop_particle = on_tool("KRV_EarDrop_Particle.plist", {.at = {54.08, 249.95}, .rotation = 110});
    // Added to the scene and not to held_tool, so it stays at the tail; Scissor_Action has to stop
    // it itself.
    scissors_particle = &add<Particles>({.at = {482.13, 344.42}, .z = 2}, kitty_asset("KRV_Scissor_Particle.plist"),
                                        Positioning::Grouped);
}

void KittyRescue_View::Preload_Mp3() {
    Preload_Happy_Voices();
    Preload_Sounds({"KRV_Girl Help Me_SFX.mp3", "KRV_Scissor_SFX.mp3", "KRV_Spect_Catch_SFX.mp3", "KRV_Clock_SFX.mp3",
                    "KRV_Ear_Drop_SFX.mp3", "KRV_Item_Drop_SFX.mp3", "KRV_Put_SFX.mp3", "KRV_AfterSpry_SFX.mp3",
                    "KRV_Nail_Trim_SFX.mp3", "KRV_Nail Cutter_SFX.mp3", "KRV_Cream_SFX.mp3", "KRV_Brush_CleanSFX.mp3",
                    "KRV_Spray_SFX.mp3", "KRV_Thermometer_SFX.mp3", "KRV_Water_Drink_SFX.mp3",
                    "KRV_Bucket_Move_SFX.mp3"});
}

// ---- The step driver and the hints ----

void KittyRescue_View::Enter_Effect() {
    play_kitty_sound("Character_Sad_%d_SFX.mp3", random_int(1, 2));
}

void KittyRescue_View::Tool_Entry_Exit() {
    if (step == Ending) return;  // nothing comes after it
    // Taken before Next_Step, since the hand-over belongs to the step being left, while
    // thumbs[step] below is already the new one's. A plan that lets the plate enter must therefore
    // be followed by a step with a thumb.
    const Plan::Hand_Over& hand_over = Plan_Of(step).hand_over;
    Next_Step();
    if (hand_over.plate_exits) side_plate->Exit();
    if (hand_over.plate_enters) side_plate->Enter(*thumbs[step], *hand_over.plate_enters);
    if (hand_over.work) (this->*hand_over.work)();
    if (hand_over.then) after(hand_over.then_after, hand_over.then);
}

void KittyRescue_View::Tool_Indication() {
    // A caught bug keeps the magnifier out on the scene, so a hint that shows it coming from its
    // thumb would be wrong.
    if (carrying_bug) return;
    Reset_Hints();
    ghost->Park();
    const Plan& plan = Plan_Of(step);
    const Sprite* thumb = thumbs[step];
    if (Step_Finished() || (thumb && thumb->tag == Done)) return;

    ghost->scale = plan.tool.grip.scale;
    // The ghost shows the tool as the hand holds it.
    ghost->flip_x = plan.tool.mirrored;
    ghost->rotation = static_cast<float>(plan.tool.rotation);
    ghost->Carried(plan.tool.grip, step == BandAids_On ? BandAid_Lift : Vec2{});
    const std::optional<Vec2> to = plan.ghost.Locate(Target_Place());
    // Rubbish has no thumb, so it must be handled ahead of the test for a missing one: the ghost
    // is the next piece itself, gliding to the bin.
    if (step == Rubbish && to) {
        if (const Sprite* item = litter->Next_Item()) ghost->Glide(item->image_path(), item->position, *to);
    } else if (step == Freshener) {
        // The freshener has no single target, so its ghost visits three places across the room.
        ghost->Tour(kitty_asset(plan.tool.image), thumb->position_in(*this),
                    {{157.01, 851.3}, {510.29, 699.41}, {110.93, 426.34}}, {});
    } else if (!thumb) {
        Tap_Indication();
    } else if (to) {
        ghost->Glide(kitty_asset(plan.tool.image), thumb->position_in(*this), *to);
    }
}

void KittyRescue_View::Tap_Indication() {
    Reset_Hints();
    ghost->Park();
    if (const auto at = Plan_Of(step).pointer.Locate(Target_Place())) pointer->Point_At(*at);
}

std::optional<Vec2> KittyRescue_View::Target_Place() const {
    // A piece of rubbish may be taken while the dustbin is still coming in: the hints show where the bin will stand.
    if (step == Rubbish) return litter->Dustbin_Place();
    // Targets may sit inside a popup or another node, and the hints need scene coordinates.
    if (const Sprite* target = Next_Target()) return target->position_in(*this);
    return {};
}

// Gives the hints their place, and for coat and nail steps also tells whether work is left: null
// means the last piece is done. Steps under default get null from the start, so their handlers
// must judge the end in another way, as the tissue does by the full bar.
const Sprite* KittyRescue_View::Next_Target() const {
    switch (step) {
        case Bucket: return bucket;
        case Rubbish: return &litter->Dustbin();
        case Dirt_Brush: return coat->Next_Dirt();
        case Cream: return coat->Next_Cut();
        case Towel: return coat->Next_Blob();
        case BandAids_On: return coat->Next_Pimple();
        case BandAids_Off: return coat->Next_BandAid();
        case Nail_Cutter: return Nails().Next_Tip();
        case Trimmer: return Nails().Next_Rough_Nail();
        case Skin_Cutter: return Nails().Next_Skin();
        default: return nullptr;
    }
}

// ---- Touches ----

void KittyRescue_View::Touch_Began() {
    if (step == Opening || Step_Finished() || !Ready_For_Touch()) return;
    const Plan& plan = Plan_Of(step);
    if (Sprite* thumb = thumbs[step]) {
        if (!Picked(*thumb, step) || thumb->busy()) return;
        Pick_Tool(*thumb);
    } else if (!plan.tap_area.empty()) {
        if (!plan.tap_area.contains(touch_point)) return;
        // Closed before the handler runs, so a second tap while a popup opens or an animation
        // plays is turned away by Step_Finished.
        Finish_Step();
        Tap_Sound();
    }
    if (plan.touched) (this->*plan.touched)();
}

void KittyRescue_View::Pick_Tool(Sprite& thumb) {
    const Plan::Tool& tool = Plan_Of(step).tool;
    if (tool.fills_bar) Bring_Progress_In(thumb);
    if (tool.wipes) tool_sound.Loop(kitty_asset("KBV_Towel_Rub_SFX.mp3"));
    // Tool_End sends held_tool home to this sprite, so it must be set before the tool can be let
    // go.
    picked = &thumb;
    Click_Common_Action(thumb, kitty_asset(tool.image), tool.grip);
    thumb.visible = tool.from_a_box;
    // All tools share held_tool, so rotation and mirroring are set at each pick; otherwise those
    // of the last tool would linger.
    held_tool->rotation = static_cast<float>(tool.rotation);
    held_tool->flip_x = tool.mirrored;
    if (tool.wipes) held_tool->run(forever(Rock(0.3, 3)));
}

void KittyRescue_View::Touch_Moved() {
    if (!tool_held) return;
    const Plan& plan = Plan_Of(step);
    held_tool->position = touch_point;
    probe->position = touch_point + plan.tool.probe;
    if (plan.moved) (this->*plan.moved)();
}

void KittyRescue_View::Touch_Ended() {
    // Unlike touched and moved, released is called without a null test: a step in which something
    // can be held must name one.
    if (tool_held) (this->*Plan_Of(step).released)();
}

void KittyRescue_View::Put_Back() {
    Tool_End();
    // The flight home takes 0.5 s too, so the hint starts when the thumb is reached.
    after(0.5, &View::Tool_Indication);
}

void KittyRescue_View::Tool_End() {
    if (carrying_bug) return;  // the magnifier hangs where it is, until a finger takes it on to the plate
    // Cancels the one-second wait set in Scatter_Flowers as well; with stop() alone, the flowers
    // would start after the freshener had been put down.
    flower_particle->stop_actions();
    flower_particle->stop();
    probe->position = Park_Position;
    held_tool->Send_Home(*picked, 0.5, [this] { Check_Tool_Done(); });
    Reset_Began();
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
    // The step is closed before the caller's animation begins, so no touch can pick the tool again
    // while it works. On true the caller still owes a Tool_End.
    Finish_Tool();
    Vibrate(35);
    return true;
}

// The reaction must come before the next step, since Tool_Done_Particle reads step to choose mood
// and sound. The callers keep that order, for example 2.8 and 3.1.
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
    // Runs on every further move once the bar is full; the exchange lets the first one through
    // alone.
    if (std::exchange(thumbs[step]->tag, Done) == Done) return;
    progress->Celebrate();
    after(0.5, &View::Tool_Done_Particle);
}

// Other tools set the timer for Tool_Entry_Exit in their own handlers, so they must not count as
// done here.
bool KittyRescue_View::Job_Done() const {
    return (step == Freshener || step == Tissue) && progress->Full();
}

void KittyRescue_View::Tool_Done_Particle() {
    constexpr std::array Reactions{"One_Eyeblink", "Eyes_Moving", "Happy"};
    kitty->play(Reactions[random_int(0, 2)]);
    kitty->queue("Normal");
    // Relies on the order of the steps: she falls back to "Sad" after those before Thermometer and
    // stays "Happy" from there on. Moving a step across that line changes her mood.
    kitty->queue(step < Thermometer ? "Sad" : "Happy", Play::Loop);

    if (step == Freshener) {
        play_kitty_sound("KRV_AfterSpry_SFX.mp3");
    } else if (step != Magnifier && step != Ear_Drops) {
        play_kitty_sound("KBV_ToolDone_SFX.mp3");
    }
    run(delay(0.2), Appriciation, delay(0.5), [] { Happy_Voice(15); });
}

void KittyRescue_View::Shine(Vec2 at, double wait) {
    Particle_Use(*this, kitty_asset("KBV_Complete_Shine_Particls.plist"), wait, at);
}

void KittyRescue_View::Spot_Cleaned(Vec2 at) {
    play_kitty_sound("KBV_Particle_SFX.mp3");
    Shine(at);
    Tap_Indication();
}

// Does not clamp, so callers choose amounts that end at zero: from full alpha, 100 times 0.01 for
// the nose and 10 times 0.1 for the tail.
void KittyRescue_View::Fade_Slot(const std::string& slot, double by) {
    kitty->set_slot_alpha(slot, static_cast<float>(kitty->slot_alpha(slot) - by));
}

// ---- The room: bucket, rubbish and freshener ----

void KittyRescue_View::Call_For_Help() {
    play_kitty_sound("KRV_Girl Help Me_SFX.mp3");
}

void KittyRescue_View::Tap_Bucket() {
    if (!Touched(*bucket)) return;
    Reset_Hints();
    done_particle->restart();
    tool_sound.Play(kitty_asset("KRV_Bucket_Move_SFX.mp3"));
    // Ends the endless sway begun in the constructor, which would otherwise go on moving the
    // bucket during its exit.
    bucket->stop_actions();
    bucket->run(Sway(0.2, {0, 20}), move_by(2, {0, 1000}));
    Move_On(2.8, 3.1);
}

void KittyRescue_View::Pick_Rubbish() {
    Sprite* item = litter->Item_At(touch_point);
    if (!item) return;
    // A piece of rubbish plays the thumb's part: it is what Tool_End returns the held picture to
    // when the bin is missed.
    picked = item;
    Click_Common_Action(*item, item->image_path());
}

void KittyRescue_View::Garbage_Action() {
    if (!held_tool->meets(litter->Dustbin())) return Put_Back();
    held_tool->run(move_to(0.15, litter->Dustbin().position + Vec2{0, 100}), hide());
    // Binned before Next_Item is asked, so that the last piece no longer counts and the step moves
    // on.
    litter->Bin(*picked);
    Reset_Began();
    litter->Next_Item() ? after(0.82, &View::Tool_Indication) : Move_On(0.5, 1);
}

void KittyRescue_View::Scatter_Flowers() {
    flower_particle->run(delay(1), [this] { flower_particle->restart(); });
}

void KittyRescue_View::RoomFreshner_Action() {
    if (progress->Filling()) return;
    const auto puff = [this] { spray_particle->restart(); };
    const Rect can = held_tool->box();
    if (Rect{can.x, can.y, can.right(), 70}.meets(background->box())) {
        // One puff at a time: the held tool stays busy through the sound, the pressed picture and
        // the 0.6 s wait.
        if (!held_tool->busy()) {
            held_tool->run(kitty_sound("KRV_Spray_SFX.mp3"), change_image(kitty_asset("KRV_RoomFreshner_Use_2.png")),
                           puff, delay(0.6), change_image(kitty_asset("KRV_RoomFreshner_Use_1.png")));
        }
        if (!progress->Full()) progress->Advance(5, 15, 0.2);
    }
    // The flag is set just when half is reached, because && does not evaluate the exchange before
    // that. At 5 percent a time, that is the tenth advance of twenty.
    if (progress->Percent() >= 50 && !std::exchange(scent_praised, true)) play_kitty_sound("they smells so good.mp3");
    progress->Cheer_On();
    if (progress->Full()) Finish_In_Hand();
}

// ---- Her coat: dirt, cuts and pimples ----

void KittyRescue_View::DirtClean_Action() {
    if (progress->Filling()) return;
    if (const Sprite* patch = coat->Brush(*probe)) {
        Reset_Hints();
        brush_particle->restart_unless_active();
        if (Throttle(*background, 0.46)) tool_sound.Overlap(kitty_asset("KRV_Brush_CleanSFX.mp3"));
        if (patch->tag == Done) Spot_Cleaned(patch->position);
        // 114 strokes of about 0.88 percent fill the bar. The step itself ends when no dirt is
        // left, so this number has to match the strokes the coat asks for.
        progress->Advance(100.0 / 114, 2.7, 0.05);
    }
    progress->Cheer_On();
    if (!Next_Target()) Finish_Rubbing();
}

void KittyRescue_View::Cream_Action() {
    const auto squeeze = coat->Cream(*probe);
    // Let go away from a cut, the cream goes back to the plate and the step stays open.
    if (!squeeze) return Put_Back();
    Vibrate(35);
    Reset_Began();
    cream_particle->restart();
    play_kitty_sound("KRV_Cream_SFX.mp3");
    held_tool->run(move_to(0.1, squeeze->from), move_to(0.5, squeeze->to));
    // Copied out because the callback runs after squeeze has gone out of scope. Tube and blob keep
    // time: the tube needs 0.1 + 0.5 s, and the blob waits 0.1 and grows for 0.5, so Cream_Applied
    // comes as both end.
    Sprite* blob = squeeze->blob;
    blob->run(delay(0.1), scale_to(0.5, Item_Scale), [this, blob] { Cream_Applied(blob->position); });
}

void KittyRescue_View::Cream_Applied(Vec2 at) {
    play_kitty_sound("KBV_Particle_SFX.mp3");
    Shine(at, 0.2);
    cream_particle->stop();
    after(0.2, &View::Put_Back);  // it asks for the next hint itself, since Tool_End would cancel one asked for now
    if (Next_Target()) return;
    // Set now because the Put_Back above asks for a hint at 0.2 + 0.5 = 0.7 s, before the next
    // step at 1 s; the Done tag keeps that hint from showing.
    thumbs[Cream]->tag = Done;
    coat->Heal_Cuts();
    Move_On(0.5, 1);
}

void KittyRescue_View::Towel_Action() {
    if (progress->Filling()) return;
    if (const Sprite* blob = coat->Wipe(*probe)) {
        Reset_Hints();
        // Like the brush, with 51 wipes of about 1.96 percent each.
        progress->Advance(100.0 / 51, 6, 0.1);
        if (blob->tag == Done) Spot_Cleaned(blob->position);
    }
    progress->Cheer_On();
    if (!Next_Target()) Finish_Rubbing();
}

// Clear of the finger, which would hide it.
void KittyRescue_View::Lift_BandAid() {
    // Adds to the position, so it has to follow a fresh placing on the touch point, as in
    // Touch_Moved; otherwise the lift would build up with each call.
    held_tool->position += BandAid_Lift;
}

void KittyRescue_View::BandAid_Action() {
    const Sprite* band_aid = coat->Stick_BandAid(*held_tool);
    if (!band_aid) return Put_Back();
    Reset_Began();
    Vibrate(35);
    // The band-aid on the coat takes over from here, so the held one vanishes instead of flying
    // home.
    held_tool->visible = false;
    Shine(band_aid->position, 0.51);
    play_kitty_sound("KRV_Put_SFX.mp3");
    if (Next_Target()) return after(0.5, &View::Tool_Indication);
    Finish_Tool();
    after(1, &View::Tool_Entry_Exit);
}

void KittyRescue_View::Let_Her_Heal() {
    coat->Heal_Pimples();
}

void KittyRescue_View::Open_ClockPopup() {
    clock_popup->Open([this] { tool_sound.Loop(kitty_asset("KRV_Clock_SFX.mp3")); }, [this] { tool_sound.Stop(); });
    // With the 0.51 s in Close_ClockPopup, the next step comes 2.52 + 0.51 = 3.03 s after the
    // popup is told to open.
    after(2.52, &View::Close_ClockPopup);
}

void KittyRescue_View::Close_ClockPopup() {
    clock_popup->Close();
    after(0.51, &View::Tool_Entry_Exit);
}

void KittyRescue_View::Pull_BandAid() {
    if (!coat->Pull_BandAid(touch_point)) return;
    play_kitty_sound("KRV_Item_Drop_SFX.mp3");
    Reset_Hints();
    Next_Target() ? after(0.2, &View::Tool_Indication) : Move_On(1, 1.51);
}

// ---- Her nails, on the feet and then on a paw ----

void KittyRescue_View::Open_NailPopup() {
    leg_popup->Open([this] { after(0.2, &View::Tool_Entry_Exit); });
}

void KittyRescue_View::Open_NailHandPopup() {
    hand_popup->Open([this] {
        // Going back to Foot sends the paw through the same nail steps as the feet. hand_pass must
        // be set before they run, since it decides the popup to close in Leave_Nails and the
        // trimmer's pace.
        step = Foot;
        hand_pass = true;
        after(0.2, &View::Tool_Entry_Exit);
    });
}

void KittyRescue_View::NailCutting_Action() {
    // The busy test comes first, so nothing is cut during the 0.2 s in which the blades are shut.
    // Around a probe at (300, 400) the jaws cover 270 to 330 and 370 to 430.
    if (!held_tool->busy() && Nails().Cut_Tip(Rect::around(probe->position, Blades))) Snip("KRV_NailCutter_Use_2.png");
}

void KittyRescue_View::CutSkin_Action() {
    if (!held_tool->busy() && Nails().Cut_Skin(Rect::around(probe->position, Blades))) Snip("KRV_SkinCutter_Use_2.png");
}

void KittyRescue_View::Snip(const char* shut_image) {
    Vibrate(35);
    play_kitty_sound("KRV_Nail Cutter_SFX.mp3");
    held_tool->set_image(kitty_asset(shut_image));
    held_tool->run(delay(0.2), change_image(kitty_asset(Plan_Of(step).tool.image)));
    if (Next_Target()) return Tap_Indication();
    // The last cut ends the step under a finger that is still down: the step closes first, then
    // the tool flies home by itself.
    Finish_Tool();
    Tool_End();
    after(2.1, &View::Tool_Entry_Exit);
}

void KittyRescue_View::NailTrim_Action() {
    if (progress->Filling()) return;
    if (const Sprite* nail = Nails().File(probe->box())) {
        Reset_Hints();
        if (Throttle(*voice_guard, 5)) Happy_Voice(15);
        if (Throttle(*background, 0.16)) tool_sound.Overlap(kitty_asset("KRV_Nail_Trim_SFX.mp3"));
        if (nail->opacity == 0) Spot_Cleaned(nail->position_in(*this));
        // The share follows the popup's own count, as feet and paw have different numbers of
        // nails: 50 strokes would give 2 percent each.
        progress->Advance(100.0 / Nails().Strokes_Needed(), hand_pass ? 7 : 3, 0.01);
    }
    progress->Cheer_On();
    if (!Next_Target()) Finish_Rubbing();
}

void KittyRescue_View::Leave_Nails() {
    hand_pass ? Close_NailHandPopup() : Close_NailPopup();
}

void KittyRescue_View::Close_NailPopup() {
    leg_popup->Close([this] {
        Hide_Slots(*kitty, {"L_Leg_Nail_1", "R_Leg_Nail_1"});
        after(0.2, &View::Tool_Entry_Exit);
    });
}

void KittyRescue_View::Ready_Nail_Tools() {
    // The feet left these tagged Done, and Tool_Indication gives no hint for such a thumb on the
    // paw's turn.
    for (const Step tool : {Nail_Cutter, Trimmer, Skin_Cutter}) thumbs[tool]->tag = NoTag;
    thumbs[Trimmer]->name = "NOTCLICK";
}

void KittyRescue_View::Close_NailHandPopup() {
    hand_popup->Close([this] {
        kitty->hide_slot("L_Hand_Nail_1");
        // Undoes the jump back to Foot, so that the next hand-over is Hand's and the plan goes on
        // past the paw.
        step = Hand;
        Finish_Step();  // or a tap on the paw would open it again
        after(Interstitial_Or(0.5), &View::Tool_Entry_Exit);
    });
}

// ---- Her ear ----

void KittyRescue_View::Open_EarPopup() {
    ear_popup->Open([this] { after(0.2, &View::Tool_Entry_Exit); });
}

// Runs on every move and has two halves: catching a bug, then bringing it to the side plate.
// Lifting the finger in between leaves the magnifier in place, through the early return in
// Tool_End.
void KittyRescue_View::EarBug_Action() {
    if (!carrying_bug && ear_popup->Catch_Bug(probe->box())) {
        carrying_bug = true;
        Vibrate(35);
        Reset_Hints();
        play_kitty_sound("KRV_Spect_Catch_SFX.mp3");
        held_tool->set_image(kitty_asset("KRV_Spect_Tool_2.png"));
    }
    if (!carrying_bug || !side_plate->Takes_Bug_From(probe->box())) return;

    // Must be cleared before the Tool_End below, which would otherwise return early and leave the
    // magnifier hanging.
    carrying_bug = false;
    Vibrate(35);
    Reset_Hints();
    held_tool->set_image(kitty_asset("KRV_Spect_Tool_1.png"));
    play_kitty_sound("KBV_Particle_SFX.mp3");
    Particle_Use(*this, kitty_asset("KRV_BandAid_Particle.plist"), 0, side_plate->position + Vec2{0, 20});
    if (!side_plate->Has_Both_Bugs()) return;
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
    // The moves and waits add up to 0.2 + 0.3 + 2 + 0.2 = 2.7 s. Tool_End waits in cured, as the
    // flight home would clash with them.
    held_tool->run(move_to(0.2, {487.25, 667.84}), rotate_to(0.3, -110), kitty_sound("KRV_Ear_Drop_SFX.mp3"), drip,
                   delay(2), rotate_to(0.2, 0), cured);
}

void KittyRescue_View::Close_EarPopup() {
    ear_popup->Close([this] { after(0.2, &View::Tool_Entry_Exit); });
}

// ---- Her nose, her fever, a drink and a trim ----

void KittyRescue_View::NoseClean_Action() {
    if (probe->box().meets(Nose_Area)) {
        Reset_Hints();
        if (!progress->Full()) {
            // Dirt, bar and star move together: 100 moves take 100 * 0.01 off the alpha, fill the
            // bar and carry the star 100 * 3 = 300, as far as it goes for the thermometer.
            Fade_Slot("Nose_Dirt", 0.01);
            progress->bar.set_percent(progress->Percent() + 1);
            progress->star.position.x += 3;
        }
    }
    progress->Cheer_On();
    if (!progress->Full()) return;
    kitty->hide_slot("Nose_Dirt");
    Finish_In_Hand();
}

void KittyRescue_View::Thermometer_Action() {
    const Rect box = held_tool->box();
    // The tip is what counts, not the whole picture: a 50 by 50 square at its left edge, just
    // below mid-height. For a box starting at x 400 with its centre at y 600, that is 400 to 450
    // and 550 to 600.
    if (!Dropped_On(Mouth_Area, {box.x, box.centre().y - 50, 50, 50})) return;
    Progress_Entry_Exit();
    kitty->loop("Open_Mouth_Bactaria");
    thermometer_label->visible = true;
    held_tool->run(move_to(0.1, {488.96, 643.94}));

    const auto hum = [this] { tool_sound.Play(kitty_asset("KRV_Thermometer_SFX.mp3")); };
    const auto hush = [this] { tool_sound.Stop(); };
    progress->bar.run(delay(1), hum, progress_to(5, 100), hush, delay(1));
    progress->star.run(delay(1), move_by(5, {300, 0}), delay(0.1), [this] { progress->Celebrate(); });
    thermometer_label->run(delay(7), hide());
    every(0.5, &View::Thermometer_Update, 1, 8);
    // The bar is full at 1 + 5 = 6 s. The tool goes home at 6.1, bar and reaction follow at 6.5
    // and the next step at 7; an earlier Tool_End would take the thermometer out while it still
    // measures.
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
    // Drinking lasts 1.5 s; the reaction at 1.7 and the next step at 2 leave the glass time to go
    // home.
    after(1.5, &View::Tool_End);
    Move_On(1.7, 2);
}

void KittyRescue_View::Scissor_Action() {
    if (!Dropped_On(Tail_Area, held_tool->box())) return;
    scissors_particle->restart();
    Frame_Animation_WO_SOUND(*held_tool, 0.1, 1, 2, kitty_asset("KRV_Use_Scissor_"), 20, 0.2);
    held_tool->run(move_to(0.1, {408.75, 269.33}));
    tool_sound.Loop(kitty_asset("KRV_Scissor_SFX.mp3"));
    // Ten cuts 0.2 s apart take the hair from full to nothing in 2 s. Sound and clippings go on
    // until 4 s, ahead of Tool_End at 4.2.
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
}

void KittyRescue_View::View_Done() {
    KRV_STN->Icon_Hide();
    Particle(*this, Screen_Centre, 1, Falling_Stars, 1);
    KRV_STN->Level_Complete_Call();
}

}  // namespace game
