#include "support/player.h"

namespace harness {
namespace {

std::map<std::string, KnownScreen>& registry() {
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

}  // namespace harness
