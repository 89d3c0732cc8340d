/*
 * Two timers drive this screen: one moves the bar a step at a time, the other polls for the
 * interstitial. Enter_Effect starts both, and a loaded interstitial asks for much shorter steps.
 * Whichever pace it ran at, step 101 calls Finish, which ends the timers, reports whether the
 * interstitial came in time and moves on to MainScreen.
 */
#include "shell/menus/Loading_Screen.h"

#include "shell/Outside.h"
#include "shell/Quorvane.h"
#include "shell/menus/Game_Title.h"
#include "shell/menus/MainScreen.h"

namespace game {
namespace {

TextStyle Outlined(double outline) {
    return {.font = "Arial Bold.ttf", .size = 50, .bold = true, .outline = outline};
}

// Asked again at each step, so the bar goes on by itself once consent is there or the connection
// is gone.
bool Waiting_For_Consent() {
    if (BridgeClass::Get_Consent()) return false;
    const bool online = BridgeClass::Is_Connected();
    Log(numbered("is connected: %d", online ? 1 : 0));
    return online;
}

}  // namespace

Loading_Screen::Loading_Screen() {
    add_sprite("LD_BG.png", {.at = Screen_Centre});
    auto& title = add<Game_Title>({.at = {320, 720}, .scale = Item_Scale}, "");
    bar = &add_sprite("ProgresBar_1.png", {.at = {320, 500}}).add<ProgressBar>({}, "ProgresBar_2.png");
    bar->position = bar->size.centre();
    loading = &add<Label>({.at = {320, 418}}, "Loading", Outlined(2));
    percentage = &add<Label>({.at = {320, 348}, .visible = false}, "0%", Outlined(1));

    // Once this flag is set, a new Loading_Screen draws its pictures but starts neither the
    // title's motion nor the timers.
    if (First_Time_Enter) return;
    Jelly_effect(title, 0, Endless);
    First_Time_Enter = true;
    after(2, &Loading_Screen::Enter_Effect);
}

void Loading_Screen::Enter_Effect() {
    // Without an interstitial, 101 steps of 0.6 s take about 61 s, plus any time spent waiting for
    // consent.
    every(0.6, &Loading_Screen::progress_done);
    every(1, &Loading_Screen::AdLoad);
}

void Loading_Screen::AdLoad() {
    if (!Quorvane::isInterstitalADLoaded()) return;
    interstitial_ready = true;
    cancel(&Loading_Screen::AdLoad);
    every(0.05, &Loading_Screen::progress_done);
}

void Loading_Screen::progress_done() {
    if (Waiting_For_Consent()) return;
    // The dots loop forever, so the label stays busy and they are started just once, at the first
    // step that is not held back.
    if (!loading->busy()) Start_Dots();
    bar->set_percent(++steps);
    percentage->set_text(numbered("%d%%", steps));
    // 100% stays up for a whole step. Step 101 writes "101%", but Finish hides the label in the
    // same call.
    if (steps == 101) Finish();
}

void Loading_Screen::Start_Dots() {
    const auto says = [this](const char* text) { return sequence(delay(1), [=, this] { loading->set_text(text); }); };
    percentage->visible = true;
    loading->run(forever(says("Loading."), says("Loading.."), says("Loading..."), says("Loading")));
}

void Loading_Screen::Finish() {
    cancel(&Loading_Screen::AdLoad, &Loading_Screen::progress_done);
    percentage->visible = false;
    BridgeClass::AppOpenMethod();
    Quorvane::setFirebaseEvent(interstitial_ready ? "Below60" : "Above60");
    loading->stop_actions();
    director().replace(MainScreen::createScene, fade(1));
}

}  // namespace game
