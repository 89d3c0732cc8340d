/*
 * Draws a washbasin as a stack of pictures and plays its rinse as timed actions. The order of
 * adding makes the depth: one sheet of water lies behind the hands and one before them, with the
 * tub's front over both. Hands, dirt, bubbles and drops are built unseen; Show_Raised_Hands brings
 * up hands and dirt, and Rinse fades dirt and bubbles out and the drops in.
 */
#include "kitty_care/hygiene_health/Washbasin.h"

#include "shell/Effects.h"
#include "shell/Game_State.h"

namespace game {
namespace {

struct Hand_Places {
    Vec2 left_hand, right_hand;
    Vec2 right_palm, left_palm;  // where the dirt sits, and later the drops
};
constexpr Hand_Places First_Kitty{{233.81, 445.12}, {397.65, 445.97}, {382.29, 358.08}, {248.32, 355.52}};
constexpr Hand_Places Other_Kitties{{238.81, 455.12}, {397.65, 455.12}, {382.29, 368.08}, {253.32, 368.08}};

// clang-format off
constexpr std::array<Vec2, 10> Hand_Bubbles{{
    {406.19, 384.53}, {399.36, 353.81}, {377.17, 334.18}, {366.93, 367.46}, {383.15, 397.33},
    {253.44, 387.94}, {258.56, 351.25}, {238.08, 332.48}, {225.01, 357.10}, {218.45, 389.65},
}};
// clang-format on

}  // namespace

Washbasin::Washbasin() {
    add_sprite(kitty_asset("BBM_Table.png"), {.at = {320, 72}});
    add_sprite(kitty_asset("BBM_Shadow.png"), {.at = {320, 112}, .scale = Item_Scale});
    add_sprite(kitty_asset("BBM_Tub_Back.png"), {.at = {320, 303}, .scale = Item_Scale});
    waters[0] = &Add_Water("BBM_WaterFront_2.png");
    Build_Hands();
    waters[1] = &Add_Water("BBM_WaterFront.png");
    add_sprite(kitty_asset("BBM_Nozzole.png"), {.at = {576, 311}, .scale = Item_Scale});
    valve = &add_sprite(kitty_asset("BBM_Valve.png"), {.at = {575, 306}, .scale = Item_Scale});
    stream = &add_sprite(kitty_asset("BBM_Water_1.png"),
                         {.at = {491.52, 407.57}, .scale = 0, .anchor = {0.9, 0.9}, .visible = false});
    add_sprite(kitty_asset("BBM_Tub_Front.png"), {.at = {320, 303}, .scale = Item_Scale});
    add_sprite(kitty_asset("BBM_Duck.png"), {.at = {312, 258}, .scale = Item_Scale});
}

void Washbasin::Build_Hands() {
    const Hand_Places& places = Selected_Character == 1 ? First_Kitty : Other_Kitties;
    const auto add_at = [this](Vec2 at, const std::string& image) {
        return &add_sprite(image, {.at = at, .scale = Item_Scale});
    };
    hands = {add_at(places.left_hand, kitty_asset("BBM_LHand_%d.png", Selected_Character)),
             add_at(places.right_hand, kitty_asset("BBM_RHand_%d.png", Selected_Character))};
    // Dirts and drops hold the right palm at index 0 and the left at 1, the other way round from
    // the hands.
    dirts = {add_at(places.right_palm, kitty_asset("BBM_Dirt_%d.png", 1)),
             add_at(places.left_palm, kitty_asset("BBM_Dirt_%d.png", 2))};
    for (const Vec2 at : Hand_Bubbles) {
        const double turn = random_int(1, 350);
        bubbles.push_back(
            &add_sprite(kitty_asset("BBM_SingleBubble.png"), {.at = at, .scale = 0.5, .rotation = turn, .opacity = 0}));
    }
    drops = {add_at(places.right_palm, kitty_asset("BBM_Drop.png")),
             add_at(places.left_palm, kitty_asset("BBM_Drop.png"))};

    dirts[1]->flip_x = drops[1]->flip_x = true;
    for (Sprite* drop : drops) drop->opacity = 0;
    // Comes after hands and dirts are filled in, as it writes to all four.
    Show_Raised_Hands(false);
}

// Anchored at the middle of its lower edge and at scale 0: when Rinse scales it up, the water
// rises from an edge that stays put.
Sprite& Washbasin::Add_Water(const char* image) {
    return add_sprite(kitty_asset(image), {.at = {320.85, 296.64}, .scale = 0, .anchor = {0.5, 0}});
}

void Washbasin::Show_Raised_Hands(bool shown) {
    for (Sprite* part : {hands[0], hands[1], dirts[0], dirts[1]}) part->visible = shown;
}

// The actions go on after this returns and hold `sound` by reference, so it must outlive the
// rinse. The stream's sequence keeps the time: the water starts to rise at 0.25 s and to drain at
// 3.6 s (0.25 + 0.25 + 3.1), and `then` follows at about 3.85 s.
void Washbasin::Rinse(Tool_Sound& sound, Action then) {
    const auto fill = [this, &sound] {
        for (Sprite* water : waters) water->run(scale_to(3, Item_Scale));
        sound.Loop(kitty_asset("KBV_tap_water_SFX.mp3"));
    };
    const auto gush = [this] { Frame_Animation_WO_SOUND(*stream, 0, 1, 2, kitty_asset("BBM_Water_"), 15, 0.1); };
    const auto drain = [this, &sound] {
        for (Sprite* dirt : dirts) dirt->run(fade_out(1));
        for (Sprite* bubble : bubbles) bubble->run(fade_out(1));
        for (Sprite* water : waters) water->run(scale_to(1, 0));
        sound.Stop();
    };
    const auto drip = [this] {
        // Down 10 in a second, then back up in no time, so that each round ends where it began.
        // The second drop starts half a second later, which keeps the two out of step.
        const Action dripping = forever(move_by(1, {0, -10}), move_by(0, {0, 10}));
        drops[0]->run(dripping);
        drops[1]->run(delay(0.5), dripping);
    };

    play_kitty_sound("KBV_Shower_Tap_SFX.mp3");
    // Open at 0.25 s, when the stream appears, and turning back from 3.75 s, while the stream
    // shrinks.
    valve->run(rotate_to(0.25, 45), delay(3.5), rotate_to(0.25, 0));
    for (Sprite* drop : drops) drop->run(delay(0.25), fade_in(3));
    stream->run(delay(0.25), fill, show(), scale_to(0.25, Item_Scale), gush, delay(3.1), drain, scale_to(0.25, 0),
                hide(), drip, std::move(then));
}

}  // namespace game
