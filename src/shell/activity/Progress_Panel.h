// The bar that a tool's rubs fill. Each screen chooses how the panel comes and goes.
#pragma once

#include "shell/Prelude.h"

namespace game {

// A sum of float steps may end just short of 100.
inline constexpr double Bar_Full = 99.99;

class Progress_Panel : public Sprite {
public:
    // It starts out, and hidden.
    Progress_Panel(const std::string& back_image, const std::string& fill_image, FillFrom side = FillFrom::Left);

    // Flips between "CLOSE" and "OPEN" with PanelIn or PanelOut from `sound_folder`. True if it has come in: then it
    // is shown, with an empty bar.
    bool Toggle(const std::string& sound_folder);
    bool Is_In() const { return name == "OPEN"; }
    // Kitty mode's two ways to toggle it. In the first, the bar does not fade.
    void Fade_In_Or_Out();
    void Fade_With_Bar(double seconds_in);

    // While a fill runs, further rubs do not count.
    void Fill(double percent, double seconds);
    bool Filling() const { return bar.busy(); }
    // Without a fill that has only just been started.
    float Percent() const { return bar.percent(); }
    bool Full() const { return Percent() >= Bar_Full; }

    ProgressBar& bar;
};

}  // namespace game
