// The kitty at the washbasin. She is no skeleton but a body with loose pictures on it, so that foam and drops can stick
// to her face and move with it.
#pragma once

#include <vector>

#include "shell/Prelude.h"

namespace game {

class Sprite_Kitty : public Sprite {
public:
    enum class Mood { Sad, Normal, Happy };

    // The chosen kitty, sad and with a dirty nose.
    Sprite_Kitty();

    void Feel(Mood mood);
    void Show_Teeth();
    void Ear_Action();
    void Shake_Head();
    void Wave_Hands();
    // Her resting hands give way to the washbasin's raised ones.
    void Show_Resting_Hands(bool shown);
    // The drops start to run down her face, unless they do already.
    void Drop_Show();

    // All on her face. The foam waits at scale 0.
    Sprite* nose_dirt = nullptr;
    std::vector<Sprite*> foam, drops;

private:
    void Build_Face();

    Sprite *face = nullptr, *left_ear = nullptr, *right_ear = nullptr, *eyebrows = nullptr, *mouth = nullptr;
    Sprite *left_hand = nullptr, *right_hand = nullptr;
    bool dripping = false;
};

}  // namespace game
