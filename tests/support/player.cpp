/*
 * Keeps one table of screens, sorted by class name, which Player objects fill as they are
 * constructed.
 */
#include "support/player.h"

namespace harness {
namespace {

std::map<std::string, KnownScreen>& registry() {
    // Built on first use, so Players at namespace scope can register in any order.
    static std::map<std::string, KnownScreen> all;
    return all;
}

}  // namespace

Player::Player(const std::string& class_name, KnownScreen screen) {
    registry().emplace(class_name, std::move(screen));
}

const std::map<std::string, KnownScreen>& known_screens() {
    return registry();
}

std::vector<std::string> activity_screens() {
    std::vector<std::string> names;
    for (const auto& [name, screen] : known_screens()) {
        if (screen.mode != No_Mode) names.push_back(name);
    }
    return names;
}

}  // namespace harness
