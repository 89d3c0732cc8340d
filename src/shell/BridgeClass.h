// What the game asks of its host, and the advertising calls with the game's own rules around them.
#pragma once

#include <string>

namespace game {

class BridgeClass {
public:
    // Only if one is due.
    static void Show_Admob_FullAd();
    static void Show_Reward_Ad();
    // Only once it is allowed, and only in the first seven levels.
    static void Show_Top_Banner_Ad();
    static void Show_Box_Ad();
    static void Hide_Box_Ad();
    static void Hide_Banner_Box_Ad();
    static void Show_Icon_Ad(float x, float y, float w, float h);
    static void Hide_Icon_Ad();
    static void Show_Overlay_Ad();
    static void MoreGame();

    static void AppOpenMethod();
    // A string of the remote configuration.
    static std::string Show_Level_No(int index);
    static void Screen_Name(const std::string& name);
    static void RateGame();
    static void Vibrate(int milliseconds);
    static bool Get_Consent();
    static bool Is_Connected();
};

}  // namespace game
