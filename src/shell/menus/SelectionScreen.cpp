/*
 * Shows four kitties and lets an unlocked one through to LevelScreen. A tap on a locked one asks
 * for a rewarded video and starts a check on each frame. The reward callback only raises
 * Unlock_Item; the check sees it, unlocks awaited_kitty and recolours its portrait. The player
 * then has to tap again to go on.
 */
#include "shell/menus/SelectionScreen.h"

#include "shell/menus/LevelScreen.h"
#include "shell/menus/LevelScreen_2.h"

namespace game {

SelectionScreen::SelectionScreen() : Picture_Menu(No_Mode) {
    add_sprite(kitty_asset("SS_BG.png"), {.at = Screen_Centre});
    Add_Kitty(1, {160, 850});
    Add_Kitty(2, {480, 850});
    Add_Kitty(3, {160, 500});
    Add_Kitty(4, {480, 500});
    Add_Back_Button();
    Add_Tap_Particle(1);
    Add_Redirect_Icon("Level_Redirect_2.png", {.at = {85, 100}, .z = 3}, LevelScreen_2::createScene);
}

SelectionScreen::~SelectionScreen() {
    // Another object may have become the listener since, and must not lose its place when this
    // screen goes.
    if (quorvaneRewardListener == this) Quorvane::removeQuorvaneRewardListener();
}

void SelectionScreen::Add_Kitty(int kitty, Vec2 top) {
    Button& thumb = Add_Thumb(kitty_asset("SS_Charecte_%d.png", kitty), top, kitty);
    Sprite& face = thumb.add_sprite(kitty_asset("SS_Ch_face_%d.png", kitty), {.at = thumb.size.centre() + Vec2{0, 80}});
    const Vec2 eyes = face.size.centre() - Vec2{5, 20};
    Sprite& lashes = face.add_sprite(kitty_asset("SS_Ch_eyelash_%d.png", kitty), {.at = eyes});
    Sprite& blink = face.add_sprite(kitty_asset("SS_Ch_Blink_%d.png", kitty), {.at = eyes, .visible = false});
    Sprite& badge = thumb.add_sprite(kitty_asset("AD_BT.png"), {.at = thumb.size.centre()});

    // Waits that grow with the number keep the four out of step: the faces start after 1 to 4 s,
    // the blinks after 0.2 to 0.8 s.
    face.run(delay(kitty), forever(Rock(1, 2)));
    blink.run(delay(kitty * 0.2), Blinking(2, 0.15));
    // Show_Lock looks a kitty up at its number less one, so kitties must be added as 1, 2, 3, 4,
    // and the entry must be there before the call below.
    portraits.push_back({{&thumb, &face, &lashes, &blink}, &badge});
    Show_Lock(kitty);
}

void SelectionScreen::Show_Lock(int kitty) {
    const Portrait& portrait = portraits[kitty - 1];
    for (Sprite* part : portrait.parts) part->colour = Unlock_Kitty[kitty] ? White : Grey;
    portrait.badge->visible = !Unlock_Kitty[kitty];
}

void SelectionScreen::Level_ThumbClick(Button& thumb) {
    Selected_Character = thumb.tag;
    if (Unlock_Kitty[thumb.tag]) return Choose(thumb, Item_Scale, 130);

    awaited_kitty = thumb.tag;
    play_sound("Sparkle.mp3");
    // Registered before the video is asked for, so that no reward can arrive without a listener.
    Quorvane::setQuorvaneRewardListener(this);
    BridgeClass::Show_Reward_Ad();
    every_frame(&SelectionScreen::Unlock_Item_Schedule);
}

void SelectionScreen::Unlock_Item_Schedule() {
    if (!Unlock_Item) return;
    Quorvane::removeQuorvaneRewardListener();
    Unlock_Kitty[awaited_kitty] = true;
    Show_Lock(awaited_kitty);
    // Lowered again, or the next locked kitty tapped would open without a video.
    Unlock_Item = false;
    cancel(&SelectionScreen::Unlock_Item_Schedule);
}

void SelectionScreen::Replace_Scene() {
    director().replace(LevelScreen::createScene, fade(1));
}

}  // namespace game
