// The game's sound effects and voices: one recipe per wave file name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "synth/dsp.h"

namespace soundbuild::synth {

// Every effect and voice file the game names, once each ("se\Decision.wav"), in table order.
std::vector<std::string> wave_names();

// True when there is a recipe for the file (folder and name as the game writes them).
bool has_recipe(std::string_view game_name);

// The finished sound of one file: "se\Decision.wav" or "voice\zzz.wav". Empty when unknown.
Signal make_wave(std::string_view game_name);

// A 16-bit mono PCM wave file of the signal (clipped to full scale).
std::string encode_wav(const Signal& s, int rate = kRate);

}  // namespace soundbuild::synth
