/*
 * Leads a baby through a chain of care, from the dirty diaper over cream, nails and oil to the
 * nibbler. `step` decides what a touch can do: Begin sets it and shows the hint, TouchOnSprite
 * picks up the tool, Drag and Touch_Ended judge the work, and Finish sets it to Busy while
 * animations run. Then Tray_Out carries off the old tool and Tray_In brings the next, calling
 * Begin on arrival. The held tool is a picture; what it touches is judged by hit_box, which
 * follows the finger at the tool's reach.
 */
#include "mother_baby/DaycareView.h"

#include "mother_baby/Daycare_Tools.h"

namespace game {
namespace {

constexpr std::array<Vec2, 6> Rash_Spots{{{312, 459}, {255, 567}, {393, 555}, {350, 431}, {329, 533}, {330, 631}}};
constexpr Vec2 Tray_Place{443, 216};
constexpr Vec2 Bin_Mouth{110, 327};
constexpr Vec2 Chest{327, 527};
// Where the cream hint ends, from its rash spot: a finger there puts the tube's nozzle, 70 left and below, on the spot.
constexpr Vec2 Cream_Hint_From_Spot{14, 79};
// And the cutter's, from the next long nail: its jaws are 130 left of the finger and 130 above it.
constexpr Vec2 Cutter_Hint_From_Nail{74, -121};
constexpr Rect Rub_Area{274, 501, 141, 277};
constexpr int Hidden_Z = -200, In_Bin_Z = 5, Tray_Z = 8, Tool_Z = 10;

constexpr const char* Happy = "idle_happy_without_breathing";
constexpr const char* Sad = "idle_sad_without_breathing";

// Tray, thumbs, hint starts and the progress bar share this shift, while places on the baby and
// the bin do without it. A tool's places in the table are unshifted, so they pass through here
// before use.
Vec2 From_Right(Vec2 point) {
    return point + Vec2{Max_Gap_WIDTH, 0};
}

Vec2 Off_Screen(double y) {
    return From_Right({1000, y});
}

}  // namespace

DaycareView::DaycareView() : Activity({.first_step = Busy, .panel_z = 101}) {
    background = &add_sprite("DCV_BG.png", {.at = Screen_Centre});
    Build_Baby();
    progress = &add<Progress_Panel>({.at = From_Right({1599.04, 562.02}), .scale = Item_Scale, .z = 9},
                                    "MDV_Progress_Back.png", "MDV_Progress_Up.png", FillFrom::Bottom);
    hand = &add<Hint_Hand>({.at = Park_Position, .z = 100});
    bin = {&Add_Item("Trash_Bin_Back.png", {-200, 174}, 4), &Add_Item("Trash_Bin_Front.png", {-200, 174}, 6)};
    createNailpopup();
    Build_Tray();
    // These three serve as areas and not as pictures, at the lowest z in use here. hit_box goes
    // with the finger, target is moved by Begin to where the step's tool must arrive, and
    // bin_marker stays at the bin.
    hit_box = &add_sprite("CloseNormal.png", {.at = Park_Position, .scale = 2, .z = Hidden_Z});
    target = &add_sprite("CloseNormal.png", {.at = {324, 349}, .scale = 2, .z = Hidden_Z});
    bin_marker = &add_sprite("CloseNormal.png", {.at = Bin_Mouth, .scale = 2, .z = Hidden_Z});

    // Of several fingers that move together, only the first counts.
    listener().touches_moved = [this](std::span<const Touch> touches) { Drag(to_local(touches.front().location)); };
    listener().forgotten = [this](const Touch&) { Stop_Rub_Sound(); };

    run(delay(1), [this] {
        smell->restart();
        baby->loop(Sad);
    });
    for (Sprite* half : bin) half->run(delay(1), move_to(0.5, {111, 174}));
    // The bin needs 1 s of waiting and 0.5 s of sliding, so the first step starts just as it
    // stands. Until then the step is Busy.
    run(delay(1.5), [this] { Begin(Dirty_Diaper); });
}

void DaycareView::Build_Baby() {
    baby = &add<Skeleton>({.at = {323, 297}, .scale = Item_Scale, .z = 1}, "Kitty_baby.json", "Kitty_baby.atlas");
    baby->loop(Happy);
    baby->show_slot("Dirty");
    baby->hide_slot("New_Daiper");
    baby->hide_slot("oil");
    oil_drop = &add_sprite("DCV_Char_oil_drop.png", {.at = {337, 465}, .scale = 0, .z = 1});
    dirt_patch = &Add_Item("DCV_baby_lat.png", {327, 592}, 1);
    smell = &add<Particles>({.at = {327, 371}, .z = 1}, "smellyParts.plist");
    for (int i = 0; i < std::ssize(rashes); ++i) {
        rashes[i].spot = &add_sprite("baby_red_durt.png", {.at = Rash_Spots[i], .scale = 0.3, .z = 1});
    }
    // A second pass, after all the spots: with the same z, a cream is then drawn over neighbouring
    // spots too, and not just over its own.
    for (Rash& rash : rashes) {
        rash.cream = &add_sprite("DCV_Use_Tube_Gel.png", {.at = rash.spot->position, .scale = 0, .z = 1});
    }
}

void DaycareView::createNailpopup() {
    nail_popup = &add<Nail_Popup>({.at = {457, 398}, .scale = 0, .z = 6}, *this);
}

void DaycareView::Build_Tray() {
    tray = &Add_Item("Panel_try.png", Off_Screen(Tray_Place.y), Tray_Z);
    for (const Daycare_Tool& plan : Daycare_Tools) {
        // The map doubles as the test for whether a step has a tool on the tray: the old diaper
        // has no entry and takes its own way through the methods below.
        thumbs[plan.step] = &Add_Item(plan.thumb, Off_Screen(plan.on_tray.y), Tray_Z);
    }
    thumbs.at(Nibbler)->position.y = 244;
    held_tool = &add<Held_Tool>({.z = Tool_Z, .visible = false});
    rubbing_hand = &Add_Item("oilrub_hnad.png", Park_Position, Tool_Z);
}

// ---- Between the steps ----

void DaycareView::Begin(Step next) {
    step = next;
    if (thumbs.contains(step)) target->position = Tool_Of(step).target;
    // popup_count is 0 on the first visit to this step and 1 on the second, when the target moves
    // to the other paw. HandMoveCall makes the same choice for the hint.
    if (step == Magnifier && popup_count > 0) target->position = {236, 374};
    HandMoveCall();
}

// Called as a step begins and again after each miss, so the hint follows what is left to do. With
// the first rash at 312, 459 still sore, the cream hint ends at 326, 538; once that one is
// treated, the next visible rash in the list takes its place.
void DaycareView::HandMoveCall() {
    if (step == Nail_File) return;
    if (step == Dirty_Diaper) return hand->Glide({268, 358}, {64, 339});  // from the diaper's middle
    if (step == Rub_In) return hand->Circle({244, 510}, {296, 539}, {332, 499});
    if (!thumbs.contains(step)) return;
    if (step == Cream) {
        const auto sore = std::ranges::find_if(rashes, [](const Rash& rash) { return rash.spot->visible; });
        if (sore != rashes.end())
            hand->Glide(From_Right(Tool_Of(step).hint_from), sore->spot->position + Cream_Hint_From_Spot);
        return;
    }
    if (step == Nail_Cutter) {
        if (!nail_popup->All_Cut())
            hand->Glide(From_Right(Tool_Of(step).hint_from), nail_popup->Long_Nail() + Cutter_Hint_From_Nail);
        return;
    }
    const bool left_paw = step == Magnifier && popup_count > 0;
    hand->Glide(From_Right(Tool_Of(step).hint_from), left_paw ? Vec2{238, 379} : Tool_Of(step).hint_to);
}

// The goal is met, and the finger has no more say.
void DaycareView::Finish() {
    step = Busy;
    // A finger still on the screen would otherwise go on dragging the tool, against the actions
    // that now move it.
    tool_held = false;
    hit_box->position = Park_Position;
}

// Tray and thumb get the same wait and the same 0.5 s, so they arrive as one. `on_arrival` runs
// before Begin, and a wait of 1 therefore opens the next step after 1.5 s.
void DaycareView::Tray_In(Step next, double wait, Action on_arrival) {
    thumbs.at(next)->run(delay(wait), move_to(0.5, From_Right(Tool_Of(next).on_tray)));
    tray->run(delay(wait), move_to(0.5, From_Right(Tray_Place)), std::move(on_arrival), [this, next] { Begin(next); });
}

// The step is passed in, as `step` is already Busy by now. The way out takes 0.5 s on the same
// tray that Tray_In moves, so the next Tray_In must wait at least that much longer: the cutter
// leaves at 0.21 and the file comes at 0.71.
void DaycareView::Tray_Out(Step finished, double wait) {
    for (Sprite* thing : {tray, thumbs.at(finished)}) {
        thing->run(delay(wait), move_to(0.5, Off_Screen(thing->position.y)));
    }
}

// The cheer for one step ends as the next begins.
Action DaycareView::Baby_Frets() {
    return [this] {
        audio().stop_effects();
        baby->loop(Sad);
    };
}

// For the tool to run: it glides back and lies on the tray again.
Action DaycareView::Tool_Home(Step its_step, double seconds) {
    return sequence(move_to(seconds, From_Right(Tool_Of(its_step).home)), hide(),
                    [thumb = thumbs.at(its_step)] { thumb->visible = true; });
}

void DaycareView::Progress_Entry_Exit() {
    // Read before Toggle and put back when the bar returns within the same job: a towel dropped at
    // 45 percent is picked up again at 45. On the first entry the flag is still false, so nothing
    // is put back.
    const float reached = progress->Percent();
    const bool comes_in = progress->Toggle("");
    progress->run(move_by(0.5, {comes_in ? -1000 : 1000, 0}));
    if (comes_in && std::exchange(progress_started, true)) progress->bar.set_percent(reached);
}

void DaycareView::Finish_Rubbing() {
    Finish();
    Stop_Rub_Sound();
    Progress_Entry_Exit();
    // Ends the job for Progress_Entry_Exit, so the next bar to come in does not take over this
    // one's percentage.
    progress_started = false;
}

void DaycareView::CallPartical(Vec2 point, const std::string& file) {
    // The member's name hides the free function of the same name, so `game::` is needed to reach
    // it.
    game::CallPartical(*this, point, file, 500);
}

void DaycareView::Praise(Vec2 at) {
    CallPartical(at, "All_tool_final_pa.plist");
    play_sound("particle.mp3");
    Appriciation();
}

// The baby's happy animation is started here, and Baby_Frets sets her back to sad when the next
// tray arrives.
void DaycareView::Celebrate(Vec2 at) {
    Praise(at);
    baby->play(Happy);
}

// ---- Touches ----

void DaycareView::Touch_Began() {
    if (Ready_For_Touch({tray, held_tool})) TouchOnSprite();
}

void DaycareView::TouchOnSprite() {
    if (step == Dirty_Diaper && Touched(*target)) return Take_Off_Diaper();
    if (!thumbs.contains(step) || !Touched(*thumbs.at(step))) return;

    if (step != Cream) play_sound("item_pick_up.mp3");
    if (step != Tissue) thumbs.at(step)->visible = false;  // a tissue leaves its box behind
    // The towel brings the bar in at each pick, because Touch_Ended sends it out at each drop. The
    // file's bar comes in at the first pick and stays through misses until Finish_Rubbing, so a
    // second toggle would send it away.
    if (step == Towel || (step == Nail_File && !progress_started)) Progress_Entry_Exit();
    const Daycare_Tool& plan = Tool_Of(step);
    Pick(plan.in_use, plan.grip);
    held_tool->rotation = static_cast<float>(plan.rotation);
}

void DaycareView::Pick(const std::string& image, const Grip& grip) {
    hand->Off();
    held_tool->Take(image, touch_point, grip);
    // One sprite serves as the held tool for the whole level, and the old diaper leaves it at the
    // bin's depth.
    held_tool->set_z(Tool_Z);
    tool_held = true;
}

void DaycareView::Drag(Vec2 point) {
    if (!Listening()) return;
    // Stands before the check of tool_held, since oil is rubbed in with the bare hand and nothing
    // is picked up.
    if (step == Rub_In) return Rub_Oil_In(point);
    if (!tool_held) return;

    held_tool->position = point;
    hit_box->position = thumbs.contains(step) ? point + Tool_Of(step).reach : point;  // the old diaper has no tool
    // These four work bit by bit as they move, and each method decides for itself when it is done.
    // For the others, the first contact with the target is enough.
    switch (step) {
        case Cream: return Dab_Cream();
        case Nail_Cutter: return Cut_Nails();
        case Nail_File: return File_Nails();
        case Towel: return Wipe_Oil_Off();
        default:
            if (hit_box->meets(*target)) Tool_Arrives();
    }
}

// The rest of the work goes by itself. Only the diapers wait to be let go.
void DaycareView::Tool_Arrives() {
    switch (step) {
        case Tissue: return Wipe_Face();
        case Powder: return Shake_Powder();
        case Magnifier: return OpenNailpopup();
        case Oil: return Drip_Oil();
        case Nibbler: return Give_Nibbler();
        default: return;
    }
}

void DaycareView::Touch_Ended() {
    Stop_Rub_Sound();  // under a popup too, or it would go on with nobody rubbing
    if (!Listening()) return;
    // The oil and the bar keep what they have reached; the hand is put away and the hint returns.
    if (step == Rub_In) {
        hit_box->position = rubbing_hand->position = Park_Position;
        return HandMoveCall();
    }
    if (!tool_held) return;
    if (step == Dirty_Diaper) return Diaper_Remove();
    if (step == New_Diaper) return Diaper_Set();
    if (step == Towel) Progress_Entry_Exit();
    // Cream dabbed, nails cut and strokes filed so far are kept, as the way home touches the tool
    // alone.
    if (thumbs.contains(step)) Let_Go(Tool_Home(static_cast<Step>(step), 0.2));
}

// A miss: the step starts over once the tool is back.
void DaycareView::Let_Go(Action way_back) {
    tool_held = false;
    hit_box->position = Park_Position;
    held_tool->run(std::move(way_back), [this] { HandMoveCall(); });
}

// ---- The diapers ----

void DaycareView::Take_Off_Diaper() {
    play_sound("item_pick_up.mp3");
    smell->stop();
    baby->hide_slot("Dirty");
    Pick("DCV_Use_Dirty_Diaper.png", Diaper_Grip);
}

void DaycareView::Diaper_Remove() {
    if (!hit_box->meets(*bin_marker)) {
        // Undoes Take_Off_Diaper: once the diaper is back on the baby, the smell and the dirty
        // slot return, and Let_Go shows the hint again.
        return Let_Go(sequence(move_to(0.2, {325, 391}), hide(), [this] {
            smell->position = {331, 416};
            smell->restart();
            baby->show_slot("Dirty");
        }));
    }
    Finish();
    audio().stop_effects();
    play_sound("item_in_bin.mp3");
    // Depth 5 lies between the bin's back at 4 and its front at 6, so the diaper sinks in behind
    // the front.
    held_tool->set_z(In_Bin_Z);
    held_tool->position = Bin_Mouth;
    held_tool->run(together(rotate_by(0.5, 360), jump_to(0.2, Bin_Mouth, 20)), move_to(0.5, {112, 145}), [this] {
        Praise({110, 185});
        for (Sprite* half : bin) half->run(delay(0.5), move_to(0.5, {-200, 174}));
        // The same wait and time as the bin's halves, so the diaper rides out inside the bin. Both
        // are gone after 1 s, when the tray starts to come in.
        held_tool->run(delay(0.5), move_to(0.5, {-200, 145}), hide());
        Tray_In(New_Diaper, 1);
    });
}

void DaycareView::Diaper_Set() {
    // Judged on release, unlike the tissue or powder: passing over the target with the finger down
    // does not put the diaper on.
    if (!hit_box->meets(*target)) return Let_Go(Tool_Home(New_Diaper, 0.2));
    Finish();
    held_tool->visible = false;
    baby->hide_slot("diaper");
    baby->show_slot("New_Daiper");
    Celebrate({331, 450});
    Tray_Out(New_Diaper);
    Tray_In(Tissue, 1.5, Baby_Frets());
}

// ---- Tissue, cream and powder ----

void DaycareView::Wipe_Face() {
    Finish();
    dirt_patch->visible = false;
    held_tool->position = {323, 576};
    held_tool->run(repeat(6, move_by(0.2, {0, -30}), move_by(0.4, {0, 30}), sound("pick_up_tissue.mp3")));
    held_tool->run(delay(3), Tool_Home(Tissue, 0.5), [this] {
        Celebrate({324, 591});
        play_sound("Claping.mp3");
        for (const char* smear : {"diaper_2", "diaper_3", "diaper_4"}) baby->set_attachment(smear, "");
        baby->set_attachment("diaper_5", "diaper_5");
        Tray_Out(Tissue);
        Tray_In(Cream, 0.5, Baby_Frets());
    });
}

void DaycareView::Dab_Cream() {
    const auto sore = [](const Rash& rash) { return rash.spot->visible; };
    // Each move treats one rash at most. Hiding its spot also marks it as done, so the same rash
    // cannot be dabbed twice, and the step ends when no spot is left visible.
    const auto rash =
        std::ranges::find_if(rashes, [&](const Rash& one) { return sore(one) && hit_box->meets(*one.spot); });
    if (rash == rashes.end()) return;

    play_sound("Drop.mp3");
    rash->spot->visible = false;
    rash->cream->scale = Item_Scale;
    rash->cream->run(delay(1), scale_to(0.5, 0), [this, at = rash->spot->position] {
        CallPartical(at, "cleanParticles.plist");
        play_sound("mini_particles.mp3");
    });
    if (std::ranges::any_of(rashes, sore)) return;

    Finish();
    held_tool->run(Tool_Home(Cream, 0.5), [this] {
        Celebrate(Chest);
        Tray_Out(Cream);
        Tray_In(Powder, 0.5, Baby_Frets());
    });
}

void DaycareView::Shake_Powder() {
    const auto puff = [this] { CallPartical({324, 457}, "powderDust.plist"); };
    Finish();
    // The tool leaves the finger for a set place, so the shaking looks the same wherever it met
    // the target.
    held_tool->position = {403, 605};
    held_tool->run(repeat(3, Sway(0.2, {-30, 0}), puff, sound("powder1.mp3")));
    held_tool->run(delay(1), Tool_Home(Powder, 0.5), [this] {
        Celebrate(Chest);
        Tray_Out(Powder);
        Tray_In(Magnifier, 0.5, Baby_Frets());
    });
}

// ---- The nails: the right paw, then the left ----

void DaycareView::OpenNailpopup() {
    Finish();
    held_tool->visible = false;
    // The thumb must be ready for the other paw, which uses the magnifier again. It shows at once,
    // but goes off the screen with the tray in the next line instead of sliding out.
    thumbs.at(Magnifier)->visible = true;
    for (Sprite* thing : {tray, thumbs.at(Magnifier)}) thing->position = Off_Screen(thing->position.y);
    ++popup_count;
    nail_popup->run(back_out(scale_to(1, Item_Scale)), [this] { Tray_In(Nail_Cutter, 0.5); });
}

void DaycareView::Cut_Nails() {
    if (!nail_popup->Cut(hit_box->box())) return;
    held_tool->set_image("DCV_Use_NailCutter_2.png");
    // The second picture stays for 0.1 s after a cut and then gives way to the first.
    held_tool->run(delay(0.1), change_image("DCV_Use_NailCutter_1.png"));
    if (!nail_popup->All_Cut()) return;

    Finish();
    held_tool->run(Tool_Home(Nail_Cutter, 0.2));
    // The cutter needs 0.2 s to glide home and show its thumb again; at 0.21 the thumb can leave
    // with the tray.
    Tray_Out(Nail_Cutter, 0.21);
    Tray_In(Nail_File, 0.71);
}

// The bar is full after 30 strokes, though the nails could take 33.
void DaycareView::File_Nails() {
    // While the bar is still growing from the last stroke, for 0.1 s, further moves are not passed
    // to the nails, so they are not filed without the bar counting it.
    if (progress->Filling()) return;
    // A strip 20 wide and 70 high at the left edge of the hit box, so the rest of the file does no
    // work.
    const Rect tip{hit_box->box().x, hit_box->position.y, 20, 70};
    if (nail_popup->File(tip)) progress->Fill(100.0 / 30, 0.1);
    if (!progress->Full()) return;

    Finish_Rubbing();
    held_tool->run(Tool_Home(Nail_File, 0.2));
    Tray_Out(Nail_File, 0.21);
    // Just after the tray is gone, at 0.21 + 0.5 s.
    after(0.72, &DaycareView::CloseNailpopup);
}

void DaycareView::CloseNailpopup() {
    play_sound("close_popup.mp3");
    nail_popup->run(back_in(scale_to(1, 0)), [this] {
        // OpenNailpopup has counted this visit already: 1 is the right paw, which leads back to
        // the magnifier for the left, and 2 leads on to the oil. Reset readies the popup for its
        // next use.
        const bool right_paw = popup_count == 1;
        nail_popup->Reset();
        baby->hide_slot(right_paw ? "R_DSV_Nail" : "L_DSV_Nail");
        Tray_In(right_paw ? Magnifier : Oil, 0.5);
    });
}

// ---- Oil and towel ----

void DaycareView::Drip_Oil() {
    Finish();
    oil_drop->run(scale_to(0.5, Item_Scale));
    held_tool->position = {396.8, 508};
    held_tool->run(delay(0.5), sound("Drop.mp3"), Tool_Home(Oil, 0.5), [this] {
        Tray_Out(Oil);
        // Rubbing has no tool to bring, so Tray_In is not used. The tray gets 0.5 s to leave, then
        // the bar comes in and the step begins directly.
        tray->run(delay(0.5), [this] {
            Progress_Entry_Exit();
            Begin(Rub_In);
        });
    });
}

void DaycareView::Rub_Oil_In(Vec2 point) {
    hand->Off();
    hit_box->position = rubbing_hand->position = point;
    if (!Rub_Counts()) return;
    // Below 0.9 the product is smaller than the scale, so the drop shrinks with each rub that
    // counts: 0.8 becomes 0.72, and that becomes about 0.59.
    oil_drop->run(scale_to(0.1, oil_drop->scale.x * (oil_drop->scale.x + 0.1)));
    if (oil_strength <= 0.95) Set_Oil(oil_strength + 0.03F);
    if (!progress->Full()) return;

    // The steps of 0.03 stop once the strength is above 0.95: from 0, 32 rubs give 0.96. The bar,
    // at 3 a rub, needs 34, and then the rest is made up here.
    Set_Oil(1);
    Finish_Rubbing();
    rubbing_hand->position = Park_Position;
    Celebrate(Chest);
    Tray_In(Towel, 0.5, Baby_Frets());
}

void DaycareView::Wipe_Oil_Off() {
    if (!Rub_Counts()) return;
    // The way back of Rub_Oil_In: from 1, 32 rubs leave 0.04, and the full bar clears that
    // remainder below.
    if (oil_strength >= 0.05) Set_Oil(oil_strength - 0.03F);
    if (!progress->Full()) return;

    Set_Oil(0);
    Finish_Rubbing();
    Celebrate(Chest);
    play_sound("laughs_babby.mp3");
    held_tool->run(Tool_Home(Towel, 0.5), [this] {
        Tray_Out(Towel);
        Tray_In(Nibbler, 0.5);
    });
}

// If it does, the bar grows and the rubbing is heard.
bool DaycareView::Rub_Counts() {
    // A rub is not counted while the bar grows from the last one, which takes 0.2 s. However fast
    // the finger moves, an empty bar therefore needs more than 6 s to fill.
    if (progress->Filling() || !hit_box->box().meets(Rub_Area)) return false;
    // The flag lets the loop start once, and not anew with each rub, until Stop_Rub_Sound clears
    // it.
    if (!std::exchange(rub_sound_plays, true)) tool_sound.Loop("towel_face_clean.mp3");
    progress->Fill(3, 0.2);
    return true;
}

void DaycareView::Stop_Rub_Sound() {
    tool_sound.Stop();
    rub_sound_plays = false;
}

void DaycareView::Set_Oil(float strength) {
    oil_strength = strength;
    baby->set_slot_alpha("oil", strength);
}

// ---- The end ----

void DaycareView::Give_Nibbler() {
    Finish();
    // The nibbler stays with the baby: it is not sent home, and its hidden thumb leaves with the
    // tray.
    held_tool->position = target->position;
    Celebrate(target->position);
    Tray_Out(Nibbler);
    after(2, &DaycareView::Level_Complete);
}

void DaycareView::Level_Complete() {
    // Cuts off what is left of the last cheer before the closing sounds and stars.
    audio().stop_effects();
    baby->loop("idle_Happy_without_breathing");
    V1->Hide_All_Btn();
    Particle(*this, Screen_Centre, 0.2, Falling_Stars, 15);
    V1->Level_Complete_Call();
}

}  // namespace game
