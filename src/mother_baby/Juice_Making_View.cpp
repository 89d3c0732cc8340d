/*
 * Runs juice making as a chain of steps: an apple is cut and its pieces are dragged into a bowl, a
 * banana is peeled, cut and added, and a blender is set on the bowl and switched on. Two values
 * steer it: step is what the level waits for, phase is what the finger carries or cuts. A touch
 * picks a thing by step, and moving or lifting the finger is then handled by phase. Most
 * animations end in Then_Wait_For, which opens the next step and shows its hint.
 */
#include "mother_baby/Juice_Making_View.h"

#include <algorithm>

namespace game {
namespace {

using enum Juice_Making_View::Step;

// Each piece has two sprites. The one at home lies on the board in the view's coordinates; the one
// at in_bowl is a child of bowl_back and is placed relative to it.
struct Piece_Plan {
    const char* image;
    bool mirrored;
    Vec2 home;
    Vec2 in_bowl;
    int rocking;  // degrees, while it is blended
};
// The order matters: the second cut reveals entries 0 and 1, the third 2 and 3, and the banana
// slices must follow the Apple_Pieces entries. Entry i also gets the picture Bowl_Fruit_(i+1).
constexpr std::array<Piece_Plan, 6> Piece_Plans{{
    {"Cutting_Apple_part4.png", false, {193, 345}, {177.83, 42.33}, 20},
    {"Cutting_Apple_part5.png", false, {107, 353}, {349.5, 50.66}, 10},
    {"Cutting_Apple_part4.png", true, {292, 344}, {361.16, 45.66}, 20},
    {"Cutting_Apple_part5.png", true, {380, 351}, {171.17, 55.66}, 20},
    {"cut_banana_1.png", false, {189, 332}, {316.16, 84}, 70},
    {"cut_banana_2.png", false, {306, 328}, {194.5, 99}, 60},
}};
constexpr int Apple_Pieces = 4;

struct Stroke {
    Vec2 from, to;
};
// In the order of the cuts: the whole apple, then halves[0], then halves[1]. Apple_Cut_Made
// reveals its sprites in the same order.
constexpr std::array<Stroke, 3> Apple_Strokes{{
    {{284.16, 359.78}, {302.08, 232.64}},
    {{207.36, 342.72}, {218.45, 239.46}},
    {{387.41, 342.72}, {392.53, 239.46}},
}};

// A piece's opacity.
constexpr int Ready = 255, Held = 254, In_Bowl = 253;
// A knife's tag.
constexpr int Used = 1, Used_Twice = 2;
constexpr int Hidden_Z = -200, Board_Z = 4, Tool_Z = 10, Held_Z = 11;

constexpr Vec2 Knife_Home{609, 267};
constexpr Vec2 Blender_Home{147, 507};
constexpr Vec2 Over_Bowl{476, 572};

Vec2 Off_Screen(double y) {
    return {1000 + Max_Gap_WIDTH, y};
}

// The height is read when the action is built, not when it runs, so a thing must be at its leaving
// height before this is called.
Action Leave(const Node& thing) {
    return move_to(0.5, Off_Screen(thing.position.y));
}

}  // namespace

Juice_Making_View::Juice_Making_View() : Cooking_View({.reports = false, .first_step = Opening, .panel_z = 200}) {
    background = &add_sprite("JMV_BG.png", {.at = Screen_Centre});
    Add_Item("JMV_Table.png", {320, 251}, 2);
    Build_Board();
    Build_Knives();
    Build_Bowl();
    Build_Blender();
    hand = &add<Hint_Hand>({.at = Park_Position, .z = 100});
    // These three serve as hit areas, kept far below the other layers. Carry tests whether the
    // probe meets the cut zone or the drop target.
    cut_zone = &Add_Item("CloseNormal.png", Park_Position, Hidden_Z);
    probe = &add_sprite("CloseNormal.png", {.at = Park_Position, .scale = 2, .z = Hidden_Z});
    drop_target = &add_sprite("CloseNormal.png", {.at = Over_Bowl, .scale = 2, .z = Hidden_Z});

    // Of several fingers that move together, only the first counts.
    listener().touches_moved = [this](std::span<const Touch> touches) { Drag(to_local(touches.front().location)); };

    board->run(delay(0.5), move_to(0.5, {242, 297}));
    apple->run(delay(0.5), move_to(0.5, {246, 361}));
    // The step stays Opening until the knife lands after 1.1 + 0.5 = 1.6 seconds. No branch of
    // TouchOnSprite matches Opening, so touches before that pick nothing.
    knife->run(delay(1.1), move_to(0.5, Knife_Home), Mark_Cut({241, 353}), Then_Wait_For(Cut_Apple));
}

void Juice_Making_View::Build_Board() {
    board = &Add_Item("Cutting_Bord.png", {-500, 297}, Board_Z);
    apple = &Add_Item("Cutting_Apple_part1.png", {-500, 361}, Board_Z);
    halves[0] = &Add_Hidden("Cutting_Apple_part2.png", {154, 355}, Board_Z);
    halves[1] = &Add_Hidden("Cutting_Apple_part3.png", {329, 355}, Board_Z);
    for (int i = 0; const Piece_Plan& plan : Piece_Plans) {
        Sprite& piece = Add_Hidden(plan.image, plan.home, Board_Z);
        piece.flip_x = plan.mirrored;
        // The stored step is the one in which the piece may be picked, and the one restored when
        // it is let go too early.
        pieces[i] = {
            .on_board = &piece, .home = plan.home, .step = i < Apple_Pieces ? Apple_Into_Bowl : Banana_Into_Bowl};
        ++i;
    }
    cutting_line = &Add_Item("Cutting_Line.png", Park_Position, Board_Z);
    banana_plate = &Add_Item("Plate_banana.png", {-500, 332}, Board_Z);
    banana = &Add_Item("Banana_open_1.png", Park_Position, Board_Z);
}

// One knife is carried; another takes its place for each fruit's cuts.
void Juice_Making_View::Build_Knives() {
    knife = &Add_Item("Cutting_Knife.png", Off_Screen(Knife_Home.y), Tool_Z);
    knife->anchor = {0.8, 0.3};
    apple_knife = &Add_Hidden("Cutting_Knife.png", Knife_Home, Tool_Z);
    banana_knife = &Add_Hidden("Cutting_Knife.png", {290.99, 291.52}, Tool_Z);
}

void Juice_Making_View::Build_Bowl() {
    bowl_back = &Add_Item("juice_bowl_back.png", Off_Screen(550), Tool_Z);
    for (int i = 0; i < std::ssize(pieces); ++i) {
        const std::string image = numbered("Bowl_Fruit_%d.png", i + 1);
        // As children of the bowl the apple pieces leave with it and are still in it when it comes
        // back for the banana.
        pieces[i].in_bowl = &bowl_back->add_sprite(image, {.at = Piece_Plans[i].in_bowl, .visible = false});
    }
    mix = &Add_Hidden("Fruit_Bowl_Mix.png", {488, 533}, Tool_Z);
    bowl_front = &Add_Item("juice_bowl_top.png", Off_Screen(493), Tool_Z);
}

void Juice_Making_View::Build_Blender() {
    // It starts 1000 to the left of its place, at x = -853. The switch and the beaters are its
    // children and travel with it.
    blender = &Add_Item("Use_Blender.png", Blender_Home - Vec2{1000, 0}, Tool_Z);
    blender->anchor = {0.5, 0.8};
    blender_switch = &blender->add_sprite("Use_Blender_off.png", {.at = {267.16, 227.73}});
    beaters[0] = &blender->add_sprite("Use_Blender_Handl_1.png", {.at = {453.83, -107.27}, .z = -1});
    beaters[1] = &blender->add_sprite("Use_Blender_Handl_1.png", {.at = {348.83, -127.27}, .z = -1});
}

// ---- Between the steps ----

Action Juice_Making_View::Then_Wait_For(Step next) {
    // The step changes when the sequence gets this far, not when it is built. Put last, it keeps
    // the next step closed until the things have arrived.
    return [this, next] {
        step = next;
        HandMoveCall();
    };
}

// Steps without a case, such as Bowl_Moving, leave the hand as it is, so whoever ends a hint has
// to call Off itself.
void Juice_Making_View::HandMoveCall() {
    switch (step) {
        // From the knife's middle, which keeps its place on a wide screen, to where the finger puts its blade (the
        // probe) on the cutting line.
        case Cut_Apple: return hand->Glide({506, 324}, {235, 252});
        case Cut_Banana: return hand->Glide({506, 324}, {220, 213});
        case Apple_Into_Bowl: return hand->Glide({324, 360}, {467, 592});  // from the last piece's middle
        case Take_Banana: return hand->Pulse({241, 314});
        case Peel_Banana: return hand->Pulse({183, 389});  // on the banana's middle
        case Banana_Into_Bowl:
            return hand->Glide({250, 337}, {487, 586});  // from the piece's middle
        // The finger ends where the blender stands once it is on the bowl.
        case Blender_Onto_Bowl: return hand->Glide({112, 522}, {328, 885});
        case Blender_Button: return hand->Pulse({360, 849});
        default: return;
    }
}

Action Juice_Making_View::Mark_Cut(Vec2 at) {
    // The visible line and the zone that the probe must meet move together, so the hint stays true
    // to the test.
    return [this, at] { cutting_line->position = cut_zone->position = at; };
}

// Both halves travel for the same 0.5 seconds, and the follow-up hangs on one of them so that it
// runs once.
void Juice_Making_View::Bring_Bowl(Action then) {
    bowl_back->run(move_to(0.5, {485, 550}));
    bowl_front->run(move_to(0.5, {486, 493}), std::move(then));
}

void Juice_Making_View::Celebrate(Vec2 at) {
    play_sound("particle.mp3");
    Appriciation();
    CallPartical(*this, at, "All_tool_final_pa.plist", 50);
}

// ---- Touches ----

void Juice_Making_View::Touch_Began() {
    if (Listening()) TouchOnSprite();
}

void Juice_Making_View::TouchOnSprite() {
    // A hidden knife keeps its position. While the banana is being cut the step is still
    // Cut_Banana, and the visibility test is what stops the carried knife from being picked again.
    const bool on_knife = knife->visible && Touched(*knife);
    // The step is still Cut_Apple while the used knife leaves.
    if (step == Cut_Apple && on_knife && knife->tag == NoTag) return Pick(*knife, Phase::Knife_To_Apple);
    if (step == Cut_Banana && on_knife) return Pick(*knife, Phase::Knife_To_Banana);
    if (step == Apple_Into_Bowl || step == Banana_Into_Bowl) return Pick_Piece();
    if (step == Take_Banana && Touched(*banana_plate)) return Lift_Banana();
    // The plate is hidden while strips are left and shown again after the fourth. The step is
    // still Peel_Banana then, so this test refuses a fifth tap on the banana as it leaves.
    if (step == Peel_Banana && !banana_plate->visible && Touched(*banana)) return Peel();
    if (step == Blender_Button && Touched(*drop_target)) return Start_Blender();
    if (step == Blender_Onto_Bowl && Touched(*blender)) {
        Pick(*blender, Phase::Blender);
        blender->set_z(Held_Z);
    }
}

void Juice_Making_View::Pick(Sprite& thing, Phase next) {
    play_sound("item_pick_up.mp3");
    hand->Off();
    thing.stop_actions();  // two flights home would add up, and could take the knife off the screen
    thing.position = touch_point;
    phase = next;
}

void Juice_Making_View::Drag(Vec2 point) {
    if (!Listening()) return;
    touch_point = point;
    // A stroke starts when the knife has cuts left, is not still moving or pausing, and has the
    // finger on it.
    const auto swiped = [point](const Sprite& blade) {
        return blade.tag == NoTag && !blade.busy() && blade.box().contains(point);
    };
    // Carry moves the thing as well as testing it, so the phase has to be checked first.
    if (phase == Phase::Knife_To_Apple && Carry(*knife, {-50, 110}, *cut_zone)) return Start_Apple_Cuts();
    if (phase == Phase::Apple_Cuts && swiped(*apple_knife)) return Cut_The_Apple();
    if (phase == Phase::Knife_To_Banana && Carry(*knife, {-30, 110}, *cut_zone)) return Start_Banana_Cut();
    if (phase == Phase::Banana_Cut && swiped(*banana_knife)) return Cut_The_Banana();
    if (phase == Phase::Piece && Carry(*held->on_board, {}, *drop_target)) return Drop_Piece();
    if (phase == Phase::Blender && Carry(*blender, {100, -320}, *drop_target)) return Drop_Blender();
}

// True once the thing has reached the zone.
bool Juice_Making_View::Carry(Sprite& thing, Vec2 probe_offset, const Sprite& zone) {
    thing.position = touch_point;
    // The offset puts the probe away from the finger, at the working end. With {-50, 110}, a
    // finger at {291, 243} puts it exactly on the apple's cut at {241, 353}.
    probe->position = touch_point + probe_offset;
    return probe->meets(zone);
}

void Juice_Making_View::Touch_Ended() {
    if (!Listening()) return;
    switch (phase) {
        case Phase::Knife_To_Apple: knife->run(move_to(0.2, Knife_Home), Then_Wait_For(Cut_Apple)); break;
        case Phase::Knife_To_Banana: knife->run(move_to(0.2, Knife_Home), Then_Wait_For(Cut_Banana)); break;
        case Phase::Piece: Return_Piece(); break;
        case Phase::Blender: blender->run(move_to(0.5, Blender_Home), Then_Wait_For(Blender_Onto_Bowl)); break;
        // The cutting phases return here without being reset, so the finger may be lifted between
        // strokes and the cutting goes on with the next touch.
        default: return;
    }
    phase = Phase::None;
}

// ---- The apple ----

void Juice_Making_View::Start_Apple_Cuts() {
    hand->Off();
    phase = Phase::Apple_Cuts;
    knife->visible = false;
    // The tag outlasts this phase: it keeps the knife from being picked again when it reappears
    // with the step still at Cut_Apple.
    knife->tag = Used;
    cutting_line->position = Park_Position;
    apple_knife->position = Apple_Strokes[0].from;
    // The pause keeps the knife busy, so the movement that brought it here does not make the first
    // cut at once.
    apple_knife->run(show(), delay(0.5), [this] { Show_Cut(); });
}

// A cut needs a finger that moves over the knife, so the hand shows the stroke the knife then makes.
void Juice_Making_View::Show_Cut() {
    hand->Glide_Tip(Apple_Strokes[cuts_made].from, Apple_Strokes[cuts_made].to);
}

void Juice_Making_View::Cut_The_Apple() {
    hand->Off();
    play_sound("snd_knife_select.mp3");
    Vibrate(35);
    const auto cut_through = [this] { Apple_Cut_Made(); };
    // The last delay runs after the knife has been set to its next stroke, so one long swipe does
    // not start the next cut immediately.
    apple_knife->run(move_to(0.2, Apple_Strokes[cuts_made].to), cut_through, delay(0.2));
}

void Juice_Making_View::Apple_Cut_Made() {
    const auto split = [](Sprite* whole, Sprite* one, Sprite* other) {
        whole->visible = false;
        one->visible = other->visible = true;
    };
    // Counted first, so the number names the cut just made and also indexes the next stroke. After
    // the third cut it is 3, which is past the last stroke.
    ++cuts_made;
    if (cuts_made == 1) split(apple, halves[0], halves[1]);
    if (cuts_made == 2) split(halves[0], pieces[0].on_board, pieces[1].on_board);
    if (cuts_made == 3) split(halves[1], pieces[2].on_board, pieces[3].on_board);

    if (cuts_made < std::ssize(Apple_Strokes)) {
        apple_knife->position = Apple_Strokes[cuts_made].from;
        return Show_Cut();
    }
    // The phase remains Apple_Cuts until something else is picked. Without the tag, a finger
    // moving over the hidden knife could start a fourth cut and read beyond Apple_Strokes.
    apple_knife->tag = Used;
    apple_knife->visible = false;
    // The carried knife takes over where the cutting knife stopped, and this must come before
    // Leave reads its height.
    knife->position = apple_knife->position;
    knife->visible = true;
    knife->run(Leave(*knife), [this] { Bring_Bowl(Then_Wait_For(Apple_Into_Bowl)); });
}

// ---- Pieces into the bowl ----

void Juice_Making_View::Pick_Piece() {
    // A banana slice flying home leaves the step at Banana_Into_Bowl, so held is what blocks a
    // second pick until it has landed.
    if (held) return;
    for (Piece& piece : pieces) {
        // Opacity doubles as the piece's state: 254 and 253 look almost the same as 255 but mark
        // it as held or already in the bowl.
        if (piece.step != step || piece.on_board->opacity != Ready || !Touched(*piece.on_board)) continue;
        held = &piece;
        if (step == Apple_Into_Bowl) step = Apple_Piece_Held;
        piece.on_board->opacity = Held;
        piece.on_board->set_z(Held_Z);
        return Pick(*piece.on_board, Phase::Piece);
    }
}

void Juice_Making_View::Return_Piece() {
    const auto lay_down = [this] {
        held->on_board->set_z(Board_Z);
        held->on_board->opacity = Ready;
        held = nullptr;
    };
    // The home and step are read from held while the sequence is being built. By the time the step
    // is restored, lay_down has set held to null.
    held->on_board->run(move_to(0.2, held->home), lay_down, Then_Wait_For(held->step));
}

void Juice_Making_View::Drop_Piece() {
    const Piece& dropped = *std::exchange(held, nullptr);
    play_sound("item_back_to_place_2.mp3");
    // Cleared so that lifting the finger afterwards does not send the piece home.
    phase = Phase::None;
    dropped.on_board->position = Park_Position;
    dropped.on_board->opacity = In_Bowl;
    dropped.in_bowl->visible = true;

    const auto remains = [&](const Piece& piece) { return piece.step == dropped.step && !piece.in_bowl->visible; };
    // The dropped piece already shows in the bowl and no longer counts. The first three apple
    // pieces lead back to Apple_Into_Bowl, the fourth to Bowl_Moving.
    step = std::ranges::any_of(pieces, remains) ? dropped.step : Bowl_Moving;
    if (step != Bowl_Moving) return;

    if (dropped.step == Apple_Into_Bowl) {
        bowl_back->run(Leave(*bowl_back));
        bowl_front->run(Leave(*bowl_front));
        banana_plate->run(delay(0.5), move_to(0.5, {226, 332}), Then_Wait_For(Take_Banana));
    } else {
        blender->run(delay(0.5), move_to(0.5, Blender_Home), Then_Wait_For(Blender_Onto_Bowl));
    }
}

// ---- The banana ----

void Juice_Making_View::Lift_Banana() {
    banana_plate->visible = false;
    banana->position = {239, 380};
    step = Peel_Banana;
    HandMoveCall();
}

void Juice_Making_View::Peel() {
    play_sound("item_pick_up.mp3");
    ++strips_peeled;
    // The first tap shows Banana_open_2.png and the fourth Banana_open_5.png.
    banana->set_image(numbered("Banana_open_%d.png", strips_peeled + 1));
    if (strips_peeled < 4) return HandMoveCall();

    hand->Off();
    // The plate sprite returns with the peeled banana as its picture, while the sprite that was
    // peeled slides away.
    banana_plate->set_image("openbanana.png");
    banana_plate->visible = true;
    banana->run(Leave(*banana));
    knife->run(delay(0.5), move_to(0.5, Knife_Home), Mark_Cut({246, 314}), Then_Wait_For(Cut_Banana));
}

void Juice_Making_View::Start_Banana_Cut() {
    hand->Off();
    phase = Phase::Banana_Cut;
    knife->visible = false;
    knife->tag = Used_Twice;
    cutting_line->position = Park_Position;
    banana_knife->run(show(), delay(0.5));
}

void Juice_Making_View::Cut_The_Banana() {
    const auto fall_apart = [this] {
        banana_plate->position = Park_Position;
        for (const Piece& slice : std::span(pieces).subspan(Apple_Pieces)) slice.on_board->visible = true;
    };
    // Set before the stroke starts, because the phase stays Banana_Cut and a further swipe must
    // not cut again.
    banana_knife->tag = Used;
    play_sound("item_back_to_place_2.mp3");
    banana_knife->run(move_by(0.2, {0, -150}), fall_apart, delay(0.3), move_to(0.5, Off_Screen(318)), [this] {
        Celebrate({327, 399});
        Bring_Bowl(Then_Wait_For(Banana_Into_Bowl));
    });
}

// ---- The blender ----

void Juice_Making_View::Drop_Blender() {
    play_sound("item_back_to_place_2.mp3");
    // With the phase cleared, lifting the finger does not fly the blender back to Blender_Home.
    phase = Phase::None;
    blender->position = {384, 876};
    blender->set_z(Tool_Z);
    bowl_front->set_z(Held_Z);           // the beaters stand inside the bowl
    drop_target->position = {411, 851};  // it is the button's hit area from now on
    step = Blender_Button;
    HandMoveCall();
}

void Juice_Making_View::Start_Blender() {
    // Changed first, so a second tap on the button finds no matching step.
    step = Blending;
    blender_switch->set_image("Use_Blender_on.png");
    play_sound("machine_button.mp3");
    hand->Off();
    for (Sprite* beater : beaters) {
        beater->run(forever(animate(0.2, {"Use_Blender_Handl_2.png", "Use_Blender_Handl_1.png"})));
    }
    for (int i = 0; i < std::ssize(pieces); ++i) {
        const int degrees = Piece_Plans[i].rocking;
        // A piece with 20 swings 20 degrees one way and back in 0.4 seconds, ending each round at
        // its starting angle.
        pieces[i].in_bowl->run(forever(rotate_by(0.2, -degrees), rotate_by(0.2, degrees)));
    }
    audio().loop("Blending_Start.mp3");

    // The mix replaces the pieces after 3 seconds, and the blender runs on until the call at 7.
    run(delay(3), [this] {
        mix->visible = true;
        for (const Piece& piece : pieces) {
            piece.in_bowl->stop_actions();
            piece.in_bowl->visible = false;
        }
    });
    after(7, &Juice_Making_View::Stop_Blender);
}

void Juice_Making_View::Stop_Blender() {
    for (Sprite* beater : beaters) beater->stop_actions();
    // This comes before the closing sound, which the same call could otherwise cut off.
    audio().stop_effects();
    play_sound("Blending_End.mp3");
    Celebrate({331, 509});
    // Lifted before Leave reads the height, so the blender slides out at y = 976 instead of 876.
    blender->position.y += 100;
    blender_switch->set_image("Use_Blender_off.png");
    blender_switch->position.y += 100;
    blender->run(Leave(*blender), [this] { Level_Complete(); });
}

}  // namespace game
