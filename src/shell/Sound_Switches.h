// The two switches of the settings popup, and the volumes that follow from them.
#pragma once

namespace game {

inline constexpr const char* Sound_Key = "SoundOn";
inline constexpr const char* Music_Key = "MusicOn";

inline constexpr float Menu_Music_Volume = 0.05F;
inline constexpr float Panel_Music_Volume = 0.02F;

void Apply_Sound_Switch();
void Apply_Music_Switch(float volume_when_on);

}  // namespace game
