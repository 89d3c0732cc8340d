// Reads the host's remote configuration into the game state: the order and visibility of the play modes, and the
// advertising delays. Any fault in the order gives the defaults: every mode shown, in its natural order.
#pragma once

#include "shell/Prelude.h"

namespace game {

class FIR_CONFIG : public Layer {
public:
    void Firebase_Init();

private:
    void Split_Hide_Show_Lvl(const std::string& text);
    void Split_Value_Call(const std::string& text);
    void Default_Value_Show();

    // By position in the order.
    std::vector<int> modes;
    std::vector<bool> shown;
};

}  // namespace game
