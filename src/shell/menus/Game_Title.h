// The game's title with its four words, as the loading screen and the main screen show it.
#pragma once

#include "shell/Prelude.h"

namespace game {

class Game_Title : public Sprite {
public:
    // Each of the two screens has its own copy of the pictures.
    explicit Game_Title(const std::string& folder) : Sprite(folder + "MS_Title.png") {
        add_sprite(folder + "Title1_1.png", {.at = {154, 173}, .z = 2});
        add_sprite(folder + "Title1_2.png", {.at = {438, 178}, .z = 2});
        add_sprite(folder + "Title1_3.png", {.at = {173, 73}, .z = 2});
        add_sprite(folder + "Title1_4.png", {.at = {383, 73}, .z = 2});
    }
};

}  // namespace game
