/*
 * Plays a chain of steps that tidies a yard, builds a home and feeds a baby. Tool_Entry_Exit moves
 * `step` on and slides the next tool in, and Tool_Indication then points at it and takes touches
 * again. A touch hides the lying tool and hands its picture to held_tool, moves go to the handler
 * of the step, and letting go sends the tool home and brings the hint back. A handler that finds
 * its goal met calls Step_Done, which turns input off and sets the time of the next
 * Tool_Entry_Exit.
 */
#include "mother_baby/Home_Making.h"

#include "shell/Hint_Gesture.h"

namespace game {
namespace {

// The length of this list sets the number of stains, and the filling of the bar in Mob_Action
// counts on three.
constexpr std::array<Vec2, 3> Stain_Places{{{429.23, 556.08}, {214.09, 523.72}, {418.99, 412.16}}};

// clang-format off
constexpr std::array<Vec2, Home_Making::Trash_Count> Trash_Places{{
    {434.35, 573.96}, {424.11, 147.32}, {290.13, 507.54}, {465.07, 335.52},
    {565.76, 232.48}, {81.92, 493.06},  {591.36, 459.85}, {181.76, 580.77},
}};

// An entry has the same index as its sprite in `leaves`, by which LeafTool_Action finds the place
// on the pile.
struct Leaf {
    Vec2 in_yard;
    Vec2 on_pile;
};
constexpr std::array<Leaf, Home_Making::Leaf_Count> Leaves{{
    {{201.39, 469.21}, {320.15, 437.71}}, {{290.13, 328.71}, {311.47, 458.14}}, {{351.57, 238.44}, {291.84, 443.67}},
    {{409.60, 430.04}, {296.96, 418.97}}, {{317.44, 564.59}, {318.29, 410.46}}, {{312.32, 434.30}, {345.60, 418.97}},
    {{407.89, 377.24}, {357.55, 445.37}}, {{448.00, 504.13}, {341.33, 461.55}}, {{104.11, 425.78}, {323.41, 436.00}},
    {{201.39, 359.36}, {336.21, 451.33}}, {{486.40, 433.45}, {331.09, 436.86}}, {{124.59, 540.75}, {315.73, 428.34}},
}};

constexpr Vec2 Flower_Place{100.2, 283.51};

struct Home_Part {
    Vec2 place;
    int z;
};
// The parts are offered in this order. Entry n - 1 goes with the pictures HM_Thumb_n and
// HM_SetPart_n, and Cushion_Part and Bowl_Part count from 1 too, so an entry that moves takes its
// pictures and these numbers with it.
constexpr std::array<Home_Part, Home_Making::Part_Count> Home_Parts{{
    {{125.44, 602.91}, 2}, {{512.85, 602.91}, 2},  // wings
    {{84.63, 476.03}, 2},  {{553.81, 476.03}, 2},  // bushes
    {{104.96, 768.97}, 2}, {{535.04, 771.52}, 2},  // the wings' roofs
    {{320, 832.84}, 1},    {{321.71, 703.4}, 2},   // gable, awning
    {{482.99, 488.8}, 4},  {{158.57, 487.1}, 4},   // lamps
    {{315.36, 866.05}, 5}, {{317.44, 616.55}, 1},  // roof, door
    {{327.68, 719.97}, 6}, {{323.41, 327}, 2},     // sign, rug
    {{314.03, 434.24}, 3}, {{292.83, 764.05}, 7},  // steps, bunting
    {{194.56, 874.56}, 7}, {{402.77, 872.86}, 7},  // bird, butterfly
    {{331.09, 338.92}, 2}, {{557.23, 149.02}, 8},  // cushion, toys
    {Baby_Bowl::Place, 8}, {Flower_Place, 8},
}};
// clang-format on
constexpr int Cushion_Part = 19;
constexpr int Bowl_Part = 21;

constexpr Vec2 Rightwards{1000, 0};
constexpr Vec2 Leftwards{-1000, 0};
constexpr Vec2 Flung_Away{-1200, 0};
constexpr Vec2 Bin_Middle{130, 230};
constexpr int Burst_Z = 15;

constexpr Vec2 Middle_Grip{0.5, 0.5};
constexpr Vec2 Pan_Grip{0.88, 0.8};
// Where a trash item or a home part is held, so that the finger does not hide it.
constexpr Vec2 Above_Finger{0, 30};
// Where a tool works, from the lower left corner of its box.
constexpr Rect Scraping_Edge{0, 0, 50, 100};
constexpr Rect Wet_Patch{25, 25, 100, 50};

// Beyond the design space by `margin`, and by as much again as the screen is wider.
Vec2 Off_Left(double margin, double y) {
    // A hand parked with a margin of 800 and slid in by 1000 rests at 200 - Max_Gap_WIDTH, so it
    // keeps its distance from the edge of a wider screen.
    return {-margin - Max_Gap_WIDTH, y};
}

Vec2 Off_Right(double margin, double y) {
    return {Design_Size.width + margin + Max_Gap_WIDTH, y};
}

Action Slide_Out_To(Vec2 park) {
    return sequence(back_in(move_to(0.75, park)), hide());
}

// The first pass is shorter, since it starts in mid-sky.
void Drift(Sprite& cloud, double first_pass, double later_passes) {
    const float y = cloud.position.y;
    const auto pass = [y](double seconds) { return sequence(move_to(seconds, {-100, y}), place({740, y})); };
    // From x 80 the first pass covers 180 units in 5 seconds, and each later one the full 840 from
    // 740 to -100 in 20 seconds, which is nearly the same speed.
    cloud.run(pass(first_pass), forever(pass(later_passes)));
}

}  // namespace

// ---- The scene ----

Home_Making::Home_Making() : Activity({.direction = Left_Row, .first_step = Opening, .hint_z = 13, .panel_z = 14}) {
    Build_Yard();
    Build_Yard_Tools();
    Build_Home();
    // Must follow Build_Home, since the bowl is made from an entry of `parts`.
    Build_Care_Things();

    progress = &add<Progress_Panel>({.at = Off_Right(970, 568), .rotation = 90, .z = 13, .visible = false},
                                    "ProgresBar_1.png", "ProgresBar_2.png", FillFrom::Right);
    held_tool = &add<Held_Tool>({.z = 12});
    // This and `sprinkle` are children of held_tool and follow whatever it shows, so their places
    // suit one picture each: the mop's and the jug's. Only the handlers of those two steps start
    // them.
    dust = &held_tool->add<Particles>({.at = {140, 40}, .scale = {0.7, 1}, .z = -1}, "MOB_DUST_Particle.plist",
                                      Positioning::Grouped);
    sprinkle = &held_tool->add<Particles>({.at = {63, 315}, .z = 1}, "WaterJug_Particle.plist", Positioning::Grouped);

    after(0.5, &Home_Making::Enter_Effects);
    after(1, &Home_Making::Tool_Entry_Exit);
}

void Home_Making::Build_Yard() {
    background = &add_sprite("BG_HomeMaking.jpg", {.at = Screen_Centre});
    clouds = {&add_sprite("HM_Cloud_1.png", {.at = {80, 1050}, .opacity = 0}),
              &add_sprite("HM_Cloud_2.png", {.at = {320, 975}, .opacity = 0}),
              &add_sprite("HM_Cloud_3.png", {.at = {560, 900}, .opacity = 0})};
    add_sprite("HM_Tree.png", {.at = {23.89, 881.38}});

    // In turns, so that they lie over one another as litter does.
    for (int i = 0; i < Leaf_Count; ++i) {
        const auto lay = [&](const char* format, Vec2 at) {
            return &add_sprite(numbered(format, i + 1), {.at = at, .scale = Item_Scale});
        };
        // With 3 stains, 8 pieces of trash and 12 leaves, the first three rounds lay one of each,
        // the next five a piece of trash and a leaf, and the last four a leaf alone.
        if (i < std::ssize(Stain_Places)) stains.push_back(lay("HM_FloorDirt_%d.png", Stain_Places[i]));
        if (i < Trash_Count) yard_trash.push_back(lay("HM_STrash_%d.png", Trash_Places[i]));
        leaves.push_back(lay("HM_Leaf_%d.png", Leaves[i].in_yard));
    }
}

void Home_Making::Build_Yard_Tools() {
    // Parked at a fixed x, without the gap of Off_Left: it comes to rest at -870 + 1000 = 130, and
    // Dustbin_Action and Leaf_Put_Dustbin test fixed boxes around that place.
    bin = &Add_Hidden("HM_TrashBack.png", {-870, 155}, 0);
    for (int n = 1; n <= Trash_Count; ++n) {
        bin_trash.push_back(&bin->add_sprite(numbered("HM_Trash_%d.png", n), {.at = {210, 480}, .visible = false}));
    }
    // Added after the trash, so that a piece dropping in passes behind the bin's front.
    bin->add_sprite("HM_TrashFront.png", {.at = bin->size.centre()});
    mop = &Add_Hidden("HM_Mob_1.png", Off_Left(900, 210), 2);
    rake = &Add_Hidden("HM_LeafTool.png", Off_Right(900, 210), 2);
    pan = &Add_Hidden("HM_LeafPan.png", Off_Right(920, 130), 2);
    // The lying pan gets the anchor it is held by, so that one position means the same place for
    // it and for held_tool.
    pan->anchor = Pan_Grip;
}

void Home_Making::Build_Home() {
    left_hand = &Add_Hidden("HM_Hand_Panel.png", Off_Left(800, 120), 12);
    right_hand = &Add_Hidden("HM_Hand_Panel.png", Off_Right(800, 120), 12);
    right_hand->flip_x = true;
    for (int n = 1; const Home_Part& part : Home_Parts) {
        thumbs.push_back(&Add_Hidden(numbered("HM_Thumb_%d.png", n), Off_Left(700, 160), 12));
        parts.push_back(&Add_Hidden(numbered("HM_SetPart_%d.png", n), part.place, part.z));
        // The number goes up only here, after both pictures have used it.
        thumbs.back()->tag = n++;
    }
}

void Home_Making::Build_Care_Things() {
    // Stays hidden at scale 0, with its idle already running, until Home_Set_Action has the
    // cushion in place.
    baby =
        &add<Skeleton>({.at = {320, 305}, .scale = 0, .z = 3, .visible = false}, "Kitty_baby.json", "Kitty_baby.atlas");
    baby->loop("idle_Happy");
    Enter_All_Slot_Maintain();

    // A second picture of the flowers, behind the background and so out of sight.
    // Flower_Jug_Action uses its box as the place to water, and its wearing off as the measure of
    // water still needed.
    thirst = &add_sprite("HM_SetPart_22.png", {.at = Flower_Place, .scale = Item_Scale, .z = -10});
    bowl.emplace(*this, *parts[Bowl_Part - 1]);
    jug = &Add_Hidden("HM_FlowerJug.png", Off_Left(825, 125), 12);
    scoop = &Add_Hidden("HM_FoodTool.png", Off_Left(825, 100), 12);
    bottle = &Add_Hidden("HM_Food_Water.png", Off_Left(825, 110), 12);
}

void Home_Making::Enter_All_Slot_Maintain() {
    for (const char* slot :
         {"Dirty", "New_Daiper", "oil", "R_DSV_Nail", "L_DSV_Nail", "R_DSV_Cut_Nail", "L_DSV_Cut_Nail"}) {
        baby->hide_slot(slot);
    }
}

void Home_Making::Enter_Effects() {
    clouds[0]->run(fade_to(1, 200));
    clouds[1]->run(fade_to(1, 255));
    clouds[2]->run(fade_to(3, 225));
    Cloud1_Run();
    Cloud2_Run();
    Cloud3_Run();
}

void Home_Making::Cloud1_Run() {
    Drift(*clouds[0], 5, 20);
}

void Home_Making::Cloud2_Run() {
    Drift(*clouds[1], 10, 22);
}

void Home_Making::Cloud3_Run() {
    Drift(*clouds[2], 12.5, 24);
}

// ---- The step driver ----

// Input is off between the steps, and each step's first hint switches it on.
void Home_Making::Tool_Entry_Exit() {
    switch (Next_Step()) {
        case Trash: input().set_enabled(false); return Bring_In(*bin, Rightwards);
        case Rake: return Bring_In(*rake, Leftwards);
        case Fill_Pan: return Commom_Tool_Done(*rake, *pan);
        // The full pan already lies in the yard, where Leaf_Put has left it, so nothing has to
        // slide in.
        case Empty_Pan: return after(0.25, &Home_Making::Tool_Indication);
        // The bin stays through the raking, because the pan is emptied into it, and leaves only
        // now.
        case Mop: return Commom_Tool_Done(*bin, *mop);
        case Building:
            Progress_Entry_Exit();
            Commom_Tool_Done(*mop, Offered_Thumb());
            // Waits the same 0.95 seconds as the thumb in Commom_Tool_Done, so that the hand and
            // the part on it come in together.
            return left_hand->run(delay(0.95), Slide_In(0.75, Rightwards));
        case Watering: return Bring_In(*jug, Rightwards);
        case Meal: Progress_Entry_Exit(); return Commom_Tool_Done(*jug, *scoop);
        case Drink: return Bring_In(*bottle, Rightwards);
        case Ending: return after(2, &Home_Making::Tool_Indication);
        default: return;
    }
}

void Home_Making::Bring_In(Sprite& tool, Vec2 way) {
    tool.run(sound("Tool_Exit.mp3"), Slide_In(0.75, way));
    after(0.8, &Home_Making::Tool_Indication);
}

void Home_Making::Commom_Tool_Done(Sprite& old, Sprite& next) {
    // `step` is already the new one here. The rake and the pan both belong to the right edge, so
    // that change goes out and comes in on the right, and the other changes do so on the left.
    const Vec2 out = step == Fill_Pan ? Rightwards : Leftwards;
    play_sound("Tool_Exit.mp3");
    held_tool->run(back_in(move_by(0.5, Flung_Away)));
    old.run(delay(0.2), Slide_Out(0.75, out));
    next.run(delay(0.95), sound("Tool_Exit.mp3"), Slide_In(0.75, -out));
    // The new tool is at rest after 0.95 + 0.75 = 1.7 seconds. An earlier hint would point at a
    // place the tool has not reached.
    after(1.8, &Home_Making::Tool_Indication);
}

void Home_Making::Progress_Entry_Exit() {
    // Calls must alternate, since each turns the bar's state around. The mop and the jug bring it
    // in at their first touch, and ask Is_In() so that a second touch does not send it out;
    // Building and Meal send it away.
    if (progress->Toggle("")) return progress->run(back_out(move_by(0.5, Leftwards)));
    progress->run(Slide_Out(0.5, Rightwards));
}

void Home_Making::Step_Done(double next_after) {
    // The wait given here must outlast what the handler has just set going: 0.21 seconds, for one,
    // cover the 0.2 of Tool_End's way home.
    Finish_Step();
    input().set_enabled(false);
    after(next_after, &Home_Making::Tool_Entry_Exit);
}

// ---- The hints ----

void Home_Making::Tool_Indication() {
    Reset_Hints();
    Touch_Enable();
    // The arrow's tip well inside what it shows, where a fingertip beside it still takes it.
    switch (step) {
        // A binned piece stays hidden, as it is not sent home, so the arrow goes on to a piece
        // that still lies in the yard.
        case Trash: return Point_Down(First_Shown(yard_trash), {0, 80});
        case Rake: return Point_Left(*rake, {80, 50});
        case Fill_Pan:
        case Empty_Pan: return Point_Down(pan, {-60, 40});
        case Mop: return Point_Left(*mop, {30, 50});
        case Building: return Point_Down(&Offered_Thumb(), {0, 100});
        case Watering: return Point_Down(jug, {50, 160});
        case Meal: return Point_Down(scoop, {-5, 85});
        case Drink: return Point_Down(bottle, {-5, 100});
        case Ending:
            HM_STN->Hide_All_Btn();
            Particle(*this, Screen_Centre, 0.2, Falling_Stars, Burst_Z);
            return HM_STN->Level_Complete_Call();
        default: return;
    }
}

void Home_Making::Tap_Indication() {
    Reset_Hints();
    switch (step) {
        case Trash:
        case Empty_Pan: return Point_Down(bin, {0, 160});
        case Rake: return Point_Down(First_Untouched(leaves), Vec2{0, 70} - Work_From_Finger(Scraping_Edge));
        case Fill_Pan: return Point_Down(leaves.front(), Vec2{10, 100} - Work_From_Finger(Scraping_Edge));
        case Mop: {
            // Once the last stain is gone, the step still waits for one more move of the mop.
            const Sprite* stain = First_Untouched(stains);
            return Point_Down(stain ? stain : stains.back(), Vec2{0, 70} - Work_From_Finger(Wet_Patch));
        }
        case Building: {
            // The silhouette marks where the part goes, which is held above the finger.
            Sprite& place = Offered_Place();
            place.run(show(), Flashing(20));
            return Tell_Hint(*this, place, Hint_Gesture::Kind::Tap, {place.box().centre() - Above_Finger});
        }
        case Watering: return Point_Left(*thirst, Vec2{90, 10} - Work_From_Finger(Wet_Patch));
        case Meal:
        case Drink: return Point_Down(&bowl->front, {0, 250});
        default: return;
    }
}

// The arrow shows where the finger goes, and a tool works away from the finger.
Vec2 Home_Making::Work_From_Finger(const Rect& from_corner) const {
    // The distance from the finger to the middle of the tool's working end. Taking it from a
    // target gives the place for the finger: if the tool works 60 units left of the finger, the
    // arrow points 60 units right of the stain.
    return Working_End(from_corner).centre() - held_tool->position;
}

void Home_Making::Point_Down(const Node* thing, Vec2 offset) {
    // A search that finds nothing left gives null, and then no new arrow is shown.
    if (thing) HM_Hand->Arrow1Indi(thing->position + offset, 0.2, Item_Scale, 180, Endless, false);
}

void Home_Making::Point_Left(const Node& thing, Vec2 offset) {
    HM_Hand->Arrow1Indi(thing.position + offset, 0.2, Item_Scale, -90, Endless, true);
}

// ---- Touches ----

void Home_Making::Touch_Began() {
    if (Step_Finished() || !Ready_For_Touch({held_tool, progress, &progress->bar})) return;
    switch (step) {
        case Trash: return Pick_Trash();
        case Rake:
            if (Pick(*rake, "HM_LeafTool.png", {0.7, 0.7})) held_tool->run(forever(Rock(0.2, -5)));
            break;
        case Fill_Pan: Pick(*pan, "HM_LeafPan.png", Pan_Grip); break;
        case Empty_Pan: Pick(*pan, "HM_LeafPan2.png", Pan_Grip); break;
        case Mop:
            if (!Pick(*mop, "HM_Mob_1.png", {0.25, 0.65})) break;
            if (!progress->Is_In()) Progress_Entry_Exit();
            return Tool_Action();
        case Building: Pick(Offered_Thumb(), numbered("HM_SetPart_%d.png", offered_part), Middle_Grip); break;
        case Watering:
            if (Pick(*jug, "HM_FlowerJug.png", {0.65, 0.85}) && !progress->Is_In()) Progress_Entry_Exit();
            break;
        // The step has two halves. Until the food is poured, a touch can take the scoop; after
        // that the scoop stays hidden, Pick refuses it, and the touch counts for the bowl alone.
        // Drink works in the same way.
        case Meal:
            if (Pick(*scoop, "HM_FoodTool2.png", Middle_Grip)) bowl->front.visible = true;
            return Tap_Bowl();
        case Drink: Pick(*bottle, "HM_Food_Water.png", Middle_Grip); return Tap_Bowl();
        default: break;
    }
}

void Home_Making::Touch_Moved() {
    if (!tool_held) return;
    held_tool->position = touch_point + (step == Trash || step == Building ? Above_Finger : Vec2{});
    // Building does nothing while the part moves, since Home_Set_Action judges its place once,
    // when it is let go.
    switch (step) {
        case Trash: return Dustbin_Action();
        case Rake: return LeafTool_Action();
        case Fill_Pan: return Leaf_Put();
        case Empty_Pan: return Leaf_Put_Dustbin();
        case Mop: return Mob_Action();
        case Watering: return Flower_Jug_Action();
        case Meal: return FoodTool_Action();
        case Drink: return FoodWater_Action();
        default: return;
    }
}

void Home_Making::Touch_Ended() {
    if (!tool_held) return;
    if (step == Building) return Home_Set_Action();
    Tool_End();
    after(0.2, &Home_Making::Tool_Indication);
}

bool Home_Making::Pick(Sprite& thing, const std::string& picture, Vec2 anchor) {
    // A hidden thing still has a box, so without the test of `visible` a piece already binned
    // could be taken again from where it lay.
    if (!thing.visible || !Touched(thing)) return false;
    Click_Common_Action(thing, picture, anchor);
    return true;
}

void Home_Making::Click_Common_Action(Sprite& thing, const std::string& picture, Vec2 anchor) {
    play_sound("Tap_Button.mp3");
    picked = &thing;
    thing.visible = false;
    held_tool->Take(picture, touch_point, {.anchor = anchor});
    // Must follow Take: the hint works out its place from the box and the position of held_tool,
    // which have to be those of the new picture.
    Tap_Indication();
    Begin_Drag();
}

void Home_Making::Tool_End() {
    play_sound("Tool_Exit.mp3");
    held_tool->Stop_Particles();
    // Needs `picked` from Click_Common_Action. The place it goes to is that of the lying sprite,
    // so a handler that wants the tool elsewhere moves that sprite first.
    held_tool->Send_Home(*picked, 0.2);
    Reset_Began();
}

Rect Home_Making::Working_End(const Rect& from_corner) const {
    // Measured afresh at each call, as the tool moves. With the box's corner at (200, 300),
    // Wet_Patch covers x 225 to 325 and y 325 to 375.
    const Rect tool = held_tool->box();
    return {tool.x + from_corner.x, tool.y + from_corner.y, from_corner.width, from_corner.height};
}

// ---- Tidying the yard ----

void Home_Making::Pick_Trash() {
    for (int n = 1; n <= Trash_Count; ++n) {
        if (!Pick(*yard_trash[n - 1], numbered("HM_Trash_%d.png", n), {0.5, 0})) continue;
        // Kept for Dustbin_Action, which shows the piece of the same number inside the bin.
        picked_trash = n;
        return;
    }
}

void Home_Making::Dustbin_Action() {
    if (!held_tool->box().meets({20, 200, 230, 150})) return;
    Sprite& binned = *bin_trash.at(picked_trash - 1);
    held_tool->run(move_to(0.3, {135, 282}), hide());
    // The bin's own copy takes over when the held piece hides after 0.3 seconds, and lands at 0.6,
    // before the next hint at 0.8.
    binned.run(delay(0.3), show(), sound("Trash_Object.mp3"), move_to(0.3, {195, 315}));
    Reset_Began();
    if (++trash_count < Trash_Count) return after(0.8, &Home_Making::Tool_Indication);
    Appriciation();
    Particle(*this, Bin_Middle, 0.1, Plain_Burst, Burst_Z);
    Step_Done(1);
}

// One leaf a move.
void Home_Making::LeafTool_Action() {
    Sprite* leaf = First_Untouched_Under(leaves, Working_End(Scraping_Edge));
    if (!leaf) return;
    HM_Hand->HideArrow1();
    // Marked before it starts to move, so that the next move of the rake does not take the same
    // leaf again in its half second of flight.
    leaf->tag = Done;
    leaf->run(together(rotate_by(0.5, 360), move_to(0.5, Leaves[Index_Of(leaves, leaf)].on_pile)));
    tool_sound.Rub(*background, "Mask.mp3", 0.25);
    Leaf_Collected();
}

void Home_Making::Leaf_Collected() {
    // Counts marks, not arrivals: the last leaf may still be gliding to the pile when the step
    // ends.
    if (First_Untouched(leaves)) return;
    Tool_End();
    Step_Done(0.25);
}

// The first leaf stands for the pile.
void Home_Making::Leaf_Put() {
    if (!leaves.front()->box().meets(Working_End(Scraping_Edge))) return;
    for (Sprite* leaf : leaves) leaf->visible = false;
    pan->set_image("HM_LeafPan2.png");
    // Must come before Tool_End, which sends held_tool to this same sprite. The pan thus settles
    // here with the leaves in it, ready for Empty_Pan.
    pan->position = {429, 483};
    Tool_End();
    Step_Done(0.25);
}

void Home_Making::Leaf_Put_Dustbin() {
    if (!held_tool->box().meets({20, 230, 200, 70})) return;
    // Ends the drag without Tool_End, since the pan is not to go home: it tips, changes to the
    // empty picture and flies off. That takes 0.2 + 0.2 + 1 = 1.4 seconds, within the 1.5 given to
    // Step_Done.
    Reset_Began();
    const auto praise = [this] {
        Appriciation();
        Particle(*this, Bin_Middle, 0.1, Plain_Burst, Burst_Z);
    };
    held_tool->position = {227, 369};
    held_tool->run(rotate_to(0.2, -20), sound("Tool_Exit.mp3"), change_image("HM_LeafPan.png"), rotate_to(0.2, 0),
                   praise, back_in(move_by(1, Flung_Away)));
    Step_Done(1.5);
}

void Home_Making::Tool_Action() {
    // Two separate runs, so that the mop changes its picture and rocks at the same time.
    held_tool->run(forever(Frames(0.2, "HM_Mob_%d.png", {1, 2})));
    held_tool->run(forever(Rock(0.2, -5)));
}

void Home_Making::Mob_Action() {
    // Moves that come while the bar is still filling do not count, so each rub adds its whole
    // share.
    if (progress->Filling()) return;
    if (Sprite* stain = First_Untouched_Under(stains, Working_End(Wet_Patch))) {
        dust->restart_unless_active();
        HM_Hand->HideArrow1();
        progress->Fill(100.0 / 153, 0.01);  // 51 rubs a stain
        // The 5 and the 153 belong together: an opacity of 255 lasts for 255 / 5 = 51 rubs, and
        // three stains for 153. With one changed alone, the bar and the last stain would no longer
        // finish together.
        if (Wear_Off(*stain, 5)) {
            Particle(*this, stain->position, 0.1, Plain_Burst, Burst_Z);
            Tap_Indication();
        }
        tool_sound.Rub(*background, "Mask.mp3", 0.25);
    }
    // Stands outside the search for a stain, because by the time the bar is full there may be no
    // untouched stain left to find.
    if (!progress->Full()) return;
    Appriciation();
    Tool_End();
    Step_Done(0.21);
}

// ---- Building the home ----

void Home_Making::Home_Set_Action() {
    Sprite& part = Offered_Place();
    const auto middle = [](const Node& node) { return Rect::around(node.box().centre(), {40, 40}); };
    // Ends the flashing of the silhouette, which would otherwise go on over the placed part.
    part.stop_actions();
    part.colour = White;
    // Compares small squares around the two middles, so that a large part does not snap in when
    // merely its edge touches the place.
    if (!middle(*held_tool).meets(middle(part))) {
        part.visible = false;
        Tool_End();
        return after(0.2, &Home_Making::Tool_Indication);
    }

    part.visible = true;  // now the part itself
    End_Hint(part);
    Reset_Began();
    input().set_enabled(false);
    Vibrate(25);
    part.tag = Done;
    Offered_Thumb().opacity = 0;
    held_tool->visible = false;
    // Parts 5, 10, 15 and 20 are praised here, and the last one, 22, in its own branch below.
    if (offered_part % 5 == 0) Appriciation();
    // Only one hand is in, but both can be sent, since each goes to a fixed place and the other is
    // already there. This also puts them back exactly where the next slide by a distance has to
    // start.
    left_hand->run(Slide_Out_To(Off_Left(800, 120)));
    right_hand->run(Slide_Out_To(Off_Right(800, 120)));

    if (offered_part == Part_Count) {
        play_sound("PanelIn.mp3");
        run(delay(0.75), [this] {
            Appriciation();
            Particle(*this, {320, 520}, 0, Plain_Burst, Burst_Z);
        });
        Step_Done(1.5);
    } else if (offered_part == Cushion_Part) {
        baby->run(delay(0.75), show(), scale_to(0.5, 0.4));
        // The baby appears after 0.75 seconds and grows for 0.5, so the next part waits 1.75
        // instead of the usual 0.75.
        Offer_Part(true, 1.75);
    } else {
        Offer_Part(random_int(1, 2) == 1, 0.75);
    }
}

// The next one, on a hand that has left the screen by then.
void Home_Making::Offer_Part(bool from_left, double wait) {
    // Goes up first, so that Offered_Thumb below is already the new part's.
    ++offered_part;
    const Vec2 way = from_left ? Rightwards : Leftwards;
    (from_left ? left_hand : right_hand)->run(delay(wait), Slide_In(0.75, way));
    // Build_Home parks every thumb on the left, so one that comes from the right has to be moved
    // over before it slides.
    Offered_Thumb().position = from_left ? Off_Left(700, 160) : Off_Right(700, 160);
    // The hint comes only when the thumb is at rest, and turns on the input that Home_Set_Action
    // turned off.
    Offered_Thumb().run(delay(wait), Slide_In(0.75, way), [this] { Tool_Indication(); });
}

// ---- The flowers and the baby ----

void Home_Making::Flower_Jug_Action() {
    if (progress->Filling()) return;
    if (thirst->tag == NoTag && thirst->box().meets(Working_End(Wet_Patch))) {
        sprinkle->restart_unless_active();
        HM_Hand->HideArrow1();
        // The same sum as for the mop, with one thing to wear off: 255 / 3 = 85 waterings fill the
        // bar just as `thirst` is used up.
        progress->Fill(100.0 / 85, 0.01);
        if (Wear_Off(*thirst, 3)) {
            Appriciation();
            Particle(*this, thirst->position, 0.1, Plain_Burst, Burst_Z);
        }
        tool_sound.Rub(*background, "add_powder.mp3", 2);
    }
    if (!progress->Full()) return;
    Tool_End();
    Step_Done(0.21);
}

// True when the tool has just arrived above the bowl. It then pours by itself, with input off.
bool Home_Making::Start_Pouring(Sprite& tool, Vec2 from) {
    // The mark on the tool keeps a further move from starting a second pour while the first one
    // runs.
    if (tool.tag == Done || !held_tool->box().meets({260, 420, 50, 50})) return false;
    input().set_enabled(false);
    HM_Hand->HideArrow1();
    tool.tag = Done;
    held_tool->position = from;
    return true;
}

void Home_Making::FoodTool_Action() {
    if (!Start_Pouring(*scoop, {240.64, 497.32})) return;
    bowl->Pour_Food();
    held_tool->run(rotate_to(0, 100), delay(1.9), rotate_to(0.1, 0), back_in(move_by(1, Flung_Away)),
                   [this] { Reset_Began(); });
    // The scoop tips for 1.9 seconds, rights itself in 0.1 and flies off in 1, so the bowl is
    // offered half a second after it has gone.
    after(3.5, &Home_Making::HandMoveCall);
}

void Home_Making::FoodWater_Action() {
    if (!Start_Pouring(*bottle, {441.17, 466.66})) return;
    bowl->Pour_Water();
    held_tool->run(Frames(0.1, "HM_Food_Water_%d.png", {1, 2, 3}), Frames(0.2, "HM_Food_Water_%d.png", {4, 5, 6, 7, 1}),
                   delay(0.2), back_in(move_by(1, Flung_Away)), [this] { Reset_Began(); });
    after(3, &Home_Making::HandMoveCall);
}

void Home_Making::HandMoveCall() {
    // Start_Pouring turned input off, and no Tool_Indication follows within the step, so it has to
    // be turned on here for the tap on the bowl.
    Touch_Enable();
    bowl->Offer();
}

void Home_Making::Tap_Bowl() {
    // Every touch of Meal and Drink comes here, even the one that takes the tool, so the bowl must
    // have been offered before a tap on it counts.
    if (!bowl->Offered() || !bowl->Tapped_At(touch_point)) return;
    input().set_enabled(false);
    FoodMove();
}

void Home_Making::FoodMove() {
    bowl->Lift();
    after(0.5, &Home_Making::Food_Eating);
}

void Home_Making::Food_Eating() {
    play_sound("WaterClean.mp3");
    baby->play("idle_eating");
    run(delay(1.5), [this] { baby->play_then_loop("idle_eating", "idle_Happy"); });
    bowl->Drain();
    // Ends Meal and Drink alike. The 3.5 seconds leave time for the first mouthful, for the
    // second, which starts at 1.5, and for the bowl to drain before anything new comes in.
    Step_Done(3.5);
}

}  // namespace game
