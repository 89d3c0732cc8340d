/*
 * Turns the two stored flags into engine volumes; nothing here runs by itself, so call again after
 * a flag changes.
 */
#include "shell/Sound_Switches.h"

#include "engine/audio/audio.h"
#include "engine/storage/settings.h"

namespace game {

void Apply_Sound_Switch() {
    engine::audio().set_effects_volume(engine::settings().flag(Sound_Key) ? 1 : 0.001F);
}

void Apply_Music_Switch(float volume_when_on) {
    engine::audio().set_music_volume(engine::settings().flag(Music_Key) ? volume_when_on : 0);
}

}  // namespace game
