/*
 * Runs one scene from a messy room to a furnished one. Tool_Entry_Exit moves the step on and
 * brings in the dustbin, the mop or the decoration panel, and the touch handlers act by the
 * current step. Junk and mop share one held tool, with picked as the thing it stands for, so a
 * drag has to end through Garbage_Action or Tool_End. In the last step an icon opens a list, a
 * list button changes the current category's furnishing, and once all five furnishings are tagged
 * Done the rope drops; pulling it ends the level.
 */
#include "kitty_care/daily_life/RoomDecoration_View.h"

#include <algorithm>

#include "kitty_care/Dustbin.h"

namespace game {
namespace {

using enum RoomDecoration_View::Category;

constexpr std::array Categories{Floor, Wall, Carpet, Cradle, Toy};

struct Category_Facts {
    const char* picture;
    int first_item;  // what the room starts with
    const char* particles;
    Vec2 particle_point;
};
// Rows follow the enum from Floor on, as Picture and Room look up kind - 1: Cradle is 4 and finds
// row 3. No_Category would give -1, which at() takes for a huge index and answers with an
// exception, so it has to be turned away before a lookup.
constexpr std::array<Category_Facts, 5> Facts{{
    {"RDV_FloorBg_%d.png", 6, "RDV_FloorParticle.plist", {320, 195}},
    {"RDV_WallBg_%d.png", 6, "RDV_CillingParticle.plist", {320, 815}},
    {"RDV_Carpet_%d.png", 5, "RDV_CraddleParticle.plist", {324, 125}},
    {"RDV_CraddlesBack_%d.png", 3, "RDV_CraddleParticle.plist", {199, 502}},
    {"RDV_Toy_%d.png", 8, "RDV_ToyParticle.plist", {151, 885}},
}};

constexpr Vec2 Cradle_Place{199, 502};
constexpr std::array<Vec2, 3> Spot_Places{{{435.09, 330.67}, {123.73, 100.52}, {100.29, 310.63}}};
constexpr std::array<Vec2, 7> Junk_Places{{
    {84.48, 485.17},
    {289.28, 138.8},
    {95.57, 100.2},
    {295.25, 300.6},
    {116.05, 220.66},
    {92.16, 322.74},
    {442.88, 360.21},
}};

constexpr int Item_Count = 8;
// Full opacity is 255, so a spot takes 255 / 15 = 17 rubs, and three spots take 3 * 17 = 51. If
// the fade or the number of spots changes, Rubs_In_All must change too, or the bar and the floor
// will not finish together.
constexpr int Fade_A_Rub = 15;
constexpr int Rubs_In_All = 51;

// Where the decoration panel stands, before the screen's margin.
constexpr float Icons_Out = 700;
constexpr float List_Out = 570;

std::string Picture(RoomDecoration_View::Category kind, int item) {
    return kitty_asset(Facts.at(kind - 1).picture, item);
}

std::string Thumbnails(RoomDecoration_View::Category kind) {
    return kitty_asset("RDV_Thumbs_%d_", kind);
}

// Anywhere but on the decoration panel and along the top, where the settings buttons and the rope are.
bool In_The_Room(Vec2 point) {
    // Three strips stacked without a gap: y from -200 to 120, from 120 to 640, and from 640 to 890
    // plus the margin. The middle one stops at x = 400, short of the panel, so a touch at {500,
    // 300} is in none of them and leaves the list open.
    const std::array areas{
        Rect{-Max_Gap_WIDTH, -200, 640 + Max_Gap_WIDTH, 320},
        Rect{-Max_Gap_WIDTH, 120, 400 + Max_Gap_WIDTH, 520},
        Rect{-Max_Gap_WIDTH, 640, 640 + Max_Gap_WIDTH, 250 + Max_Gap_HEIGHT},
    };
    return std::ranges::any_of(areas, [=](const Rect& area) { return area.contains(point); });
}

}  // namespace

RoomDecoration_View::RoomDecoration_View() : Activity({.direction = Left_Row, .first_step = Opening, .hint_z = 3}) {
    Build_Room();
    Build_Mess();
    Build_Decoration_Panel();
    rope = &add<Done_Rope>({.at = {555, 1960 + Max_Gap_HEIGHT}, .z = 1});
    progress = &add<Progress_Panel>(
        {.at = {620 + Max_Gap_WIDTH, 568}, .scale = Item_Scale, .opacity = 0, .visible = false},
        kitty_asset("LD_Progressbar_Back.png"), kitty_asset("LD_Progressbar_Fill.png"), FillFrom::Bottom);
    held_tool = &add<Held_Tool>({.z = 2});
    wiper_particle = &held_tool->add<Particles>({.at = {142, 100}, .scale = 2, .rotation = 180, .z = 1},
                                                kitty_asset("RDV_Wiper.plist"));
    for (const Category kind : Categories) {
        const Category_Facts& facts = Facts.at(kind - 1);
        Room(kind).particles = &add<Particles>({.at = facts.particle_point, .z = 1}, kitty_asset(facts.particles));
    }

    after(0.4, &RoomDecoration_View::Preload_Sound);
    after(0.5, &RoomDecoration_View::Enter_Effect);
    after(1, &RoomDecoration_View::Tool_Entry_Exit);
}

void RoomDecoration_View::Build_Room() {
    // The starting picture gets no Done tag, so the child has to choose something in each
    // category, even if it is the same picture again.
    const auto furnish = [this](Category kind, const Props& props) {
        Room(kind).sprite = &add_sprite(Picture(kind, Facts.at(kind - 1).first_item), props);
    };
    furnish(Wall, {.at = Screen_Centre});
    background = Room(Wall).sprite;
    // Added after the wall and before the window, so that a new wall slides in over the old one
    // but behind the rest of the room. The floor's overlay likewise comes before the carpet.
    Room(Wall).overlay = &add<Sprite>();
    add_sprite(kitty_asset("RDV_Window.png"), {.at = {454, 845}, .scale = Item_Scale});
    curtain = &add_sprite(kitty_asset("RDV_Curtain.png"), {.at = {454, 1050}, .scale = Item_Scale, .anchor = {0.5, 1}});
    furnish(Floor, {.at = Screen_Centre});
    Room(Floor).overlay = &add<Sprite>();
    furnish(Carpet, {.at = {324, 125}, .scale = Item_Scale});
    furnish(Cradle, {.at = Cradle_Place, .scale = Item_Scale});
    furnish(Toy, {.at = {151, 973}, .scale = Item_Scale, .anchor = {0.5, 1}});
}

void RoomDecoration_View::Build_Mess() {
    for (int n = 0; const Vec2 place : Spot_Places) {
        spots.push_back(&add_sprite(kitty_asset("RDV_Dirt_%d.png", ++n), {.at = place, .scale = Item_Scale}));
    }
    for (int n = 0; const Vec2 place : Junk_Places) {
        junk.push_back(&add_sprite(kitty_asset("RDV_Object_%d.png", ++n), {.at = place, .scale = Item_Scale}));
    }
    dustbin = &add_sprite(kitty_asset("RDV_Dustin_Back.png"),
                          {.at = {520, -875 - Max_Gap_HEIGHT}, .scale = Item_Scale, .visible = false});
    // Each piece of junk has a hidden twin in the bin, added after the bin's back and before its
    // front, so that it falls between the two. Garbage_Action looks it up by the junk's pointer,
    // and at() would throw for a piece without a twin.
    for (const Sprite* thing : junk) {
        bin_copies[thing] = &dustbin->add_sprite(thing->image_path(), {.at = {125, 375}, .visible = false});
    }
    dustbin->add_sprite(kitty_asset("RDV_Dustbin_Up.png"), {.at = dustbin->size.centre()});
    mop = &add_sprite(kitty_asset("RDV_Mop_1.png"),
                      {.at = {550, -275 - Max_Gap_HEIGHT}, .scale = Item_Scale, .visible = false});
}

void RoomDecoration_View::Build_Decoration_Panel() {
    const Item_Panel::Layout layout{
        .items = Item_Count, .width_share = 0.75, .top_place = {80, 1350}, .pitch = 180, .button_scale = 0.9};
    decoration_panel = &add<Item_Panel>({.at = {1200 + Max_Gap_WIDTH, 400}, .scale = 0.7, .visible = false},
                                        kitty_asset("RDV_Panel.png"), layout, Thumbnails(Cradle),
                                        [this](Button& sender) { Panel_Button_Click(sender); });
    for (const Category kind : Categories) {
        // The enum's value sets both the file and the height: Floor stands at 876 - 150 = 726, Toy
        // at 876 - 750 = 126.
        Sprite& icon = decoration_panel->add_sprite(kitty_asset("RDV_Icons_%d.png", kind),
                                                    {.at = {10, 876 - 150 * kind}, .anchor = {0.7, 0.5}, .z = -1});
        Room(kind).icon = &icon;
        Room(kind).badge = &icon.add_sprite(kitty_asset("DV_Thumb_Exclamate.png"), {.at = {5, 109}});
    }
    release_guard = &add<Node>();
}

void RoomDecoration_View::Preload_Sound() {
    Preload_Sounds("ToolDone_SFX_%d.mp3", 3);
    Preload_Happy_Voices();
    Preload_Sounds({"Trash_Object.mp3", "towel_face_clean.mp3", "tool_particle.mp3", "Enable_Home_Btn.mp3"});
}

void RoomDecoration_View::Enter_Effect() {
    Room(Toy).sprite->run(forever(Rock(1, 2)));
    curtain->run(forever(scale_to(1, {Item_Scale, Item_Scale - 0.02}), scale_to(1, Item_Scale)));
}

// ---- The step driver and the hints ----

void RoomDecoration_View::Tool_Entry_Exit() {
    switch (Next_Step()) {
        case Junk:
            for (Sprite* thing : junk) thing->run(forever(Press(0.25, Item_Scale)));
            dustbin->run(kitty_sound("Tool_Exit.mp3"), Slide_In(0.5, {0, 1000}));
            return after(0.51, &RoomDecoration_View::Tool_Indication);
        case Mop: return Commom_Tool_Done(*dustbin, *mop);
        case Decorating:
            Touch_Enable();
            mop->run(move_by(0.5, {0, -500}), hide());
            return after(0.5, &RoomDecoration_View::Icon_Show);
        default: return;
    }
}

// The old tool is out after 0.2 + 0.5 = 0.7 seconds, just as the new one sets off, to arrive at
// 1.2. The hint waits until 1.21 because it reads the position of the new tool.
void RoomDecoration_View::Commom_Tool_Done(Sprite& old_tool, Sprite& new_tool) {
    play_kitty_sound("Tool_Exit.mp3");
    held_tool->run(back_in(move_by(0.5, {-1200, 0})));
    old_tool.run(delay(0.2), Slide_Out(0.5, {0, -500}));
    new_tool.run(delay(0.7), show(), kitty_sound("Tool_Exit.mp3"), move_by(0.5, {0, 500}));
    after(1.21, &RoomDecoration_View::Tool_Indication);
}

void RoomDecoration_View::Tool_Indication() {
    RDV_Hand->Hide_All();
    const auto glide = [this](Vec2 from, Vec2 to) { RDV_Hand->OneWayMove(from, to, 180, 0, 0.5, Endless); };
    // From well inside what is taken, where a fingertip beside the hand's still takes it.
    if (const Sprite* thing = First_Untouched(junk); thing && step == Junk) {
        glide(thing->position + Vec2{-10, 0}, dustbin->position + Vec2{-10, 50});
    } else if (const Sprite* spot = First_Untouched(spots); spot && step == Mop) {
        glide(mop->position + Vec2{0, 40}, spot->position + Vec2{0, 50});
    }
}

void RoomDecoration_View::Tap_Indication() {
    RDV_Hand->Hide_All();
    if (const Sprite* spot = First_Untouched(spots); spot && step == Mop) {
        // Its tip where the glide ends: the mop's foot hangs below the finger, and a finger on the spot mops nothing.
        RDV_Hand->Arrow1Indi(spot->position + Vec2{0, 115}, 0, 0.5, 180, Endless, false);
    }
}

// ---- Touches ----

void RoomDecoration_View::Touch_Began() {
    if (!Ready_For_Touch({held_tool, progress, &progress->bar})) return;
    if (Sprite* thing = First_Picked(junk, Junk)) {
        Click_Common_Action(*thing);
    } else if (Playing(Mop) && mop->visible && !mop->busy() && Touched(*mop)) {
        Pick_Mop();
    } else if (Playing(Decorating)) {
        Touch_Decorations();
    }
}

void RoomDecoration_View::Touch_Moved() {
    if (!tool_held) return;
    // Junk hangs 60 above the finger, the mop right at it. The move comes before Mob_Action, which
    // measures the held tool's box.
    held_tool->position = touch_point + Vec2{0, step == Junk ? 60 : 0};
    if (step == Mop) Mob_Action();
}

void RoomDecoration_View::Touch_Ended() {
    if (!tool_held) return;
    if (step == Junk && held_tool->meets(*dustbin)) return Garbage_Action();
    // Looked at on release and not at the last rub, so the mop stays in the hand until the finger
    // lifts. Input is then off until the decorating step turns it on, and 0.55 seconds cover the
    // mop's flight home of 0.5.
    if (mop->tag == Done) {
        input().set_enabled(false);
        Progress_Entry_Exit();
        Tool_End();
        return after(0.55, &RoomDecoration_View::Tool_Entry_Exit);
    }
    Tool_End();
    after(1, &RoomDecoration_View::Tool_Indication);
}

// The settings buttons stay during a drag here.
void RoomDecoration_View::Click_Common_Action(Sprite& tool) {
    play_kitty_sound("Tap_Button.mp3");
    tool_held = true;
    picked = &tool;
    tool.visible = false;
    held_tool->Take(tool.image_path(), touch_point, {.anchor = {0.5, 0.5}});
    Tap_Indication();
}

void RoomDecoration_View::Tool_End() {
    wiper_particle->stop();
    held_tool->Send_Home(*picked, 0.5);
    Reset_Began();
}

void RoomDecoration_View::Reset_Began() {
    RDV_Hand->Hide_All();
    End_Drag();
}

// ---- Tidying up ----

void RoomDecoration_View::Garbage_Action() {
    picked->stop_actions();
    picked->tag = Done;
    held_tool->run(move_to(0.15, dustbin->position + Vec2{0, 100}), hide());
    Tumble_Into(*dustbin, *bin_copies.at(picked), Tool_Done_Sound);
    Reset_Began();

    if (First_Untouched(junk)) return after(0.82, &RoomDecoration_View::Tool_Indication);
    // A step in between for the second before the mop comes: neither junk nor mop can be taken in
    // it, and Next_Step leads from here to Mop.
    step = Junk_Binned;
    Appriciation();
    after(1, &RoomDecoration_View::Tool_Entry_Exit);
}

void RoomDecoration_View::Pick_Mop() {
    Click_Common_Action(*mop);
    // Progress_Entry_Exit is a toggle, so without this check picking the mop up a second time
    // would fade the bar out.
    if (!progress->Is_In()) Progress_Entry_Exit();
    Frame_Animation_WO_SOUND(*held_tool, 0, 1, 2, kitty_asset("RDV_Mop_"), Endless, 0.2);
}

void RoomDecoration_View::Mob_Action() {
    // Moves that come while the bar is still filling are dropped, so wild rubbing gains nothing.
    // With fills of 0.1 seconds, the 17 rubs of a spot take about 1.7 seconds.
    if (progress->Filling()) return;
    // A strip along the mop's foot. It is as wide as the mop's right edge is far from x = 0, which is forgiving.
    const Rect head = held_tool->box();
    const Rect probe{head.x, head.y, head.right(), 30};
    Sprite* spot = First_Untouched_Under(spots, probe);
    if (!spot) return;

    RDV_Hand->HideArrow1();
    tool_sound.Rub(*background, kitty_asset("towel_face_clean.mp3"), 0.8);
    wiper_particle->restart_unless_active();
    if (!spot->busy()) Jelly_effect(*spot, 0, 1);
    progress->Fill(100.0 / Rubs_In_All, 0.1);
    if (!Wear_Off(*spot, Fade_A_Rub)) return;

    Tool_Done_Sound();
    Particle_Use(*this, kitty_asset("RCV_Complete_Shine_Particls.plist"), 0, spot->position);
    Vibrate(30);
    Tap_Indication();
    // The spots decide, not the bar: its last fill has only just begun, and the finger may lift before it ends.
    if (First_Untouched(spots)) return;
    mop->tag = Done;
    Appriciation();
}

// ---- The decoration panel ----

void RoomDecoration_View::Icon_Show() {
    play_kitty_sound("PanelIn.mp3");
    Slide_Panel(0.5, Icons_Out);
}

// One tap cannot both open and close the list: Choose_Category clears list_open, so the last
// branch is passed over for the touch that chose an icon.
void RoomDecoration_View::Touch_Decorations() {
    const auto* tapped = std::ranges::find_if(Categories, [this](Category kind) { return Touched(*Room(kind).icon); });
    if (tapped != Categories.end()) Choose_Category(*tapped);

    if (rope->Hangs() && Touched(rope->button)) {
        Vibrate(25);
        play_kitty_sound("Tap_Button.mp3");
        rope->Pull([this] { Send_Panel_Away(); });
    } else if (list_open && In_The_Room(touch_point)) {
        Close_List();
    }
}

void RoomDecoration_View::Choose_Category(Category chosen) {
    play_kitty_sound("Tap_Button.mp3");
    const bool changed = std::exchange(category, chosen) != chosen;
    Touch_Duration(0.1);
    Vibrate(30);
    Rest_Icons();
    for (const Category kind : Categories) {
        Room(kind).icon->set_image(kitty_asset(kind == chosen ? "RDV_DoneIcons_%d.png" : "RDV_Icons_%d.png", kind));
    }
    Room(chosen).icon->run(scale_to(0.1, 1.2));
    // Has to come before Side_Panel_Entry_Exit. Slide_Panel stops the panel's actions, and in the
    // other order it would also stop the delayed one that sets list_open, so that a tap in the
    // room could no longer close the list.
    Slide_Panel(0.25, List_Out);
    Side_Panel_Entry_Exit();
    if (changed) Preload_Items();
}

// One category at a time: all the walls and floors together would take too much memory.
void RoomDecoration_View::Preload_Items() {
    // The purge comes first, so that the last category's pictures need not stand in memory beside
    // the next eight.
    assets().purge_images();
    for (int item = 1; item <= Item_Count; ++item) assets().image(Picture(category, item));
}

void RoomDecoration_View::Side_Panel_Entry_Exit() {
    list_open = false;
    decoration_panel->Offer(Thumbnails(category));
    decoration_panel->run(delay(0.2), [this] {
        list_open = true;
        decoration_panel->Scroll_To_Top();
    });
}

// The category stays chosen, so a tap on the same icon opens the list again without another
// preload.
void RoomDecoration_View::Close_List() {
    Rest_Icons();
    list_open = false;
    play_kitty_sound("PanelIn.mp3");
    Slide_Panel(0.25, Icons_Out);
}

void RoomDecoration_View::Rest_Icons() {
    for (const Furnishing& furnishing : furnishings) {
        furnishing.icon->stop_actions();
        furnishing.icon->scale = 1;
    }
}

// Each slide takes the place of the last. Moves add up, so quick taps could otherwise push the icons out of reach.
void RoomDecoration_View::Slide_Panel(double seconds, float x) {
    decoration_panel->stop_actions();
    decoration_panel->run(show(), move_to(seconds, {x + Max_Gap_WIDTH, 400}));
}

// ---- Decorating ----

void RoomDecoration_View::Panel_Button_Click(Button& sender) {
    if (category == No_Category || !Throttle(*release_guard, 0.25)) return;
    play_kitty_sound("Tap_Button.mp3");
    Vibrate(15);
    decoration_panel->Pulse(sender);
    Room(category).badge->visible = false;
    Decoartion(sender.tag);
}

void RoomDecoration_View::Decoartion(int item) {
    Furnishing& furnishing = Room(category);
    Sprite& sprite = *furnishing.sprite;
    const std::string picture = Picture(category, item);
    play_kitty_sound("tool_particle.mp3");
    if (++decorations % 5 == 0) Appriciation();

    // The floor, the wall and the carpet are marked later, and ask for the rope both now and then.
    if (Sprite* overlay = furnishing.overlay) {
        overlay->set_image(picture);
        // The floor rises from below and the wall comes down from above, each starting 1500 from y
        // = 568, halfway between the two.
        overlay->position = {320, category == Floor ? -932 : 2068};
        // The room's own sprite keeps its old picture until the overlay has arrived. The new
        // picture's name is captured by copy, as the local string is gone by then; furnishing
        // refers to a member of the view and lives on.
        overlay->run(show(), move_to(0.4, Screen_Centre), hide(), [this, &furnishing, picture] {
            furnishing.sprite->set_image(picture);
            Mark_Decorated(furnishing);
        });
        return DoneEnabled();
    }
    sprite.set_image(picture);
    if (category == Carpet) {
        // A quick second choice may find the carpet still growing, and two growths at once would
        // fight over its scale.
        sprite.stop_actions();
        sprite.scale = 0;
        sprite.run(bounce_out(scale_to(0.4, Item_Scale)));
        // Runs on the view and not on the sprite, so that the stop_actions of the next choice
        // cannot cancel the mark.
        run(delay(0.3), [this] { Mark_Decorated(Room(Carpet)); });
        return DoneEnabled();
    }
    // Aims at a fixed place rather than an offset, so that jumps started in quick succession do
    // not carry the cradle away.
    if (category == Cradle) sprite.run(jump_to(0.5, Cradle_Place, 10, 2));
    Mark_Decorated(furnishing);
}

void RoomDecoration_View::Mark_Decorated(Furnishing& furnishing) {
    furnishing.sprite->tag = Done;
    furnishing.particles->restart();
    DoneEnabled();
}

// ---- The ending ----

void RoomDecoration_View::DoneEnabled() {
    const auto decorated = [](const Furnishing& furnishing) { return furnishing.sprite->tag == Done; };
    // Also a release while the panel leaves, once the rope has gone up again, rings the chime.
    if (rope->visible || !std::ranges::all_of(furnishings, decorated)) return;
    rope->Drop();
    play_kitty_sound("Enable_Home_Btn.mp3");
}

void RoomDecoration_View::Send_Panel_Away() {
    Finish_Step();  // no icon can call the panel back
    RDV_STN->Hide_All_Btn();
    play_kitty_sound("PanelOut.mp3");
    // The way out depends on where the panel stands: with the list open 570 + 750 = 1320,
    // otherwise 700 + 500 = 1200, each plus the margin. The timer below is a little longer than
    // the matching slide, so the panel is gone before the stars fall.
    decoration_panel->run(list_open ? move_by(0.75, {750, 0}) : move_by(0.5, {500, 0}), hide());
    after(list_open ? 0.8 : 0.51, &RoomDecoration_View::View_Done);
}

void RoomDecoration_View::View_Done() {
    Touch_Enable();
    Particle(*this, Screen_Centre, 0, Falling_Stars, 1);
    run(delay(2), [this] { RDV_STN->Level_Complete_Call(); });
}

}  // namespace game
