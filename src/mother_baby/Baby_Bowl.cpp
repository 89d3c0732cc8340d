#include "mother_baby/Baby_Bowl.h"

#include "shell/Effects.h"
#include "shell/Game_State.h"
#include "shell/Hint_Gesture.h"
#include "shell/activity/Targets.h"

namespace game {
namespace {

struct Food_Piece {
    double turn;
    Vec2 in_bowl;
};
constexpr std::array<Food_Piece, 8> Food_Pieces{{
    {90, {279.89, 288.68}},
    {-90, {350.72, 290.38}},
    {60, {308.91, 304.86}},
    {-60, {372.91, 301.46}},
    {120, {262.83, 303.16}},
    {-120, {336.21, 297.2}},
    {45, {262.83, 303.16}},
    {-45, {317.44, 312.53}},
}};

// The arrow bobs between the two.
constexpr Vec2 Arrow_Place{320, 390};
constexpr Vec2 Arrow_Low{320, 380};

Sprite& Add_Hidden(Node& screen, const std::string& image, Vec2 at, int z) {
    return screen.add_sprite(image, {.at = at, .scale = Item_Scale, .z = z, .visible = false});
}

}  // namespace

Baby_Bowl::Baby_Bowl(Node& screen, Sprite& whole)
    : front(Add_Hidden(screen, "HM_Bowl_Up.png", Place, 10)),
      whole(whole),
      water(Add_Hidden(screen, "HM_FoodWater_1.png", {311.47, 285.28}, 9)),
      arrow(Add_Hidden(screen, "Arrow_Indication.png", Arrow_Place, 15)) {
    arrow.flip_y = true;
    while (food.size() < Food_Pieces.size()) {
        food.push_back(
            &screen.add_sprite("HM_Foods.png", {.at = {307.2, 437.71}, .scale = 0, .z = 9, .visible = false}));
    }
}

void Baby_Bowl::Pour_Food() {
    front.run(delay(0.2), repeat(5, delay(0.3), sound("DropItem.mp3")));
    for (int i = 0; const Food_Piece& piece : Food_Pieces) {
        food[i]->run(delay(0.2 * i), show(),
                     together(scale_to(0.1, Item_Scale), rotate_to(0.5, piece.turn), move_to(0.5, piece.in_bowl)));
        ++i;
    }
}

void Baby_Bowl::Pour_Water() {
    water.run(delay(0.25), sound("add_water.mp3"));
    Frame_Animation_WO_SOUND(water, 0.3, 1, 6, "HM_FoodWater_", 1, 0.17);
    water.run(delay(0.3), show());
}

void Baby_Bowl::Offer() {
    arrow.visible = true;
    arrow.position = Arrow_Place;
    arrow.run(forever(move_to(0.25, Arrow_Low), move_to(0.25, Arrow_Place)));
    // Halfway along the tip's bob, which leaves a touch some room inside the area that takes it.
    Tell_Hint(*arrow.parent(), arrow, Hint_Gesture::Kind::Tap,
              {Arrow_Tip(Arrow_Place + (Arrow_Low - Arrow_Place) * 0.5)});
}

// The arrow points down at the bowl from a little above it: a finger on the bowl's front, or within a fingertip of the
// arrow's tip wherever the bob has taken it, feeds the baby. One beside the bowl, or higher up the arrow, does not.
bool Baby_Bowl::Tapped_At(Vec2 point) const {
    const Vec2 low = Arrow_Tip(Arrow_Low);
    const float bob = Arrow_Tip(Arrow_Place).y - low.y;
    const Rect tip = Rect{low.x, low.y, 0, bob}.grown(Fingertip_Spread);
    return front.box().contains(point) || tip.contains(point);
}

Vec2 Baby_Bowl::Arrow_Tip(Vec2 arrow_at) const {
    return Point_Of(arrow, {0.5, 0}, arrow_at);  // it points down
}

void Baby_Bowl::Lift() {
    arrow.stop_actions();
    arrow.visible = false;
    const Action lift = move_by(0.5, {15, 145});
    for (Sprite* half : {&whole, &front}) half->run(lift);
    if (water.visible) return water.run(lift);
    for (Sprite* piece : food) piece->run(lift);
}

void Baby_Bowl::Drain() {
    for (Sprite* half : {&whole, &front}) half->run(delay(3.5), move_to(0.5, Place));
    if (water.visible) {
        Reverse_Frame_Animation(water, 0, 1, 6, "HM_FoodWater_", 1, 0.5);
        return water.run(delay(3), hide());
    }
    for (int i = 0; i < std::ssize(food); ++i) food.rbegin()[i]->run(delay(0.4 * i), hide());  // from the top
}

}  // namespace game
