/*
 * Plays the throat stage as a chain of steps. Tool_Entry_Exit moves on to the next step at once
 * and schedules what is seen of it, while touches reach Touch_Step, Touch_Moved and Drop_Tool
 * through the base class and act according to the step. A job that is done gives its reward and
 * calls Tool_Entry_Exit again with a wait that leaves room for its own ending. The single held
 * tool, side plate and progress panel are used again from step to step, so each step has to put
 * them back in order for itself.
 */
#include "kitty_care/hygiene_health/Doctor_View_Throat.h"

#include "kitty_care/hygiene_health/Doctor_View_Ear_Cleaning.h"

namespace game {
namespace {

constexpr Vec2 Mouth{327, 653};
// The finger holds the spray at its foot; its nozzle is up at the left.
constexpr Vec2 Spray_Nozzle{-70, 168};
constexpr Rect Mouth_Area{275, 630, 100, 100};
constexpr Rect Throat_Area{298, 642, 41, 25};
// Spans x 200 to 440 and y 250 to 530, in the same coordinates as the held tool's box, because the
// scraper is tested against it directly.
constexpr Rect Tongue_Area{200, 250, 240, 280};
constexpr int Germ_Count = 20;
constexpr int Top_Of_Tongue = 538;

// A small place in her mouth, with a fingertip's spread about it: a tool that the finger brings beside where the hint
// shows still reaches it.
Rect About(const Rect& area) {
    return area.grown(Fingertip_Spread);
}

}  // namespace

// ---- Building the scene ----

Doctor_View_Throat::Doctor_View_Throat() : Doctor_Visit(Left_Column, "Open_Mouth_Bactaria", {"Mouth_Germs"}) {
    Build_Zoom_View();
    Add_Side_Plate("DV_ZoomGlass_Thumb.png", {-20, 50}, {1, 0});
    // The particles are children of the held tool, so they follow the finger without any code in
    // Touch_Moved. The foam's z of -1 puts it behind the tool's picture.
    spray_particle = &held_tool->add<Particles>({.at = {9, 279}}, kitty_asset("DV_Spray_Particle.plist"));
    foam_particle =
        &held_tool->add<Particles>({.at = {146, 630}, .z = -1}, kitty_asset("DV_Toung_Cleaner_Particle.plist"));

    // Has to follow Add_Side_Plate, since the first step runs its actions on the plate.
    Tool_Entry_Exit(1);
    after(0.4, &View::Preload_Sound);
}

void Doctor_View_Throat::Build_Zoom_View() {
    // At z 2 it covers the room and the kitty, both at 1, and stays under the side plate at 3 and
    // the tools at 4.
    zoom_view = &add<Zoom_View>({.z = 2}, kitty_asset("DV_Zoom_Bg.png"));
    // The germs stay hidden until Germs_Action throws them. Of this place only the height of 400
    // lasts, as each throw draws a new x.
    for (int i = 0; i < Germ_Count; ++i) zoom_view->Add_Germ({150 + random_int(0, 450), 400}).visible = false;
    palate = &Create_Sprt(*zoom_view, "DV_Zoom_Upper_Part.png", {.at = {320, 1100}, .scale = Item_Scale});
    tongue = &Create_Sprt(*zoom_view, "DV_Zoom_Toung.png", {.at = {320, 130}, .scale = Item_Scale});
    tongue_dirt = &Create_Sprt(*zoom_view, "DV_Zoom_Toung_Dirt.png", {.at = {326, 329}, .scale = Item_Scale});
    zoom_view->Add_Label("Tap on the germs and kill it");
}

void Doctor_View_Throat::Preload_Sound() {
    Preload({"Use magnifying glass and remove gems.mp3", "clean all the dirt.mp3", "kill all the germs.mp3",
             "use the antiseptic spray.mp3", "thanks for your help.mp3", "move_sound.mp3", "DV_Set_Item.mp3",
             "Toung_Clean_SFX.mp3", "DV_Geams_Kill.mp3", "DV_spray.mp3", "uh.mp3"});
}

// ---- The step driver and the hints ----

// The step begins at once, and what is seen of it after `wait`.
void Doctor_View_Throat::Tool_Entry_Exit(double wait) {
    switch (Next_Step()) {
        case Magnifier:
            side_plate->run(delay(wait), Plate_In("Use magnifying glass and remove gems.mp3"));
            // The hint starts from the plate's position at that moment, so it must wait until the
            // slide of 0.7 seconds is over.
            return after(wait + 1, &View::Tool_Indication);
        case Tongue_Cleaner:
            zoom_view->run(delay(wait + 0.5), place({0, 0}), fade_in(1));
            // The picture changes while the plate is away. Going out, pausing and coming in take
            // 0.7 + 1 + 0.7 = 2.4 seconds, so the hint at `wait + 3` finds the plate at rest.
            // Show_Thumb also makes the thumb visible again after the magnifier's pick hid it.
            side_plate->run(delay(wait), Plate_Out(), delay(1), Show_Thumb("DV_Toung_Cleaner_Thumb.png"),
                            Plate_In("clean all the dirt.mp3"));
            return after(wait + 3, &View::Tool_Indication);
        case Germ_Hunt: return Start_Hunt(wait);
        case Spray:
            End_Hunt(wait);
            // There is no Plate_Out here because Start_Hunt has already sent the plate away.
            side_plate->run(delay(wait + 3), Show_Thumb("DV_Spray_Thumb.png"),
                            Plate_In("use the antiseptic spray.mp3"));
            return after(wait + 4, &View::Tool_Indication);
        case Finished:
            side_plate->run(delay(wait), Cheer_Up(), Plate_Out(), hide(), kitty_sound("thanks for your help.mp3"));
            return after(wait + 3, &View::View_Done);
        default: return;
    }
}

void Doctor_View_Throat::Tool_Indication() {
    if (step == Magnifier) Point_From_Plate(120, Mouth);
    if (step == Tongue_Cleaner) Point_From_Plate(120, {303, 437});
    // Ends where the finger must be for the nozzle to reach the mouth: (327, 653) less (-70, 168)
    // is (397, 485).
    if (step == Spray) Point_From_Plate(150, Mouth - Spray_Nozzle);
}

void Doctor_View_Throat::Tap_Indication() {
    // The spray works while it moves, so the hand rubs there, with its fingertip 100 above where it stands.
    if (step == Spray) return pointer->Point_At(Mouth - Spray_Nozzle - Vec2{0, 100}, Pointer_Hint::Rubbing);
    if (step != Tongue_Cleaner) return pointer->Point_At(Mouth);
    // The finger holds the cleaner by its middle, 170 below its scraper, so the hand sweeps under the dirt.
    pointer->Rub_Along({170, 140}, {{471, 120}, {175, 70}, {470, 20}, {170, 120}}, 2);
}

void Doctor_View_Throat::Leave() {
    director().replace(Doctor_View_Ear_Cleaning::createScene, fade(1));
}

// ---- Touches ----

void Doctor_View_Throat::Touch_Step() {
    if (step == Magnifier) {
        Hand_Object_Click("DV_ZoomGlass_Use.png", {1, 0});
    } else if (step == Tongue_Cleaner && Hand_Object_Click("DV_Toung_Cleaner_Use.png", {0.5, 0.5})) {
        // The magnifier left this same node at z 1, under the zoom view, so it has to be raised
        // again.
        held_tool->set_z(4);
        held_tool->run(forever(tilt_by(0.5, -10), tilt_by(0.5, 10)));
        Bring_Progress_In();
    } else if (step == Germ_Hunt) {
        Kill_Germs_Method();
    } else if (step == Spray && Hand_Object_Click("DV_Spray_Use.png")) {
        kitty->loop("Open_Mouth_Bactaria");
        Bring_Progress_In();
    }
}

void Doctor_View_Throat::Touch_Scenery() {
    Doctor_Visit::Touch_Scenery();
    Toung_Click();
}

void Doctor_View_Throat::Touch_Moved() {
    if (!tool_held) return;
    held_tool->position = touch_point;
    if (step == Tongue_Cleaner) Toung_Clear_Move();
    if (step == Spray) Spray_Move();
}

void Doctor_View_Throat::Drop_Tool() {
    // Each of these returns without ending the drag when its job is not done. Touch_Ended then
    // still finds the tool held and sends it back to the plate.
    if (step == Magnifier) return Hand_Object_End();
    if (step == Tongue_Cleaner) return Toung_Clear_Done();
    Spray_Done();
}

void Doctor_View_Throat::Tool_End() {
    if (step == Spray) kitty->loop("Normal");
    Doctor_Visit::Tool_End();
}

// At a tool's first pick only.
void Doctor_View_Throat::Bring_Progress_In() {
    if (progress->Is_In()) return;
    Place_Progress(*DV_STN_Throat, 370);
    Progress_Entry_Exit();
}

// The boxes are the zoom view's own, so they answer even while it is parked.
void Doctor_View_Throat::Toung_Click() {
    const auto is_tickled = [this](const Sprite& part) {
        // Kill_Germ keeps the background busy for 0.25 seconds. Touch_Step runs before the
        // scenery, so the tap that kills a germ does not shake the tongue as well.
        return part.box().contains(touch_point) && !part.busy() && !background->busy();
    };
    const Action bounce = repeat(3, Sway(0.2, {0, 10}));
    if (is_tickled(*tongue)) {
        Vibrate(40);
        tongue->run(bounce);
        // The dirt is the tongue's sibling, not its child, so it needs the same bounce to stay in
        // place on it.
        tongue_dirt->run(bounce);
    }
    if (is_tickled(*palate)) {
        Vibrate(40);
        palate->run(bounce);
    }
}

// ---- The magnifier and the tongue ----

void Doctor_View_Throat::Hand_Object_End() {
    const Rect lens{held_tool->box().centre() + Vec2{-35, 0}, {70, 70}};
    if (!lens.meets(About(Mouth_Area))) return;
    // Ends the drag before the animation starts. Otherwise Touch_Ended would go on to Tool_End and
    // send the magnifier home.
    Reset_Began();
    play_kitty_sound("move_sound.mp3");
    held_tool->set_z(1);  // it stays there, under the zoom view
    held_tool->run(together(move_to(0.5, {377, 539}), rotate_by(0.5, 360),
                            sequence(scale_to(0.45, 1), kitty_sound("DV_Set_Item.mp3"), scale_to(0.1, Item_Scale))),
                   repeat(5, rotate_by(0.2, 5), rotate_by(0.2, -5)));
    Reward({319, 656}, 1);
    Tool_Entry_Exit(1);
}

void Doctor_View_Throat::Toung_Clear_Move() {
    // With the tool's centre at (303, 437), this box spans x 268 to 338 and y 472 to 572, which
    // meets the tongue's top edge at 530.
    const Rect scraper{held_tool->box().centre() + Vec2{-35, 35}, {70, 100}};
    if (!scraper.meets(Tongue_Area) || tongue_dirt->opacity == 0) return;
    Reset_Hints();
    --tongue_dirt->opacity;
    // A full opacity of 255 worn off by one a move gives 255 x 0.392 = 99.96 percent. The bar may
    // therefore stop just short of 100, and the job's end is judged by the opacity instead.
    progress->bar.set_percent(progress->Percent() + 0.392);
    foam_particle->restart_unless_active();
    if (Throttle(*background, 3.37)) tool_sound.Overlap(kitty_asset("Toung_Clean_SFX.mp3"));
}

void Doctor_View_Throat::Toung_Clear_Done() {
    if (tongue_dirt->opacity != 0) return;
    Tool_End();
    Reward({292, 379}, 0.2);
    Progress_Entry_Exit();
    Tool_Entry_Exit(0.8);
}

// ---- The germ hunt ----

void Doctor_View_Throat::Start_Hunt(double wait) {
    side_plate->run(delay(wait), Plate_Out());
    zoom_view->label->run(delay(wait + 2.5), show(), kitty_sound("kill all the germs.mp3"));
    every(0.6, &View::Germs_Action, wait + 2);
    after(wait + 2, &View::Bring_Counter_In);
}

void Doctor_View_Throat::Bring_Counter_In() {
    progress->position = {320, 100 - Max_Gap_HEIGHT};
    Progress_Entry_Exit();
}

// Throws a germ up, unless the one drawn is still in the air. Once a dead one has been drawn, they come faster.
void Doctor_View_Throat::Germs_Action() {
    // Must come before the drawing loop: with every germ dead and at rest, that loop would find
    // nothing to stop at.
    if (zoom_view->All_Killed()) return cancel(&View::Germs_Action);
    const auto draw = [this] { return zoom_view->germs.at(random_int(0, Germ_Count - 1)); };
    Sprite* germ = draw();
    for (; !germ->busy() && !Zoom_View::Alive(*germ); germ = draw()) every(0.4, &View::Germs_Action);
    if (germ->busy()) return;

    germ->position.x = static_cast<float>(80 + random_int(0, 520));
    // A germ rests at 400 and jumps 300 to 600, so it peaks between 700 and 1000 and lands where
    // it began.
    const int height = 300 + random_int(0, 300);
    const int turn = 180 + random_int(0, 180);
    germ->run(show(), together(jump_by(2, {}, height), rotate_by(2, turn)));
}

void Doctor_View_Throat::Kill_Germs_Method() {
    // Touches lower than the top of the tongue do not count, so a germ has to be caught after it
    // has risen from its rest at 400.
    if (touch_point.y < Top_Of_Tongue - Max_Gap_HEIGHT) return;
    Sprite* germ =
        First(zoom_view->germs, [this](const Sprite& each) { return Zoom_View::Alive(each) && Touched(each); });
    if (!germ) return;
    Kill_Germ(*germ, 0.13);
    if (!zoom_view->All_Killed()) return;
    zoom_view->label->stop_actions();
    zoom_view->label->run(fade_out(1));
    // The long wait is shared out by End_Hunt: the panel fades at 1.5 seconds, the zoom view from
    // 3 to 4, the reward follows, the kitty cheers at 5, and the plate brings the spray at 6.
    Tool_Entry_Exit(3);
}

void Doctor_View_Throat::End_Hunt(double wait) {
    const auto reward = [this] {
        done_particle->position = {317, 655};
        Tool_Completed_Particle();
    };
    kitty->hide_slot("Mouth_Germs");
    after(wait * 0.5, &View::Progress_Entry_Exit);
    zoom_view->run(delay(wait), fade_out(1), place(Park_Position), reward, delay(1),
                   [this] { kitty->play_then_loop("Happy", "Sad"); });
}

// ---- The spray ----

void Doctor_View_Throat::Spray_Move() {
    const Rect box = held_tool->box();
    if (!Rect{box.x - 35, box.top() - 50, 50, 20}.meets(About(Throat_Area))) return;
    Reset_Hints();
    // Each move that reaches the throat adds 0.3, so filling the bar takes about 334 of them, and
    // the wince comes at about the 167th.
    progress->bar.set_percent(progress->Percent() + 0.3);
    if (!spray_particle->active()) {
        spray_particle->restart();
        tool_sound.Overlap(kitty_asset("DV_spray.mp3"));
    }
    // The flag is exchanged only once the bar has reached 50, since the first test fails before
    // that. After that it stays set, so she winces once.
    if (progress->Percent() >= 50 && !std::exchange(has_winced, true)) play_kitty_sound("uh.mp3");
}

void Doctor_View_Throat::Spray_Done() {
    if (progress->Percent() < 100) return;
    Tool_End();
    Reward({322, 662}, 0.2);
    after(0.5, &View::Progress_Entry_Exit);
    Tool_Entry_Exit(1);
}

}  // namespace game
