#include "host/desktop/desktop_host.h"

#include <array>

namespace host {

void DesktopHost::call(const JavaCall& call) {
    if (call.method == "RewardVideoAD") hooks_.grant_reward();
}

std::string DesktopHost::ask_text(const JavaCall& call) {
    // A loaded interstitial makes the loading screen quick.
    if (call.method == "CheckConsent" || call.method == "isLoadinterstitialAd") return "YES";
    if (call.method != "Show_Level_call") return {};

    // Both modes are visible, and no advertisement ever falls due to cut a fade short.
    constexpr std::array Configuration{"1,2", "", "true,true", "1e30", "1e30"};
    return Configuration.at(std::get<int>(call.arguments.at(0)));
}

void DesktopHost::open_url(const std::string& address) {
    if (!hooks_.open_url(address)) log_.write("host", "cannot open " + address);
}

}  // namespace host
