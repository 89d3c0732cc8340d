// The application object: what happens at launch, and when the app goes to the background and comes back.
#pragma once

#include "engine/engine.h"

namespace game {

class Game_Application : public engine::Application {
public:
    ContextAttributes context_attributes() const override { return {8, 8, 8, 8, 24, 8, 0}; }
    std::string title() const override { return "Tarnavelle"; }
    bool launch() override;
    void enter_background() override;
    void enter_foreground() override;

    // All of the launch but the first screen.
    static void Prepare();
};

}  // namespace game
