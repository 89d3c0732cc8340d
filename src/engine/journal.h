// What the engine has to tell the outside. The app logs the problems; tests record everything.
#pragma once

#include <string_view>

namespace engine {

enum class Entry { Scene, Sound, Music, Store, Missing, Problem, Quit, Hint };

void note(Entry entry, std::string_view text);

// Says, once a run, that an asset (or a part of one) is absent or broken.
void note_missing(std::string_view what, std::string_view reason);

}  // namespace engine
