/*
 * Lets the player dress the kitty from five categories of ten items each. After the opening, a tap
 * on a category slides in the item panel, and a tap on an item sends a copy of its picture flying
 * to the kitty, where the matching slots are then shown. Each category's Shelf holds its button,
 * its badge and its particles. The first item of a category clears the badge, and once no badge is
 * left the rope drops, which the player pulls to finish.
 */
#include "kitty_care/daily_life/Dressup_View.h"

#include <algorithm>
#include <iterator>

namespace game {
namespace {

using enum Dressup_View::Category;

constexpr std::array Categories{Clothes, Neck_Belt, Hat, Goggles, Shoes};
constexpr int Item_Count = 10;

struct Category_Facts {
    const char* thumbnails;
    Slots slots;  // patterns; each outfit has slots of its own instead
    // Where the copy of a tapped picture flies to in this view, and the scale that it reaches on
    // the way.
    Vec2 flight_target;
    double flight_scale;
    Vec2 particle_point;
    float above_stand;
};

const Category_Facts& Facts_Of(Dressup_View::Category kind) {
    static const std::array<Category_Facts, 5> facts{{
        {"DV_ClothThumb_", {}, {205, 470}, 2.4, {200, 550}, 75},
        {"DV_BeltThumb_", {"Neckbelt_%d"}, {197, 620}, 0.6, {197, 620}, 50},
        {"DV_CapThumb_", {"Hat_%d"}, {197, 885}, 1.6, {197, 885}, 60},
        {"DV_GogglesThumb_", {"Goggles_%d"}, {200, 752}, 1.4, {200, 752}, 50},
        {"DV_ShoesThumb_", {"L_Shoes_%d", "R_Shoes_%d"}, {200, 145}, 1.0, {200, 145}, 50},
    }};
    // The rows stand in the order of the category values, which count from 1. A value outside 1 to
    // 5 throws.
    return facts.at(kind - 1);
}

Slots Item_Slots(Dressup_View::Category kind, int item) {
    if (kind == Clothes) return Cloth_Slots(item);
    // A copy, because the table's patterns must stay as they are for the next item. Item 3 of the
    // shoes gives L_Shoes_3 and R_Shoes_3.
    Slots slots = Facts_Of(kind).slots;
    for (std::string& slot : slots) slot = numbered(slot, item);
    return slots;
}

}  // namespace

Dressup_View::Dressup_View() : Activity({.direction = Right_Column, .hint_z = 3}) {
    background = &add_sprite(kitty_asset("DV_BGC.png"), {.at = Screen_Centre});
    apply_guard = &add<Node>();
    // It starts at scale 0, and Enter_Effect makes it grow.
    kitty = &add<Skeleton>({.at = {200, 80}, .scale = 0}, kitty_asset("Front_Kitty_%d.json", Selected_Character),
                           kitty_asset("Front_Kitty_%d.atlas", Selected_Character));
    kitty->loop("Normal");
    Hide_All_Slot();
    shade = &add_sprite(kitty_asset("DV_Shade.png"), {.at = {220, 120}, .anchor = {0.5, 0}, .z = 2, .opacity = 0});
    star_particle =
        &add<Particles>({.at = {250, 145}, .z = 3}, kitty_asset("DV_Star_Particls.plist"), Positioning::Grouped);

    Build_Panels();
    for (const Category kind : Categories) {
        const std::string file = kitty_asset("DV_Tool_Complete_Particle_%d.plist", kind);
        Shelf_Of(kind).particles = &add<Particles>({.at = Facts_Of(kind).particle_point}, file, Positioning::Grouped);
    }
    rope = &add<Done_Rope>({.at = {70, 1960 + Max_Gap_HEIGHT}, .z = 1});

    // Ahead of Enter_Effect, which plays one of the sounds loaded here.
    after(0.4, &Dressup_View::Preload_Sound);
    after(0.5, &Dressup_View::Enter_Effect);
}

void Dressup_View::Hide_All_Slot() {
    // The default dress is in none of these sets, so that is what the kitty wears at first.
    Hide_Slots(*kitty, Extra_Slots() + Night_Dress_Slots() + Slots{"Tail_Hair", "L_Leg_Nail_2", "R_Leg_Nail_2"});
}

void Dressup_View::Build_Panels() {
    category_panel = &add_sprite(kitty_asset("DV_MainPanel.png"),
                                 {.at = {1090 + Max_Gap_WIDTH, 570}, .scale = Item_Scale, .z = 1, .visible = false});
    for (const Category kind : Categories) {
        Shelf& shelf = Shelf_Of(kind);
        // The buttons stand 180 apart from top to bottom: the value 1 gives a height of 815, and 5
        // gives 95.
        shelf.button =
            &category_panel->add_sprite(kitty_asset("DV_Main_Item_%d.png", kind), {.at = {105, 995 - 180 * kind}});
        shelf.badge = &shelf.button->add_sprite(kitty_asset("DV_Thumb_Exclamate.png"), {.at = {140, 146}});
    }

    const Item_Panel::Layout layout{.items = Item_Count, .width_share = 0.55, .top_place = {115, 2090}, .pitch = 225};
    // The goggles' thumbnails only fill the panel while it is hidden. Offer puts in the chosen
    // category's before it first shows.
    item_panel = &add<Item_Panel>({.at = {1010 + Max_Gap_WIDTH, 573}, .scale = Item_Scale, .visible = false},
                                  kitty_asset("DV_SidePanel.png"), layout, kitty_asset(Facts_Of(Goggles).thumbnails),
                                  [this](Button& sender) { Panel_Button_Click(sender); });
    for (int item = 1; item <= Item_Count; ++item) {
        item_panel->list.content().add_sprite(kitty_asset("DV_Stand.png"), {.at = item_panel->Place_Of(item)});
    }
}

// ---- The opening ----

void Dressup_View::Preload_Sound() {
    Preload_Happy_Voices();
    Preload_Sounds({"Sparkle.mp3"});
}

void Dressup_View::Enter_Effect() {
    star_particle->restart();
    kitty->run(scale_to(1, Item_Scale));
    // This takes 0.25 + 0.5 + 0.5 = 1.25 seconds, so the shade has faded before the category panel
    // comes in at 1.5.
    shade->run(together(fade_in(0.25), scale_to(0.25, Item_Scale)), delay(0.5), fade_out(0.5));
    play_kitty_sound("Sparkle.mp3");
    after(1.5, &Dressup_View::Main_Panel_Next_Prev);
}

void Dressup_View::Main_Panel_Next_Prev() {
    // From 1090 to 590, leaving out the gap: the same 590 at which the hand taps below.
    category_panel->run(show(), move_by(0.5, {-500, 0}));
    Touch_Duration(0.5);
    play_kitty_sound("Tool_Exit.mp3");
    for (const Shelf& shelf : shelves) {
        shelf.button->scale = 0;
        shelf.button->run(back_out(scale_to(0.5, 1)));
    }
    // On the first button's middle, where a fingertip beside the hand's still lands on it.
    LDV_Hand->TapEffect({590 + Max_Gap_WIDTH, 786}, 1, 0.6, Endless, 90);
}

// ---- Choosing a category ----

void Dressup_View::Touch_Began() {
    if (!Ready_For_Touch({item_panel})) return;
    // The chosen category's button pulses, and so ignores further taps.
    const auto* tapped = std::ranges::find_if(Categories, [this](Category kind) {
        return Touched(*Shelf_Of(kind).button) && !Shelf_Of(kind).button->busy();
    });
    if (tapped != Categories.end()) Choose_Category(*tapped);
    // Tested apart from the categories, and only while the rope hangs.
    if (rope->Hangs() && Touched(rope->button)) Pull_Rope();
}

void Dressup_View::Choose_Category(Category chosen) {
    LDV_Hand->Hide_All();
    play_kitty_sound("Button_Press.mp3");
    Touch_Duration(0.5);
    Vibrate(30);
    for (const Category kind : Categories) {
        Sprite& button = *Shelf_Of(kind).button;
        // The pulse may be stopped at any size, so the scale is set back too. Stopping it also
        // makes the category chosen before open to taps again.
        button.stop_actions();
        button.scale = 1;
        button.set_image(kitty_asset(kind == chosen ? "DV_Main_ItemPressed_%d.png" : "DV_Main_Item_%d.png", kind));
    }
    Scale_In_out(*Shelf_Of(chosen).button, 0, Endless);
    // The new category is stored before the slide, because opening reads it. At the first choice
    // the panel is still out of sight and has nothing to close.
    const bool first_time = std::exchange(category, chosen) == No_Category;
    Side_Panel_Entry_Exit(first_time ? Open : Close);
}

// The panel only ever closes to open again with the new category.
void Dressup_View::Side_Panel_Entry_Exit(Slide mode) {
    if (mode == Close) {
        item_panel->Rest_Buttons();
        play_kitty_sound("PanelOut.mp3");
        // The reopening waits for the end of the slide, so the items are exchanged while the panel
        // is hidden.
        item_panel->run(move_by(0.25, {500, 0}), hide(), [this] { Side_Panel_Entry_Exit(Open); });
        return;
    }
    play_kitty_sound("PanelIn.mp3");
    item_panel->Offer(kitty_asset(Facts_Of(category).thumbnails), Facts_Of(category).above_stand);
    Preload_Items();
    item_panel->run(show(), move_by(0.25, {-500, 0}), [this] { item_panel->Scroll_To_Top(); });
}

// One category at a time: the whole wardrobe would take too much memory.
void Dressup_View::Preload_Items() {
    // The purge comes first, so that the last category's pictures can go before new ones load. For
    // the shoes the loop then loads 20 slots, two for each of ten items.
    assets().purge_images();
    for (int item = 1; item <= Item_Count; ++item) {
        for (const std::string& slot : Item_Slots(category, item)) kitty->preload_slot(slot);
    }
}

// ---- Putting an item on ----

void Dressup_View::Panel_Button_Click(Button& sender) {
    // A tap that is turned down here is dropped whole, with no sound and no change.
    if (!Throttle(*apply_guard, 0.15)) return;
    LDV_Hand->Hide_All();
    play_kitty_sound("Button_Press.mp3");
    Vibrate(15);
    item_panel->Pulse(sender);
    Apply_Item(sender);
}

void Dressup_View::Apply_Item(const Button& sender) {
    // Cleared before the check, which counts the badges still showing. The rope is therefore told
    // to drop while the last category's first item is still in flight.
    Shelf_Of(category).badge->visible = false;
    Check_View_Done();

    const Category_Facts& facts = Facts_Of(category);
    // Its pictures are held while it flies: choosing another category meanwhile lets the preloaded ones go.
    std::vector<std::shared_ptr<Image>> pictures;
    for (const std::string& slot : Item_Slots(category, sender.tag)) {
        std::ranges::move(kitty->preload_slot(slot), std::back_inserter(pictures));
    }
    // Category and item are captured by value, since another category may be chosen before the
    // copy lands.
    const auto put_on = [this, kind = category, item = sender.tag, pictures = std::move(pictures)] {
        Show_Slot(kind, item);
    };
    Sprite& copy = Add_Item(sender.image_path(), sender.position_in(*this), 2);
    // The copy reaches its full scale halfway through the flight of 0.3 seconds. The slots change
    // on landing, just before the copy is removed.
    copy.run(together(move_to(0.3, facts.flight_target), scale_to(0.15, facts.flight_scale)), put_on, remove_self());
}

void Dressup_View::Show_Slot(Category kind, int item) {
    if (kind == Clothes) {
        Cloth_Hide();
        Cloth_Show(item);
    } else {
        // Hiding all ten first keeps one item to a category, without having to remember which was
        // worn. Choosing the same item again leaves it on.
        for (int other = 1; other <= Item_Count; ++other) Hide_Slots(*kitty, Item_Slots(kind, other));
        Show_Slots(*kitty, Item_Slots(kind, item));
    }
    Tool_Done_Particle(kind);
}

void Dressup_View::Cloth_Hide() {
    for (int item = 1; item <= Item_Count; ++item) Hide_Slots(*kitty, Cloth_Slots(item));
    // The default dress goes as well, or it would show together with the chosen outfit.
    Hide_Slots(*kitty, Default_Top_Slots() + Slots{"Default_Dress_Bottom"});
}

void Dressup_View::Cloth_Show(int item) {
    Show_Slots(*kitty, Cloth_Slots(item));
}

void Dressup_View::Tool_Done_Particle(Category kind) {
    Tool_Done_Sound();
    Shelf_Of(kind).particles->restart();
    // The shade serves here only as the node that Throttle works with, apart from the one used for
    // taps.
    if (Throttle(*shade, 5)) Appriciation();
    // Counts items of all categories together, so the voice comes with the 5th, the 10th and so
    // on, repeated items included.
    if (++items_applied % 5 == 0) Happy_Voice(15);
}

// ---- The ending ----

void Dressup_View::Check_View_Done() {
    // Once the badges are gone this holds for each later item too, so Drop is called again and has
    // to bear that.
    if (std::ranges::none_of(shelves, [](const Shelf& shelf) { return shelf.badge->visible; })) rope->Drop();
}

void Dressup_View::Pull_Rope() {
    LDV_STN->Hide_All_Btn();
    Vibrate(25);
    LDV_Hand->Hide_All();
    play_kitty_sound("Button_Press.mp3");
    // The rest waits for the rope. Both panels then leave in 0.5 seconds, and the ending starts
    // after 1, when they are already hidden.
    rope->Pull([this] {
        play_kitty_sound("PanelOut.mp3");
        item_panel->run(move_by(0.5, {500, 0}), hide());
        category_panel->run(move_by(0.5, {500, 0}), hide());
        after(1, &Dressup_View::View_Done);
    });
}

void Dressup_View::View_Done() {
    Particle(*this, Screen_Centre, 0, Falling_Stars, 1);
    // Gives the falling stars two seconds before the level is reported complete.
    run(delay(2), [this] { LDV_STN->Level_Complete_Call(); });
}

}  // namespace game
