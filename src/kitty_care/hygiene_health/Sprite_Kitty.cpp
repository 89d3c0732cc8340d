/*
 * Puts a kitty together from loose pictures and animates them piece by piece. The body is the
 * root; ears, mouth, eyes, lashes, foam and drops hang on the face, so a rocking face carries them
 * along, while the two hands hang on the body. Pictures with a kitty number in their name are
 * looked up through Selected_Character. Foam and drops are built at scale 0; Drop_Show starts the
 * drops, and the foam is left to whoever uses the public list.
 */
#include "kitty_care/hygiene_health/Sprite_Kitty.h"

#include "kitty_care/Kitty.h"
#include "shell/Effects.h"
#include "shell/Game_State.h"

namespace game {
namespace {

// In the face's own space, like the drops' places below, because these pictures become children of
// the face.
constexpr std::array<Vec2, 51> Foam_Spots{{
    {13.64, 394.88},  {32.13, 387.77},  {83.33, 430.44},  {160.13, 454.62}, {236.93, 458.88}, {323.69, 444.66},
    {391.95, 458.88}, {444.58, 458.88}, {508.58, 471.68}, {501.46, 404.84}, {470.18, 356.48}, {437.47, 309.55},
    {473.02, 246.97}, {474.44, 170.17}, {436.04, 103.33}, {397.64, 62.08},  {332.22, 40.75},  {278.18, 37.91},
    {170.09, 46.44},  {13.64, 451.77},  {160.13, 329.46}, {44.93, 133.19},  {23.60, 197.19},  {19.33, 241.28},
    {37.82, 315.24},  {53.47, 394.88},  {77.64, 357.91},  {171.51, 407.68}, {273.91, 410.53}, {339.33, 396.31},
    {396.22, 403.42}, {460.22, 416.22}, {389.11, 356.48}, {362.09, 328.04}, {310.89, 329.46}, {256.84, 343.68},
    {154.44, 320.93}, {113.20, 299.59}, {64.84, 242.71},  {64.84, 200.04},  {107.51, 143.15}, {177.20, 127.51},
    {255.42, 145.99}, {318.00, 141.73}, {383.42, 143.15}, {420.40, 212.84}, {276.75, 276.84}, {221.29, 273.99},
    {13.64, 451.77},  {246.89, 218.53}, {104.67, 63.51},
}};

// clang-format off
constexpr std::array<Vec2, 16> Face_Drops{{
    {78, 396},  {420, 396}, {311, 442}, {194, 442}, {358, 355}, {158, 355}, {58, 297}, {441, 297},
    {451, 193}, {46, 193},  {108, 109}, {408, 109}, {253, 381}, {253, 296}, {310, 81}, {200, 81},
}};
// clang-format on

struct Look {
    // Both are patterns: Her puts the kitty's number in place of %d. The rows below must keep the
    // order of Mood, since Feel uses the mood's value as the index.
    const char* eyebrows;
    const char* mouth;
};
// By mood.
constexpr std::array<Look, 3> Looks{{
    {"BBM_Eyebrow_Sad_%d.png", "BBM_Mouth_Sad_%d.png"},
    {"BBM_Eyebrow_Normal_%d.png", "BBM_Mouth_Normal_%d.png"},
    {"BBM_Eyebrow_Happy_%d.png", "BBM_Mouth_Happy_%d.png"},
}};

std::string Her(const char* picture) {
    return kitty_asset(picture, Selected_Character);
}

// Three rocks, then a turn back to 0, so that the part ends upright however the last rock left it.
Action Wiggle(double degrees) {
    return sequence(repeat(3, Rock(0.25, degrees)), rotate_to(0.25, 0));
}

}  // namespace

Sprite_Kitty::Sprite_Kitty() : Sprite(Her("BBM_Body_%d.png")) {
    Build_Face();
    left_hand = &add_sprite(Her("BBM_LHandNormal_%d.png"), {.at = {76, 858}, .anchor = {1, 1}});
    right_hand = &add_sprite(Her("BBM_RHandNormal_%d.png"), {.at = {265, 860}, .anchor = {0, 1}});
    // Comes after Build_Face, which creates eyebrows and mouth without a picture; Feel gives them
    // their first.
    Feel(Mood::Sad);
}

void Sprite_Kitty::Build_Face() {
    face = &add_sprite(Her("BBM_Face_%d.png"), {.at = {172, 850}, .anchor = {0.5, 0}});
    left_ear = &face->add_sprite(Her("BBM_LEar_%d.png"), {.at = {85, 365}, .anchor = {0.65, 0.4}});
    right_ear = &face->add_sprite(Her("BBM_REar_%d.png"), {.at = {415, 365}, .anchor = {0.35, 0.4}});
    mouth = &face->add_sprite({}, {.at = {247, 90}});
    nose_dirt = &face->add_sprite(kitty_asset("BBM_NoseDirt.png"), {.at = {248, 105}});
    face->add_sprite(Her("BBM_EyesWhite_%d.png"), {.at = {247, 209}});
    face->add_sprite(Her("BBM_Eyeball_%d.png"), {.at = {247, 199}});
    eyebrows = &face->add_sprite({}, {.at = {250, 295}});

    // The open lashes show for 1.5 s and vanish for 0.2 s, and the closed ones are given the same
    // two times.
    Sprite& open_lashes = face->add_sprite(Her("BBM_Eyelash_%d_1.png"), {.at = {247, 204}});
    Sprite& closed_lashes = face->add_sprite(Her("BBM_Eyelash_%d_2.png"), {.at = {247, 204}, .visible = false});
    open_lashes.run(forever(delay(1.5), hide(), delay(0.2), show()));
    closed_lashes.run(Blinking(1.5, 0.2));

    for (const Vec2 at : Foam_Spots) {
        const double turn = random_int(1, 350);
        foam.push_back(
            &face->add_sprite(kitty_asset("BBM_SingleBubble.png"), {.at = at, .scale = 0, .rotation = turn}));
    }
    for (const Vec2 at : Face_Drops) {
        drops.push_back(
            &face->add_sprite(kitty_asset("BBM_FaceDrop.png"), {.at = at, .scale = 0, .z = 1, .opacity = 0}));
    }
}

void Sprite_Kitty::Feel(Mood mood) {
    const Look& look = Looks.at(static_cast<std::size_t>(mood));
    eyebrows->set_image(Her(look.eyebrows));
    mouth->set_image(Her(look.mouth));
}

void Sprite_Kitty::Show_Teeth() {
    mouth->set_image(Her("BBM_Mouth_Teeth_%d.png"));
}

void Sprite_Kitty::Ear_Action() {
    left_ear->run(Wiggle(6));
    right_ear->run(Wiggle(6));
}

void Sprite_Kitty::Shake_Head() {
    face->run(Wiggle(3));
}

// Opposite signs make the hands swing as mirror images.
void Sprite_Kitty::Wave_Hands() {
    right_hand->run(Wiggle(3));
    left_hand->run(Wiggle(-3));
}

void Sprite_Kitty::Show_Resting_Hands(bool shown) {
    left_hand->visible = right_hand->visible = shown;
}

void Sprite_Kitty::Drop_Show() {
    // `exchange` sets the flag and returns its old value: the first call gets false and goes on,
    // later ones return here. Nothing clears the flag again, so drops that run are not started
    // twice.
    if (std::exchange(dripping, true)) return;
    for (Sprite* drop : drops) {
        drop->opacity = 255;
        drop->run(Dripping(1, 60));
    }
}

}  // namespace game
