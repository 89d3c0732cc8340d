/*
 * Builds the parts that the shopping screens have in common. The constructor sets the room and the
 * pointer, Add_Rack fills the shelves and hands back the product sprites, and a List_Line ticks
 * itself off when told.
 */
#include "kitty_care/daily_life/Shop.h"

namespace game {
namespace {

constexpr std::array<Vec2, 8> Shelf_Places{{
    {212, 606.5},
    {395, 605.5},
    {227, 470.5},
    {417, 485.5},
    {232, 312.5},
    {424, 305.5},
    {226, 182.5},
    {410, 171.5},
}};

}  // namespace

List_Line::List_Line(Node& list, Product product, Vec2 picture_at, Vec2 tick_at)
    : picture(&list.add_sprite(product.Panel_Image(), {.at = picture_at, .scale = Item_Scale})),
      tick(&list.add_sprite(kitty_asset("SV_Right_Done_Button.png"), {.at = tick_at, .visible = false})) {}

void List_Line::Tick_Off() const {
    // The callback holds the picture's pointer and not this, so the line itself may be copied or
    // gone before the 0.65 seconds are over.
    tick->run(delay(0.65), kitty_sound("Sparkle.mp3"), show(), [done = picture] { done->run(tint_to(0.2, Grey)); });
}

Shop::Shop(bool reports, int first_step)
    : Activity({.direction = Left_Row, .reports = reports, .first_step = first_step, .panel_z = 5}) {
    background = &add_sprite(kitty_asset("SV_BG.png"), {.at = Screen_Centre});
    pointer = &add<Pointer_Hint>({.z = 4});
}

Shop::Shelf Shop::Add_Rack(double product_scale) {
    Sprite& rack = add_sprite(kitty_asset("SV_Rack.png"), {.at = {402, 726 + Max_Gap_HEIGHT}});
    Shelf shelf{};
    for (int i = 0; i < Product_Count; ++i) {
        // Shelf_Places goes by product number: index 0 is product 1, so a sprite's tag is its
        // index plus one.
        const Product product{Shop_Category, i + 1};
        shelf[i] = &rack.add_sprite(product.Rack_Image(),
                                    {.at = Shelf_Places[i], .scale = product_scale, .tag = product.number});
    }
    return shelf;
}

void Shop::Preload(std::initializer_list<const char*> files) {
    Preload_Sounds({"Button_Press.mp3", "PanelOut.mp3", "Sparkle_Tool_SFX.mp3", "Laugh.mp3", "Tool_Exit.mp3"});
    Preload_Sounds(files);
}

void Shop::Sparkle_And_Laugh() {
    play_kitty_sound("Sparkle_Tool_SFX.mp3");
    run(delay(1), kitty_sound("Laugh.mp3"));
}

}  // namespace game
