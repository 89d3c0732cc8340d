// The kitty's open mouth, over the dimmed washroom, with the germs, the plaque and the coated tongue in it.
#pragma once

#include "shell/activity/Close_Up.h"

namespace game {

class Mouth_Close_Up {
public:
    // Closed, at z 1.
    void Add_To(Node& screen);

    // The germs come to life as it opens.
    void Open();
    void Close();
    // The mouth flinches, and the germ fades away.
    void Kill(Sprite& germ);

    std::array<Sprite*, 2> plaques{};  // upper teeth, lower teeth
    Sprite* tongue_dirt = nullptr;
    std::array<Sprite*, 6> germs{};  // untagged while alive

private:
    Close_Up close_up;
};

}  // namespace game
