// The names of the effect and voice waves, and the kind of sound a member's blow makes.
//
// Effects live in se\ and voices in voice\. Several effect ids share one file, and a few names
// differ only in letter case ("Atack3.wav", "atack3.wav"): they are distinct files.
#pragma once

#include <array>
#include <span>

namespace sound {

inline constexpr int kEffectCount = 117;
inline constexpr int kVoiceCount = 7;

// se_file[id] and voice_file[id]; nullptr outside the table.
const char* se_file(int id);
const char* voice_file(int id);
std::span<const char* const> se_files();
std::span<const char* const> voice_files();

// The three interface sounds every menu uses.
inline constexpr int kSoundAccept = 0;
inline constexpr int kSoundCursor = 1;
inline constexpr int kSoundRefused = 2;

// attack_sound_kind[member][weapon group]: 0 a hit, 1 a slash.
using AttackSoundKinds = std::array<std::array<int, 6>, 4>;
const AttackSoundKinds& attack_sound_kind();

// The effect of member m's blow with weapon w: 3 ("Atack.wav", a hit) for bare hands, the knuckle
// and the canes, 4 ("Atack2.wav", a slash) for blades. A pair the weapon rules do not cover hits.
int attack_effect(int member, int weapon);

}  // namespace sound
