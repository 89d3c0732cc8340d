// The basin with its tap, and the kitty's hands as she holds them into it. It stands at its screen's origin, so its
// parts' places and boxes are the screen's.
#pragma once

#include <vector>

#include "shell/activity/Tool_Sound.h"

namespace game {

class Washbasin : public Node {
public:
    Washbasin();

    // With their dirt.
    void Show_Raised_Hands(bool shown);
    // The tap runs for a while, takes dirt and bubbles away and leaves the hands dripping; `then` follows.
    void Rinse(Tool_Sound& sound, Action then);

    Sprite* valve = nullptr;
    std::array<Sprite*, 2> dirts{}, drops{};
    std::vector<Sprite*> bubbles;  // transparent until soaped

private:
    void Build_Hands();
    Sprite& Add_Water(const char* image);

    std::array<Sprite*, 2> hands{}, waters{};
    Sprite* stream = nullptr;
};

}  // namespace game
