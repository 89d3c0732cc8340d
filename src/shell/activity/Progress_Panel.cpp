/*
 * Both fades go through Toggle, which flips the name that Is_In reads and returns the new state.
 */
#include "shell/activity/Progress_Panel.h"

namespace game {

Progress_Panel::Progress_Panel(const std::string& back_image, const std::string& fill_image, FillFrom side)
    : Sprite(back_image), bar(add<ProgressBar>({}, fill_image, side)) {
    bar.position = bar.size.centre();
    name = "CLOSE";
    visible = false;
}

bool Progress_Panel::Toggle(const std::string& sound_folder) {
    // The new name comes first, so the sound and the checks below go by the new state: from
    // "CLOSE" the panel becomes "OPEN" and plays PanelIn.
    name = Is_In() ? "CLOSE" : "OPEN";
    play_sound(sound_folder + (Is_In() ? "PanelIn.mp3" : "PanelOut.mp3"));
    if (!Is_In()) return false;
    bar.set_percent(0);
    visible = true;
    return true;
}

void Progress_Panel::Fade_In_Or_Out() {
    run(Toggle(kitty_asset("")) ? fade_in(0.5) : sequence(fade_out(0.5), hide()));
}

void Progress_Panel::Fade_With_Bar(double seconds_in) {
    if (!Toggle(kitty_asset(""))) {
        run(fade_out(0.5), hide());
        return bar.run(fade_out(0.5), hide());
    }
    stop_actions();
    opacity = 0;
    run(fade_in(seconds_in));
    // Undoes the bar's own fade and hide from the last closing.
    bar.visible = true;
    bar.opacity = 255;
}

void Progress_Panel::Fill(double percent, double seconds) {
    // Adds to the present reading: at 40, a fill of 25 runs to 65.
    bar.run(progress_to(seconds, Percent() + percent));
}

}  // namespace game
