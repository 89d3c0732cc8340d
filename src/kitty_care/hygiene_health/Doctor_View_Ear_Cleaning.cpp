/*
 * Plays a stage of the doctor's visit: a torch goes into one ear, the germs there are killed in a
 * dark zoom view, the other ear gets the same, and then both are plugged with cottons.
 * Tool_Entry_Exit drives it, moving to the next step and scheduling that step's pictures, sounds
 * and hints. Touch_Step, Touch_Moved and Drop_Tool sort touches by step; a torch that lands, the
 * last germ killed and the done button each call the driver again. current_ear links the steps: it
 * is set when the torch lands, and End_Hunt and Next_Ear read it. Leaving the stage opens the
 * fever scene.
 */
#include "kitty_care/hygiene_health/Doctor_View_Ear_Cleaning.h"

#include "kitty_care/hygiene_health/Doctor_View_Fever.h"

namespace game {
namespace {

// One row per ear, in the order of Side, which indexes the table. A tool dropped on box counts,
// hint is where the pointer shows, torch and cotton are where the tool settles, and cotton_slots
// is a format that takes a cotton's number from 1 to 5.
struct Ear {
    Rect box;
    Vec2 hint, arrow, torch;
    double torch_turn;
    Vec2 cotton, reward;
    const char *germ_slot, *cotton_slots;
};
// clang-format off
constexpr std::array<Ear, 2> Ears{{
    // box                 hint        arrow       torch       turn cotton      reward
    {{389, 785, 100, 100}, {450, 825}, {444, 878}, {552, 745}, 0,   {429, 809}, {431, 809}, "R_Ear_Germs", "R_Ear_Cotton_%d"},
    {{156, 785, 100, 100}, {199, 825}, {214, 878}, {90, 900},  180, {208, 809}, {208, 813}, "L_Ear_Germs", "L_Ear_Cotton_%d"},
}};
// clang-format on

// By hunt, whichever ear it is in.
using Germ_Places = std::array<Vec2, 8>;
// The first hunt creates a germ for each of these places, and the second moves the same germs to
// the other list, so both lists need the same length.
constexpr Germ_Places First_Places{
    {{117, 909}, {396, 854}, {559, 576}, {293, 592}, {73, 656}, {106, 371}, {389, 368}, {527, 174}}};
constexpr Germ_Places Second_Places{
    {{326, 128}, {99, 173}, {220, 376}, {490, 629}, {112, 905}, {530, 384}, {391, 852}, {191, 582}}};

// Also the number of slots per ear that Cotton_Set hides before it shows one.
constexpr int Cotton_Count = 5;
constexpr Vec2 Cotton_Lift{0, 50};
constexpr const char* Torch_Prompt = "Use the tourch to check the germs.mp3";

}  // namespace

// ---- Building the scene ----

Doctor_View_Ear_Cleaning::Doctor_View_Ear_Cleaning()
    : Doctor_Visit(Right_Column, "Sad", {"R_Ear_Germs", "L_Ear_Germs"}) {
    Cotton_Panel_Create();
    for (const Ear& ear : Ears) {
        arrows.push_back(
            &Create_Sprt(*this, "Arrow_Indication.png",
                         {.at = ear.arrow, .scale = Item_Scale, .rotation = 180, .z = 1, .visible = false}));
        arrows.back()->run(forever(Sway(0.5, {0, -10})));
    }
    Add_Side_Plate("DV_FlashLight_Thumb.png", {-30, 85}, {0.5, 0});
    Build_Zoom_View();
    Place_Progress(*DV_STN_Ear, 295);

    // The steps use everything built above, so this comes after it. A wait of 1 brings the plate
    // at 1 s and the first hint at 2 s.
    Tool_Entry_Exit(1);
    after(0.4, &View::Preload_Sound);
}

void Doctor_View_Ear_Cleaning::Cotton_Panel_Create() {
    // It starts 500 below its resting height of 80 - Max_Gap_HEIGHT. Cotton_Panel_Entry slides it
    // up by that distance, and the last step slides it down again.
    cotton_panel =
        &Create_Sprt(*this, "DV_Ear_Panel.png",
                     {.at = {320, 80 - Max_Gap_HEIGHT - 500}, .scale = Item_Scale, .z = 1, .visible = false});
    const auto [width, height] = cotton_panel->size;
    for (int n = 1; n <= Cotton_Count; ++n) {
        // The centres run 100, 250, 400, 550, 700 across the panel. Scale 0 keeps the cottons out
        // of sight until Cotton_Panel_Entry pops them up.
        cottons.push_back(&cotton_panel->add_sprite(kitty_asset("DV_Ear_Panel_Thumb_%d.png", n),
                                                    {.at = {100 + 150 * (n - 1), height / 2}, .scale = 0}));
    }
    done_button = &Create_Sprt(*cotton_panel, "DV_Ear_Done.png", {.at = {width - 25, height - 25}, .visible = false});
}

void Doctor_View_Ear_Cleaning::Build_Zoom_View() {
    zoom_view = &add<Zoom_View>({.z = 2}, kitty_asset("DV_Ear_Zoom_Bg.png"));
    for (const Vec2 at : First_Places) zoom_view->Add_Germ(at);
    Pulse_Germs();

    // Eight tiles around the sheet with the circle of light keep the screen dark wherever that is moved.
    darkness = &Create_Sprt(*zoom_view, "DV_Ear_Black_Bg_1.png", {.at = Screen_Centre});
    darkness->cascades_opacity = true;
    const Vec2 middle = darkness->size.centre();
    for (const float x : {-535.F, middle.x, 1614.F}) {
        for (const float y : {-960.01F, middle.y, 2879.98F}) {
            // The grid has nine places, and the middle one belongs to darkness itself. The exact
            // comparison holds there because x and y are then copies of middle's own values. As
            // children the tiles move along with darkness.
            if (Vec2{x, y} != middle) Create_Sprt(*darkness, "DV_Ear_Black_Bg_2.png", {.at = {x, y}});
        }
    }
    zoom_view->Add_Label("find the germs and kill it");
    // Hidden, it serves as the shape that a germ must overlap to count as lit.
    light_marker = &Create_Sprt(*zoom_view, "DV_circle_line_blue.png",
                                {.at = Park_Position, .scale = Item_Scale, .visible = false});
}

void Doctor_View_Ear_Cleaning::Preload_Sound() {
    Preload({Torch_Prompt, "kill all the germs.mp3", "Use the cotton.mp3", "thanks for your help.mp3", "move_sound.mp3",
             "snd_TourchOn.mp3", "DV_Geams_Kill.mp3"});
}

// ---- The step driver and the hints ----

// The step begins at once, and what is seen of it after `wait`.
void Doctor_View_Ear_Cleaning::Tool_Entry_Exit(double wait) {
    switch (Next_Step()) {
        case First_Torch:
            side_plate->run(delay(wait), Plate_In(Torch_Prompt));
            return after(wait + 1, &View::Tool_Indication);
        case First_Hunt: return Start_Hunt(wait);
        case Second_Torch:
            // End_Hunt starts this 2.8 s in, so the hint comes 5.1 s after the step began.
            // End_Hunt has its own timing, so `wait` plays no part here.
            return End_Hunt(sequence([this] { after(2.3, &View::Tool_Indication); }, kitty_sound(Torch_Prompt)));
        case Second_Hunt:
            // One sheet serves both ears, mirrored for the second hunt. Picture and germs change
            // here while the zoom view is still faded out from the first.
            zoom_view->backdrop.flip_x = true;
            for (int i = 0; auto* germ : zoom_view->germs) germ->position = Second_Places.at(i++);
            return Start_Hunt(wait);
        case Cottons: return End_Hunt([this] { Bring_Cottons(); });
        case Finished:
            cotton_panel->run(delay(wait), Cheer_Up(), kitty_sound("PanelOut.mp3"), Slide_Out(0.7, {0, -500}),
                              kitty_sound("thanks for your help.mp3"));
            return after(wait + 3, &View::View_Done);
        default: return;
    }
}

void Doctor_View_Ear_Cleaning::Tool_Indication() {
    if (With_Torch()) Point_From_Plate(150, Next_Ear());
}

void Doctor_View_Ear_Cleaning::Tap_Indication() {
    if (With_Torch()) pointer->Point_At(Next_Ear());
    if (step == Cottons) Show_Arrows(true);
}

Vec2 Doctor_View_Ear_Cleaning::Next_Ear() const {
    // With no ear lit yet current_ear is empty, which is not equal to Right, so the pointer shows
    // the right ear first.
    return Ears[current_ear == Right ? Left : Right].hint;
}

void Doctor_View_Ear_Cleaning::Leave() {
    if (director().accepts_change()) director().replace(Doctor_View_Fever::createScene, fade(Interstitial_Or(1)));
}

// ---- Touches ----

void Doctor_View_Ear_Cleaning::Touch_Step() {
    if (With_Torch()) {
        Hand_Object_Click("DV_FlashLight_Thumb.png");
    } else if (Hunting() && !Kill_Germs_Method()) {
        // A touch that hits a germ leaves the light where it is. Any other touch in a hunt brings
        // the light there and then drags it, with tool_held standing for the light.
        tool_held = true;
        Move_Light();
        zoom_view->label->run(fade_out(0.5));
    } else if (Playing(Cottons)) {
        Cotton_Click();
        Cotton_Done_Click();
    }
}

void Doctor_View_Ear_Cleaning::Touch_Moved() {
    if (!tool_held) return;
    // The torch is still held_tool and lies in the ear under the zoom view, so a hunt must not
    // drag it along.
    if (Hunting()) return Move_Light();
    held_tool->position = step == Cottons ? touch_point + Cotton_Lift : touch_point;
}

void Doctor_View_Ear_Cleaning::Drop_Tool() {
    if (Hunting()) return Reset_Began();  // the light stays where it is let go
    if (With_Torch()) return Hand_Object_End();
    Cotton_Set();
}

void Doctor_View_Ear_Cleaning::Tool_End() {
    Show_Arrows(false);
    Doctor_Visit::Tool_End();
}

// ---- The torch and the hunt in the dark ----

void Doctor_View_Ear_Cleaning::Hand_Object_End() {
    const auto light_up = [this] {
        play_kitty_sound("snd_TourchOn.mp3");
        held_tool->set_image(kitty_asset("DV_FlashLight_Use.png"));
    };
    for (const Side side : {Right, Left}) {
        const Ear& ear = Ears.at(side);
        // The ear last lit is passed over, so in the second torch step a drop on it does nothing.
        // The boxes span 389 to 489 and 156 to 256 across; a torch that meets both goes to the
        // right ear, which is tested first.
        if (current_ear == side || !held_tool->box().meets(ear.box)) continue;
        current_ear = side;
        Reset_Began();
        play_kitty_sound("move_sound.mp3");
        held_tool->set_z(1);  // it stays there, under the zoom view
        // light_up follows the move, so the torch changes to its lit picture only when it is in
        // place.
        held_tool->run(together(move_to(0.3, ear.torch), rotate_to(0.3, ear.torch_turn)), light_up, delay(0.2),
                       Appriciation);
        done_particle->position = ear.reward;
        return Tool_Entry_Exit(1);
    }
}

void Doctor_View_Ear_Cleaning::Start_Hunt(double wait) {
    const auto darken = [this] { darkness->visible = true; };
    // The last hunt left it where the light was let go.
    darkness->position = Screen_Centre;
    // With a wait of 1 the view is placed at 1.5 s and dark at 1.8 s, and the last delay keeps it
    // busy until 3.3 s. Takes_Touch refuses touches for that long, so the hunt cannot start before
    // the spoken prompt at 2.5 s.
    zoom_view->run(delay(wait + 0.5), place({0, 0}), fade_in(0.3), darken, delay(1.5));
    zoom_view->label->run(delay(wait + 1.5), show(), kitty_sound("kill all the germs.mp3"));
    after(wait + 1.8, &View::Progress_Entry_Exit);
}

void Doctor_View_Ear_Cleaning::Pulse_Germs() {
    for (int n = 1; auto* germ : zoom_view->germs) {
        // A cycle lasts 2 s and germ n starts after n seconds, so neighbours in the list pulse in
        // opposite phase.
        germ->run(delay(n++), forever(scale_to(1, {0.65, 0.55}), scale_to(1, {0.55, 0.65})));
    }
}

// Only a germ in the light can be hit. False if none was.
bool Doctor_View_Ear_Cleaning::Kill_Germs_Method() {
    Sprite* germ = First(zoom_view->germs, [this](const Sprite& each) {
        return Zoom_View::Alive(each) && Touched(each) && each.meets(*light_marker);
    });
    if (!germ) return false;
    Kill_Germ(*germ, 0.2);
    if (zoom_view->All_Killed()) Tool_Entry_Exit(1);
    return true;
}

void Doctor_View_Ear_Cleaning::Move_Light() {
    // Both have to move together: darkness carries the hole that is seen, and light_marker decides
    // which germs can be hit.
    darkness->position = light_marker->position = touch_point;
}

void Doctor_View_Ear_Cleaning::End_Hunt(Action next) {
    // This runs once the view has faded out, so the germs are not seen to return. The second hunt
    // needs them alive again.
    const auto refill = [this] {
        zoom_view->Revive_Germs();
        Pulse_Germs();
    };
    Reset_Hints();
    // The zoom view still covers the kitty at this moment. The torch sets current_ear before a
    // hunt can begin, so the fallback to Right is only a guard.
    kitty->hide_slot(Ears.at(current_ear.value_or(Right)).germ_slot);
    after(0.5, &View::Progress_Entry_Exit);
    darkness->run(delay(0.5), hide());
    zoom_view->run(delay(1), fade_out(0.3), refill, delay(1.5), std::move(next));
    // The view is gone at 1.3 s. The torch then leaves the ear at 2 s and reaches the plate at 2.2
    // s, just as the thumb appears in its place.
    held_tool->run(delay(2), move_to(0.2, thumb->position_in(*this)), hide());
    thumb->run(delay(2.2), show());
    after(1.8, &View::Tool_Completed_Particle);
}

// ---- The cottons ----

void Doctor_View_Ear_Cleaning::Bring_Cottons() {
    kitty->loop("Happy");
    side_plate->run(Plate_Out(), hide(), delay(1), kitty_sound("Use the cotton.mp3"));
    after(1, &View::Cotton_Panel_Entry);
}

void Doctor_View_Ear_Cleaning::Cotton_Panel_Entry() {
    play_kitty_sound("PanelIn.mp3");
    cotton_panel->run(Slide_In(0.5, {0, 500}));
    for (int i = 0; auto* cotton : cottons) {
        // The first cotton pops up at 0.5 s, when the panel has arrived, and the fifth at 1.02 s.
        cotton->run(delay(0.5 + 0.13 * i++), kitty_sound("Button_Press.mp3"), back_out(scale_to(1, 1)));
    }
}

// Both show; the hint is told for the ear that a cotton fills first. They sway without end, so that one would stand
// as a hint while it is hidden.
void Doctor_View_Ear_Cleaning::Show_Arrows(bool shown) {
    for (Sprite* arrow : arrows) {
        arrow->visible = shown;
        if (!shown) End_Hint(*arrow);
    }
    if (!shown) return;
    // With both ears plugged this gives Left.
    const Side ear = plugged[Right] ? Left : Right;
    // It points down, and its tip is told halfway along its sway.
    Sprite& arrow = *arrows.at(ear);
    Tell_Hint(*this, arrow, Hint_Gesture::Kind::Tap, {Point_Of(arrow, {0.5, 0.97}, Ears.at(ear).arrow + Vec2{0, -5})});
}

void Doctor_View_Ear_Cleaning::Cotton_Click() {
    Sprite* cotton = First_Picked(cottons, Cottons);
    if (!cotton) return;
    chosen_cotton = Index_Of(cottons, cotton) + 1;
    Click_Common_Action(*cotton, cotton->image_path(), touch_point + Cotton_Lift, {.scale = 1});
}

// A second cotton in an ear takes the place of the first, and the panel never runs out. The cotton hangs above the
// finger, so a finger on the ear, where its arrow points, plugs it too.
void Doctor_View_Ear_Cleaning::Cotton_Set() {
    for (const Side side : {Right, Left}) {
        const Ear& ear = Ears.at(side);
        if (!held_tool->box().meets(ear.box) && !ear.box.contains(touch_point)) continue;
        const auto plug = [this, &ear] {
            // For cotton 3 in the left ear, L_Ear_Cotton_1 to L_Ear_Cotton_5 are hidden and
            // L_Ear_Cotton_3 is shown, so an ear never shows two.
            Hide_Slots(*kitty, Numbered_Slots({ear.cotton_slots}, Cotton_Count));
            kitty->show_slot(numbered(ear.cotton_slots, chosen_cotton));
        };
        plugged.at(side) = true;
        held_tool->run(together(scale_to(0.2, 0.3), move_to(0.2, ear.cotton)), hide(), plug, delay(0.1));
        Reset_Began();
        Show_Arrows(false);
        picked->visible = true;
        Reward(ear.reward, 0.3);
        break;
    }
    // This is checked after each drop, whether it hit an ear or not; the test of visible lets the
    // endless pulse start only once.
    if (plugged[Right] && plugged[Left] && !done_button->visible) {
        done_button->visible = true;
        done_button->run(forever(scale_to(1, 1.2), scale_to(1, 1)));
    }
}

void Doctor_View_Ear_Cleaning::Cotton_Done_Click() {
    // Cotton_Click has already seen the same touch, so one that took up a cotton must not press
    // the button as well.
    if (tool_held || !Picked(*done_button, Cottons)) return;
    Reset_Hints();
    play_kitty_sound("Button_Press.mp3");
    Tool_Entry_Exit(1);
}

}  // namespace game
