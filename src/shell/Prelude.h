// The engine's everyday words, brought into the game's namespace. Every game header starts from this one.
#pragma once

#include <array>
#include <string>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/chance.h"
#include "engine/input/input.h"
#include "engine/particles/particles.h"
#include "engine/scene/director.h"
#include "engine/scene/label.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text.h"

namespace game {

using namespace engine;

inline constexpr Size Design_Size{640, 1136};
inline constexpr Vec2 Screen_Centre = Design_Size.centre();

// Kitty mode keeps its files in a folder of its own. Any numbers are filled into the name.
template <class... Numbers>
std::string kitty_asset(std::string_view file, Numbers... numbers) {
    if constexpr (sizeof...(numbers) == 0) {
        return std::string("Kitty_Latest_View/").append(file);
    } else {
        return kitty_asset(numbered(file, numbers...));
    }
}

// `play_sound` and the action `sound`, for kitty mode's files.
template <class... Numbers>
SoundId play_kitty_sound(std::string_view file, Numbers... numbers) {
    return play_sound(kitty_asset(file, numbers...));
}

inline Action kitty_sound(std::string_view file) {
    return sound(kitty_asset(file));
}

}  // namespace game
