/*
 * Turns a game sound's name, such as "se\\Atack.wav" or "voice\\zzz.wav", into synthesised samples
 * and then into WAV bytes. Two lookup tables, one for each folder, map a file name to a recipe and
 * a target peak. Each recipe builds a raw signal from the local building blocks (thumps, bursts,
 * bells, explosions and the like) and the dsp.h primitives. make_wave finds the recipe through
 * split and find, seeds a fresh generator from the whole name, runs the recipe and has finish
 * scale the result to the entry's peak, so the seed depends only on the name. wave_names lists the
 * names from the sound tables, has_recipe says which of them can be built, and encode_wav packs a
 * signal as 16-bit mono PCM. Inside a recipe the order of random draws is part of the sound:
 * adding, removing or moving a draw changes everything drawn after it.
 */
#include "synth/effects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "sound/effect_table.h"

namespace soundbuild::synth {

namespace {

using Points = std::initializer_list<std::pair<double, double>>;
// Shorthand for a straight-line breakpoint curve, used for levels and envelopes where 0 is
// allowed: L({{0, 0}, {0.5, 1}}) rises from 0 to 1 over half a second and then holds 1.
Curve L(Points p) {
    return Curve(p);
}
// Shorthand for an exponential curve, used for pitches and cutoffs. Every value must be above 0,
// which is why each X here starts and ends on a positive number. Equal times give equal ratios:
// X({{0, 300}, {0.4, 2400}}) is near 849 Hz, the geometric mean, at 0.2 s.
Curve X(Points p) {
    return Curve(p, true);
}

// Equal-tempered note number to Hz with 69 at 440: note 72 gives 440·2^(3/12) ≈ 523.3 Hz, note 60
// about 261.6 Hz, and every 12 steps doubles the frequency.
double midi_hz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// Folds each byte of the whole name, folder included, into a 64-bit value by xoring it in and then
// multiplying by a fixed odd constant. "se\\swim.wav" and "voice\\swim.wav" therefore get
// different seeds, and renaming an entry changes its sound. The cast to unsigned char keeps bytes
// above 127 from sign-extending where char is signed.
std::uint64_t seed_of(std::string_view name) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    return h;
}

// ---- Building blocks -------------------------------------------------------------------------

// A body blow: a falling sine thump.
Signal thump(double f0, double f1, double len, double drop = 0.08) {
    // The pitch glides exponentially from f0 to f1 over the first `drop` seconds and then holds
    // f1. env_perc uses len as the time to -60 dB, so thump(180, 55, 0.16) reaches 55 Hz after 80
    // ms and has died away by 160 ms.
    Signal s = osc(Wave::sine, len, X({{0, f0}, {drop, f1}}), 1.0);
    env_perc(s, 0.002, len);
    return s;
}

// A filtered noise burst with a percussive envelope.
Signal burst(Rng& r, double len, const Curve& centre, double q, double attack = 0.002,
             int colour = 0) {
    // White noise by default (colour 0), or the colour given, narrowed by a band-pass around
    // `centre`, where a higher q gives a more pitched tick. Its decay equals its length, so it
    // fades out over exactly its own span. The noise advances r, which shifts every later draw the
    // caller makes.
    Signal s = noise(len, r, 1.0, colour);
    bandpass(s, centre, q);
    env_perc(s, attack, len);
    return s;
}

// Air moving past: band-passed noise sweeping from f0 to f1, swelling then fading.
Signal whoosh(Rng& r, double len, double f0, double f1, double q = 2.0, double peak_at = 0.4) {
    // The level rises in a straight line from 0 to 1 at peak_at of the way through and falls back
    // to 0 at the end. whoosh(r, 0.28, 700, 2600, 1.8, 0.5) is loudest at 0.14 s, when its
    // exponential band sweep is near 1350 Hz, the geometric middle of 700 and 2600.
    Signal s = noise(len, r, L({{0, 0}, {len * peak_at, 1}, {len, 0}}));
    bandpass(s, X({{0, f0}, {len, f1}}), q);
    return s;
}

// A struck metal bar or bell.
Signal bell(double f, double len, double bright = 1.0) {
    // Four partials at non-integer ratios of f. The upper three are scaled by `bright` and decay
    // in half, 0.3 and 0.2 of len, so a low bright value leaves mostly the fundamental, which
    // rings for the full len.
    return modal(len, {{f, 1.0, len},
                       {f * 2.76, 0.45 * bright, len * 0.5},
                       {f * 5.40, 0.25 * bright, len * 0.3},
                       {f * 8.93, 0.12 * bright, len * 0.2}});
}

// A church-like bell with its hum and minor third.
Signal big_bell(double f, double len) {
    // Seven partials, from half of f up to three times f. The ones below and at f ring longest,
    // and each higher one gets a shorter decay, so the tone darkens as it fades.
    return modal(len, {{f * 0.5, 0.5, len},
                       {f, 1.0, len * 0.8},
                       {f * 1.19, 0.5, len * 0.6},
                       {f * 1.5, 0.3, len * 0.5},
                       {f * 2.0, 0.35, len * 0.4},
                       {f * 2.51, 0.2, len * 0.3},
                       {f * 3.0, 0.12, len * 0.2}});
}

// A metal clang: dense inharmonic partials.
Signal clang(double f, double len, Rng& r) {
    std::vector<Partial> p;
    // Nine partials spaced 0.73·f a step, plus a random stretch of up to 0.31·f a step; i = 0 is
    // always exactly f. Levels fall as 1/(1 + i/2), to 0.2 at i = 8, and decays shorten by 8% of
    // len a step, to 0.36·len at i = 8. Each call takes nine draws from r.
    for (int i = 0; i < 9; ++i) {
        const double ratio = 1.0 + i * 0.73 + 0.31 * r.uniform() * i;
        p.push_back({f * ratio, 1.0 / (1.0 + i * 0.5), len * (1.0 - i * 0.08)});
    }
    return modal(len, p, 0.001);
}

// A chip-like tone that glides from f0 to f1.
Signal blip(Wave w, double f0, double f1, double len, double level = 1.0, double width = 0.25) {
    // Exponential glide from f0 to f1 over the whole length. The level eases from `level` to 70%
    // of it at 70% of the way through and then drops in a straight line to 0 at the end.
    Signal s = osc(w, len, X({{0, f0}, {len, f1}}),
                   L({{0, level}, {len * 0.7, level * 0.7}, {len, 0}}), width);
    return s;
}

// Notes (MIDI numbers) one after another, each `step` apart and ringing for `ring` seconds.
Signal arpeggio(const std::vector<double>& notes, double step, double ring, Wave w = Wave::sine,
                double level = 1.0) {
    // Note i starts at i·step and rings `ring` seconds with a 3 ms attack, so n notes span (n −
    // 1)·step + ring seconds. A step of 0 stacks every note into a chord, as create4.wav does, and
    // an empty list gives an empty signal.
    Signal out;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        Signal n = osc(w, ring, midi_hz(notes[i]), level);
        env_perc(n, 0.003, ring);
        add(out, n, static_cast<double>(i) * step);
    }
    return out;
}

// Bell notes one after another.
Signal chimes(const std::vector<double>& notes, double step, double ring, double bright = 0.6) {
    // Same timing as arpeggio, but each note is a bell `ring` seconds long at the given
    // brightness: chimes({72, 76}, 0.11, 1.6) places the second bell at 0.11 s and spans 1.71 s.
    Signal out;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        add(out, bell(midi_hz(notes[i]), ring, bright), static_cast<double>(i) * step);
    }
    return out;
}

// An explosion: a low boom, a roaring body whose brightness falls, crackle in the tail.
Signal explosion(Rng& r, double len, double size, double bright) {
    // The body is brown noise whose level jumps to 1 in 8 ms, sags to 0.45 by 35% of len and fades
    // out. Its low-pass closes from 3000·bright to 700·bright Hz at 30% of len and on to 120 Hz,
    // so the roar darkens as it fades.
    Signal body = noise(len, r, L({{0, 0}, {0.008, 1}, {len * 0.35, 0.45}, {len, 0}}), 2);
    lowpass(body, X({{0, 3000 * bright}, {len * 0.3, 700 * bright}, {len, 120}}), 0.9);
    // A half-length hiss that starts at full level and is gone by the middle of len, its low-pass
    // falling from 7000·bright to 800 Hz.
    Signal hiss = noise(len * 0.5, r, L({{0, 1}, {len * 0.5, 0}}));
    lowpass(hiss, X({{0, 7000 * bright}, {len * 0.5, 800}}));
    // The boom falls from 90·size to 32 Hz over its first quarter second and decays over 80% of
    // len; size only moves its starting pitch.
    Signal boom = thump(90 * size, 32, len * 0.8, 0.25);
    Signal crackle;
    // Eighteen 20 ms crackles placed between 15% and 95% of len, each centred between 2500 and
    // 5000 Hz. Their level falls with time: one at half of len enters at 0.25·0.5 = 0.125. The
    // time is drawn first, then the centre, then the burst's noise, and every sound built on
    // explosion depends on that order.
    for (int i = 0; i < 18; ++i) {
        const double at = len * (0.15 + 0.8 * r.uniform());
        add(crackle, burst(r, 0.02, 2500 + 2500 * r.uniform(), 2.0), at, 0.25 * (1 - at / len));
    }
    Signal out;
    add(out, body, 0, 1.0);
    add(out, hiss, 0, 0.5);
    add(out, boom, 0, 0.9);
    add(out, crackle, 0, 1.0);
    // The saturation runs on the summed mix, so peaks where layers coincide are rounded together;
    // finish sets the final peak later.
    drive(out, 1.5);
    return out;
}

// Thunder: a sharp crack and a long rolling rumble.
Signal thunder(Rng& r, double len, double crack_level, double roll_speed) {
    // The crack is white noise that drops to 0.7 in 10 ms and fades by 0.25 s, high-passed at 1500
    // Hz.
    Signal crack = noise(0.25, r, L({{0, 1}, {0.01, 0.7}, {0.25, 0}}));
    highpass(crack, 1500.0);
    Signal crack2 = burst(r, 0.12, 4000, 0.8);
    // Brown-noise rumble whose low-pass sweeps exponentially from 900 Hz down to 150 Hz over the
    // whole length.
    Signal rumble = noise(len, r, 1.0, 2);
    lowpass(rumble, X({{0, 900}, {len, 150}}), 1.2);
    // The roll: the rumble swells and sinks a few times.
    std::vector<std::pair<double, double>> pts = {{0, 0.2}, {0.06, 1.0}};
    // After the 60 ms rise to 1, each pass adds a swell of level 0.5 to 1 half a roll_speed after
    // t and moves t on by 0.6 to 1.4 roll_speeds. With thunder1's 0.25 that is roughly one swell
    // every quarter second, and the last point takes the level to 0 at len.
    for (double t = 0.06; t < len; t += roll_speed * (0.6 + 0.8 * r.uniform())) {
        pts.push_back({t + roll_speed * 0.5, 0.5 + 0.5 * r.uniform()});
    }
    pts.push_back({len, 0.0});
    {
        // A curve from the points collected above, fading over the whole length.
        std::vector<std::pair<double, double>> faded;
        // Each point's level is scaled by 1 − t/len, floored at 0, so the swells shrink toward the
        // end: with len 1.6, a swell of 0.9 at 0.8 s becomes 0.45, and a point at or past len
        // becomes 0.
        for (auto [t, v] : pts) faded.push_back({t, v * std::max(0.0, 1.0 - t / len)});
        Signal shaped = rumble;
        for (std::size_t i = 0; i < shaped.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            // For sample time t, k stops at the first point whose time is not below t, and the
            // level is interpolated between points k − 1 and k. Before 60 ms, for example, it
            // moves from 0.2 toward 1 − 0.06/len; past the last point the last level holds.
            std::size_t k = 1;
            while (k < faded.size() && faded[k].first < t) ++k;
            double v = faded.back().second;
            if (k < faded.size()) {
                const auto [t0, v0] = faded[k - 1];
                const auto [t1, v1] = faded[k];
                // When two points share a time, the guard takes the later level rather than
                // dividing by zero.
                v = v0 + (v1 - v0) * (t1 > t0 ? (t - t0) / (t1 - t0) : 1.0);
            }
            shaped[i] = static_cast<float>(shaped[i] * v);
        }
        rumble = shaped;
    }
    Signal out;
    // The crack starts at once, a second 4 kHz burst 5 ms later at 60% of crack_level, and the
    // rumble only at 20 ms, at 1.3, so the crack is heard first; drive then rounds the sum.
    add(out, crack, 0, crack_level);
    add(out, crack2, 0.005, crack_level * 0.6);
    add(out, rumble, 0.02, 1.3);
    drive(out, 1.3);
    return out;
}

// Electricity: a buzzing saw whose pitch jumps at random, band-passed and crushed.
Signal zap(Rng& r, double len, double f, double grit) {
    // Forty random steps a second, used as a pitch control rather than heard: each sample's saw
    // frequency is f·(1 + 0.6·s[i]), so a step value of 0.5 plays 1.3·f, which is 182 Hz for
    // ELECT.wav's 140.
    Signal s = stepped_noise(len, r, 40.0, 1.0);
    // Use the stepped noise as a pitch wobble for a saw.
    Signal out(s.size());
    // A phase kept in [0, 1): each sample adds fi/kRate and drops the whole part, and 2·ph − 1
    // maps it to a rising ramp from −1 to 1. Carrying the phase across pitch jumps keeps the
    // waveform unbroken when the frequency changes.
    double ph = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double fi = f * (1.0 + 0.6 * s[i]);
        ph += fi / kRate;
        ph -= std::floor(ph);
        out[i] = static_cast<float>(2 * ph - 1);
    }
    // Half-level hiss above 3 kHz mixed in at `grit`. The whole is then band-passed at 1800 Hz,
    // cut to 5 bits with each value held for 2 samples, and given a 10 ms fade-in, a sag to 0.8 by
    // 60% and a fade to 0 at the end.
    Signal hiss = noise(len, r, 0.5);
    highpass(hiss, 3000.0);
    add(out, hiss, 0, grit);
    bandpass(out, 1800.0, 0.7);
    crush(out, 5, 2);
    gain(out, L({{0, 0}, {0.01, 1}, {len * 0.6, 0.8}, {len, 0}}));
    return out;
}

// A creak: stick-slip clicks at a wandering rate through a wooden resonance.
Signal creak(Rng& r, double len, double rate0, double rate1, double body) {
    // A click train: one sample of 0.6 to 1.0 each time the phase passes 1, every other sample 0.
    Signal clicks(static_cast<std::size_t>(samples(len)), 0.0f);
    double ph = 0;
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The rate moves in a straight line from rate0 to rate1 and wobbles ±8 clicks a second on
        // a sine of 23 radians a second (about 3.7 Hz). door.wav's creak starts near 60 a second,
        // one click about every 367 samples.
        const double rate = rate0 + (rate1 - rate0) * t / len + 8 * std::sin(t * 23.0);
        ph += rate / kRate;
        // Subtracting 1 instead of resetting keeps the leftover phase, so the spacing averages
        // 1/rate even when that is not a whole number of samples.
        if (ph >= 1) {
            ph -= 1;
            clicks[i] = static_cast<float>(0.6 + 0.4 * r.uniform());
        }
    }
    // The clicks carry no tone; each one rings two narrow resonances, at body and 2.3·body with
    // the second at 0.6, and these give the creak its pitch.
    Signal a = clicks, b = clicks;
    bandpass(a, body, 8.0);
    bandpass(b, body * 2.3, 6.0);
    Signal out;
    add(out, a, 0, 1.0);
    add(out, b, 0, 0.6);
    // Fades in over the first 10%, sags to 0.8 by 80% of len and closes to 0 at the end.
    gain(out, L({{0, 0}, {len * 0.1, 1}, {len * 0.8, 0.8}, {len, 0}}));
    return out;
}

// A hard click (a latch, a switch).
Signal click(Rng& r, double f, double len = 0.03) {
    // A burst with a 0.5 ms attack at f, q 3, plus a faint bell an octave below (f/2) ringing
    // twice as long, which gives the click a pitched body.
    Signal s = burst(r, len, f, 3.0, 0.0005);
    add(s, bell(f * 0.5, len * 2, 0.3), 0, 0.3);
    return s;
}

// A motor: a saw and a square a fifth apart whose pitch follows the curve.
Signal motor(double len, const Curve& f, double grit, Rng& r) {
    // A saw at 0.6 following f, plus white noise scaled by grit and band-passed at 2500 Hz. The
    // low-pass over both, at 2500 Hz with q 1.5, tames the saw's upper harmonics and adds a slight
    // resonance at the cutoff.
    Signal a = osc(Wave::saw, len, f, 0.6);
    Signal out;
    add(out, a);
    Signal n = noise(len, r, grit);
    bandpass(n, 2500.0, 1.0);
    add(out, n);
    lowpass(out, 2500.0, 1.5);
    return out;
}

// Water: bubbles (quickly rising sine chirps) over a splash of noise.
Signal splash(Rng& r, double len, double size) {
    // The body peaks at 10 ms, falls to 0.4 by 30% of len and fades, band-passed from 2500 down to
    // 900 Hz. A thump from 160·size to 60 Hz, at 0.5·size, adds weight that grows with size.
    Signal body = noise(len, r, L({{0, 0}, {0.01, 1}, {len * 0.3, 0.4}, {len, 0}}));
    bandpass(body, X({{0, 2500}, {len, 900}}), 0.8);
    Signal out;
    add(out, body, 0, 0.8);
    add(out, thump(160 * size, 60, 0.2), 0, 0.5 * size);
    // Fourteen 50 ms bubbles in the first 60% of len, each rising 2.2 times in pitch. Start
    // pitches are 500 to 1400 Hz divided by size, so water.wav's size 0.7 bubbles start from about
    // 714 Hz.
    for (int i = 0; i < 14; ++i) {
        const double at = len * 0.6 * r.uniform();
        const double f = (500 + 900 * r.uniform()) / size;
        Signal b = osc(Wave::sine, 0.05, X({{0, f}, {0.05, f * 2.2}}), L({{0, 0.5}, {0.05, 0}}));
        add(out, b, at, 0.4);
    }
    return out;
}

// Breaking things: a hit, rubble falling after it.
Signal rubble(Rng& r, double len, double density, double bright) {
    Signal out;
    // The piece count is density·len·40 rounded down: down.wav's rubble(r, 0.3, 0.6, 0.6) gives
    // 7.2, so 7 pieces. When the product is below 1, no pieces are made and only the low roll
    // remains.
    const int pieces = static_cast<int>(density * len * 40);
    for (int i = 0; i < pieces; ++i) {
        const double u = r.uniform();
        // Squaring the draw bunches pieces toward the start: half of them land in the first
        // quarter of len (u < 0.5 gives u² < 0.25). Later pieces are also scaled down by 1 −
        // at/len.
        const double at = len * u * u;
        Signal p = burst(r, 0.03 + 0.05 * r.uniform(), (400 + 1800 * r.uniform()) * bright, 2.5);
        add(out, p, at, (1.0 - at / len) * (0.4 + 0.6 * r.uniform()));
    }
    // A brown-noise roll under the pieces, fading in a straight line over len and low-passed at
    // 400 Hz.
    Signal roll = noise(len, r, L({{0, 1}, {len, 0}}), 2);
    lowpass(roll, 400.0);
    add(out, roll, 0, 0.8);
    return out;
}

// Glass or ice shattering: many short bright partials.
Signal shatter(Rng& r, double len, double f) {
    Signal out;
    // Twenty-six 0.25 s shards of three partials, bunched toward the start of the first half of
    // len and spread from 0.8 to 2.4 times f in pitch. A 6 kHz noise burst at time 0 gives the
    // breaking edge.
    for (int i = 0; i < 26; ++i) {
        const double u = r.uniform();
        const double at = len * 0.5 * u * u;
        const double fi = f * (0.8 + 1.6 * r.uniform());
        add(out, modal(0.25, {{fi, 1, 0.2}, {fi * 2.3, 0.5, 0.1}, {fi * 3.7, 0.3, 0.06}}), at,
            0.3 + 0.5 * r.uniform());
    }
    Signal n = burst(r, 0.15, 6000, 1.0);
    add(out, n, 0, 0.8);
    return out;
}

// ---- The effects -------------------------------------------------------------------------------

using Recipe = std::function<Signal(Rng&)>;

// A table entry: make builds the raw signal from the generator that make_wave seeds for that name,
// and finish rescales the result, so a recipe can mix at any gain.
struct Effect {
    Recipe make;
    double level;  // the finished peak
};

// Built once, on the first call, as a function-local static and shared afterwards. std::less<>
// lets find look up a string_view without building a std::string. Keys compare byte by byte, so
// "Atack.wav" and "atack.wav" are two entries with different sounds.
const std::map<std::string, Effect, std::less<>>& effects() {
    static const std::map<std::string, Effect, std::less<>> table = {
        // The interface.
        {"Decision.wav",
         {[](Rng&) {
              // Two bright chime notes, a fifth and an octave.
              Signal s;
              // Note 88 is about 1319 Hz. The second bell comes 55 ms later, seven steps higher,
              // and rings 0.1 s longer.
              add(s, bell(midi_hz(88), 0.35, 0.5));
              add(s, bell(midi_hz(95), 0.45, 0.5), 0.055);
              return s;
          },
          0.6}},
        {"select.wav",
         {[](Rng& r) {
              // A 35 ms square at 1800 Hz fading in a straight line to 0, low-passed at 5 kHz; the
              // tiny click, at 0.3, sharpens the attack.
              Signal s = osc(Wave::square, 0.035, 1800.0, L({{0, 1}, {0.035, 0}}), 0.5);
              lowpass(s, 5000.0);
              add(s, click(r, 3000, 0.01), 0, 0.3);
              return s;
          },
          0.45}},
        {"Buzzer.wav",
         {[](Rng&) {
              // 110 and 116.5 Hz beat about 6.5 times a second, which makes the buzz rough. Both
              // hold full level until 0.28 s and cut off over 40 ms.
              Signal a = osc(Wave::square, 0.32, 110.0, L({{0, 1}, {0.28, 1}, {0.32, 0}}));
              Signal b = osc(Wave::saw, 0.32, 116.5, L({{0, 1}, {0.28, 1}, {0.32, 0}}));
              add(a, b, 0, 0.8);
              lowpass(a, 1800.0);
              return a;
          },
          0.55}},
        {"buzzer2.wav",
         {[](Rng&) {
              // A quiz-show buzzer: two short buzzes.
              Signal out;
              // Two 0.16 s buzzes 0.2 s apart, leaving a 40 ms gap. Each is a 196 Hz square with a
              // steady 293 Hz square at half level, low-passed at 2.5 kHz.
              for (int i = 0; i < 2; ++i) {
                  Signal a = osc(Wave::square, 0.16, 196.0, L({{0, 1}, {0.14, 1}, {0.16, 0}}));
                  add(a, osc(Wave::square, 0.16, 293.0, 0.5));
                  lowpass(a, 2500.0);
                  add(out, a, i * 0.2);
              }
              return out;
          },
          0.55}},
        {"title.wav",
         {[](Rng& r) {
              // The title jingle: a rising arpeggio of bells over a swelling pad, then a chord.
              Signal s = chimes({72, 76, 79, 83, 86, 88}, 0.11, 1.6, 0.5);
              // The top bells enter at 0.72 s, after the last of the six main bells has started at
              // 0.55 s.
              Signal top = chimes({91, 95}, 0.08, 2.2, 0.4);
              add(s, top, 0.72, 0.8);
              Signal pad;
              // Each pad note is a saw plus a second saw 0.4% sharp, and the pair slowly beat. The
              // pad swells to its peak at 1 s while its low-pass opens to 2200 Hz at 1.2 s and
              // closes to 800 Hz by 3.2 s.
              for (double n : {48.0, 55.0, 64.0, 71.0}) {
                  Signal p = osc(Wave::saw, 3.2, midi_hz(n),
                                 L({{0, 0}, {1.0, 0.25}, {2.2, 0.2}, {3.2, 0}}));
                  add(pad, p);
                  Signal q =
                      osc(Wave::saw, 3.2, midi_hz(n) * 1.004, L({{0, 0}, {1.0, 0.2}, {3.2, 0}}));
                  add(pad, q);
              }
              lowpass(pad, X({{0, 400}, {1.2, 2200}, {3.2, 800}}), 0.8);
              add(s, pad, 0, 0.5);
              Signal sparkle = noise(2.0, r, L({{0, 0}, {0.7, 0.2}, {2.0, 0}}));
              highpass(sparkle, 7000.0);
              add(s, sparkle, 0.2, 0.4);
              // Reverb comes last so every layer shares one room; it lengthens the jingle past 3.2
              // s, and finish trims the tail once it stays below -54 dB.
              reverb(s, 0.6, 0.45);
              return s;
          },
          0.8}},
        // Blows.
        {"Atack.wav",
         {[](Rng& r) {
              // A 180 to 55 Hz thump with a 1200 Hz burst, driven hard at 2.0 so the two fuse into
              // a single hit.
              Signal s = thump(180, 55, 0.16);
              add(s, burst(r, 0.07, 1200, 0.8), 0, 0.8);
              drive(s, 2.0);
              return s;
          },
          0.85}},
        {"atack.wav",
         {[](Rng& r) {
              // A lighter punch.
              Signal s = thump(240, 90, 0.11);
              add(s, burst(r, 0.05, 2000, 1.0), 0, 0.7);
              return s;
          },
          0.8}},
        {"Atack2.wav",
         {[](Rng& r) {
              // A slash: a fast bright swish and the ring of a blade.
              Signal s = whoosh(r, 0.18, 6000, 1800, 1.5, 0.25);
              // The blade partials enter at 60 ms, just after the swish's peak at 45 ms (25% of
              // 0.18 s); a low burst follows 10 ms later.
              add(s, modal(0.25, {{2950, 0.3, 0.2}, {4420, 0.2, 0.15}}), 0.06, 0.6);
              add(s, burst(r, 0.06, 900, 0.7), 0.07, 0.7);
              return s;
          },
          0.85}},
        {"Atack3.wav",
         {[](Rng& r) {
              // A heavy body blow that knocks the breath out.
              Signal s = thump(140, 40, 0.28, 0.12);
              // Colour 1 gives pink-ish noise, duller and heavier than white, and its 1 ms attack
              // is softer than the usual 2 ms.
              add(s, burst(r, 0.1, 700, 0.7, 0.001, 1), 0, 0.9);
              drive(s, 2.5);
              return s;
          },
          0.9}},
        {"atack3.wav",
         {[](Rng& r) {
              // A sharp kick: a snap and a thud.
              Signal s = burst(r, 0.04, 3500, 1.2, 0.0005);
              add(s, thump(200, 70, 0.15), 0.01, 1.0);
              drive(s, 1.8);
              return s;
          },
          0.85}},
        {"stundm.wav",
         {[](Rng& r) {
              // A stunning blow: a thud and stars, a wobbling falling tone.
              Signal s = thump(160, 60, 0.18);
              Signal w =
                  osc(Wave::triangle, 0.7, X({{0, 1400}, {0.7, 500}}), L({{0, 0.5}, {0.7, 0}}));
              // A 14 Hz tremolo at depth 0.8 makes the falling triangle wobble; it enters 50 ms
              // after the thud.
              tremolo(w, 14.0, 0.8);
              add(s, w, 0.05, 0.6);
              add(s, burst(r, 0.06, 1500, 1.0));
              return s;
          },
          0.8}},
        {"Swing.wav", {[](Rng& r) { return whoosh(r, 0.28, 700, 2600, 1.8, 0.5); }, 0.7}},
        {"swing.wav", {[](Rng& r) { return whoosh(r, 0.18, 1200, 4000, 2.2, 0.45); }, 0.6}},
        {"strike.wav",
         {[](Rng& r) {
              // An arm cannon's shell landing: a crack and a thud.
              Signal s = burst(r, 0.08, 2500, 0.9, 0.0005);
              add(s, thump(150, 45, 0.25));
              drive(s, 2.0);
              return s;
          },
          0.85}},
        {"fight1.wav",
         {[](Rng& r) {
              // An arcade cabinet's round start: a chip fanfare blip and a punch.
              Signal s = arpeggio({72, 76, 79, 84}, 0.05, 0.1, Wave::square, 0.5);
              // The four 0.1 s chip notes, 50 ms apart, run until 0.25 s. The punch, crushed to 6
              // bits, lands at 0.24 s as the last note dies.
              lowpass(s, 6000.0);
              Signal p = thump(220, 80, 0.12);
              add(p, burst(r, 0.05, 1800, 1.0));
              crush(p, 6, 2);
              add(s, p, 0.24);
              return s;
          },
          0.7}},
        {"slap.wav",
         {[](Rng& r) {
              Signal s = burst(r, 0.09, 2200, 0.7, 0.0004);
              add(s, burst(r, 0.05, 5000, 1.5, 0.0004), 0, 0.6);
              add(s, thump(300, 150, 0.05), 0, 0.4);
              return s;
          },
          0.8}},
        {"catch.wav",
         {[](Rng& r) {
              // A quick grab: a swish into a firm grip.
              Signal s = whoosh(r, 0.12, 1500, 3500, 2.0, 0.7);
              add(s, thump(260, 120, 0.08), 0.11, 0.8);
              add(s, burst(r, 0.04, 1600, 1.5), 0.11, 0.5);
              return s;
          },
          0.75}},
        {"trip.wav",
         {[](Rng& r) {
              // Tripping: a comic slide down and a bump.
              Signal s = osc(Wave::sine, 0.45, X({{0, 1500}, {0.45, 350}}),
                             L({{0, 0.6}, {0.4, 0.6}, {0.45, 0}}));
              // The slide is copied and only the copy, with a 9 Hz tremolo, is mixed; the bump
              // lands at 0.44 s, 10 ms before the slide ends.
              Signal v = s;
              tremolo(v, 9.0, 0.3);
              Signal out;
              add(out, v);
              add(out, thump(150, 60, 0.2), 0.44, 1.0);
              add(out, burst(r, 0.08, 900, 0.8), 0.44, 0.6);
              return out;
          },
          0.75}},
        {"down.wav",
         {[](Rng& r) {
              // Knocked down: a fall and a heavy thud on the floor.
              Signal s = whoosh(r, 0.2, 2000, 500, 1.5, 0.5);
              // The floor thud comes at 0.18 s, as the fall's whoosh fades, louder than its layers
              // (1.2); rubble follows at 0.2 s.
              add(s, thump(110, 40, 0.35, 0.15), 0.18, 1.2);
              add(s, rubble(r, 0.3, 0.6, 0.6), 0.2, 0.4);
              return s;
          },
          0.85}},
        // Smashes: blows of different weight and material.
        {"smash.wav",
         {[](Rng& r) {
              Signal s = thump(120, 45, 0.3, 0.1);
              add(s, burst(r, 0.12, 1000, 0.6, 0.001, 1), 0, 1.0);
              // Rubble starts 30 ms in, after the thump's attack, and drive 2.2 squashes all three
              // layers together.
              add(s, rubble(r, 0.4, 0.5, 0.8), 0.03, 0.5);
              drive(s, 2.2);
              return s;
          },
          0.9}},
        {"smash4.wav",
         {[](Rng& r) {
              // Wood splintering.
              Signal s = burst(r, 0.05, 1500, 1.5, 0.0005);
              // Seven splinters 40 ms apart from 20 ms on, each 0.07 quieter than the last: the
              // seventh, at 0.26 s, enters at 0.18.
              for (int i = 0; i < 7; ++i) {
                  add(s, burst(r, 0.03, 900 + 1200 * r.uniform(), 4.0), 0.02 + 0.04 * i,
                      0.6 - 0.07 * i);
              }
              add(s, thump(180, 80, 0.2));
              return s;
          },
          0.85}},
        {"smash5.wav",
         {[](Rng& r) {
              // A metal object smashed: a clang with a thud.
              Signal s = clang(420, 0.6, r);
              add(s, thump(130, 50, 0.25), 0, 1.0);
              add(s, burst(r, 0.05, 3000, 1.0), 0, 0.5);
              drive(s, 1.6);
              return s;
          },
          0.85}},
        {"smash6.wav",
         {[](Rng& r) {
              // Stone cracking open.
              Signal s = burst(r, 0.1, 700, 0.6, 0.0005, 1);
              add(s, thump(100, 35, 0.3, 0.1), 0, 1.0);
              add(s, rubble(r, 0.6, 0.8, 0.7), 0.04, 0.6);
              return s;
          },
          0.9}},
        {"smash7.wav",
         {[](Rng& r) {
              // Glass breaking.
              Signal s = shatter(r, 0.8, 2400);
              add(s, thump(300, 150, 0.06), 0, 0.4);
              return s;
          },
          0.8}},
        {"smash9.wav",
         {[](Rng& r) {
              // A hammer blow on a hollow object: a boing.
              Signal s = modal(0.6, {{180, 1.0, 0.5}, {415, 0.5, 0.3}, {690, 0.3, 0.2}});
              // A sine gliding from 260 to 200 Hz with an 11 Hz tremolo gives the boing its wobble
              // over the modal ring.
              Signal w = osc(Wave::sine, 0.6, X({{0, 260}, {0.6, 200}}), L({{0, 0.5}, {0.6, 0}}));
              tremolo(w, 11.0, 0.6);
              add(s, w);
              add(s, burst(r, 0.03, 2000, 1.0));
              return s;
          },
          0.8}},
        {"smash10.wav",
         {[](Rng& r) {
              // A crushing stamp.
              Signal s = thump(90, 30, 0.4, 0.15);
              add(s, burst(r, 0.2, 400, 0.6, 0.001, 2), 0, 1.0);
              add(s, clang(260, 0.3, r), 0, 0.3);
              drive(s, 2.5);
              return s;
          },
          0.9}},
        {"smash11.wav",
         {[](Rng& r) {
              // Something big breaks apart and falls: the stone seal gives way.
              Signal s = burst(r, 0.15, 900, 0.7, 0.0005, 1);
              add(s, thump(80, 30, 0.6, 0.2), 0, 1.0);
              add(s, rubble(r, 1.2, 1.0, 0.8), 0.05, 0.8);
              return s;
          },
          0.9}},
        // Magic and elements.
        {"Crack.wav",
         {[](Rng& r) {
              // Ice or stone cracking: sharp fractures and a brittle shatter.
              Signal s;
              // Six fractures at i·35 ms, each stretched by a random factor of 1 to 2, so their
              // spacing is uneven and they may overlap; each is 0.1 quieter than the one before.
              for (int i = 0; i < 6; ++i) {
                  add(s, burst(r, 0.04, 3000 + 2500 * r.uniform(), 3.0, 0.0003),
                      i * 0.035 * (1 + r.uniform()), 1.0 - 0.1 * i);
              }
              add(s, shatter(r, 0.5, 3200), 0.12, 0.6);
              add(s, thump(200, 90, 0.1), 0, 0.3);
              return s;
          },
          0.85}},
        {"Ice.wav",
         {[](Rng& r) {
              // Freezing air: a cold shimmer of high bells and hiss.
              Signal s = chimes({96, 91, 98, 93, 100, 95}, 0.06, 0.6, 0.8);
              // The hiss swells to full level at 0.2 s while its band rises from 3 to 8 kHz over
              // 1.1 s.
              Signal air = noise(1.1, r, L({{0, 0}, {0.2, 1}, {1.1, 0}}));
              bandpass(air, X({{0, 3000}, {1.1, 8000}}), 3.0);
              add(s, air, 0, 0.6);
              reverb(s, 0.5, 0.4);
              return s;
          },
          0.75}},
        {"fire.wav",
         {[](Rng& r) {
              // A burst of flame: a roar with crackle.
              const double len = 1.1;
              // Pink-ish roar that peaks at 80 ms. Its low-pass opens from 800 to 3000 Hz in 0.15
              // s and then closes to 600 Hz, and thirty 12 ms crackles fall anywhere in the first
              // 90%.
              Signal s = noise(len, r, L({{0, 0}, {0.08, 1}, {0.6, 0.7}, {len, 0}}), 1);
              lowpass(s, X({{0, 800}, {0.15, 3000}, {len, 600}}), 1.5);
              for (int i = 0; i < 30; ++i) {
                  add(s, burst(r, 0.012, 2000 + 3000 * r.uniform(), 2.0), len * 0.9 * r.uniform(),
                      0.3 + 0.3 * r.uniform());
              }
              add(s, thump(120, 60, 0.4, 0.3), 0, 0.4);
              return s;
          },
          0.85}},
        {"falled.wav",
         {[](Rng& r) {
              // A meteor: a whistling fall and an impact.
              Signal w = osc(Wave::sine, 0.55, X({{0, 2400}, {0.55, 500}}),
                             L({{0, 0}, {0.4, 0.4}, {0.55, 0.3}}));
              // The whistle and the air both last 0.55 s; the explosion starts at 0.52 s, so the
              // fall and the impact overlap by 30 ms.
              Signal air = whoosh(r, 0.55, 3000, 600, 2.0, 0.8);
              Signal s;
              add(s, w);
              add(s, air, 0, 0.7);
              add(s, explosion(r, 0.8, 1.0, 0.8), 0.52, 1.0);
              return s;
          },
          0.9}},
        {"thunder1.wav", {[](Rng& r) { return thunder(r, 1.6, 1.0, 0.25); }, 0.95}},
        {"thunder2.wav", {[](Rng& r) { return thunder(r, 2.2, 0.7, 0.35); }, 0.95}},
        {"thunder3.wav", {[](Rng& r) { return thunder(r, 1.2, 1.2, 0.15); }, 0.95}},
        {"ELECT.wav",
         {[](Rng& r) {
              // A short thunder (0.4 s, a roll every 0.1 s) at 0.4 adds the crack of the spark to
              // the zap.
              Signal s = zap(r, 1.0, 140, 0.5);
              add(s, thunder(r, 0.4, 0.6, 0.1), 0, 0.4);
              return s;
          },
          0.8}},
        {"elec2.wav", {[](Rng& r) { return zap(r, 0.6, 220, 0.8); }, 0.75}},
        {"shock.wav",
         {[](Rng& r) {
              Signal s = zap(r, 0.35, 300, 1.0);
              add(s, burst(r, 0.05, 5000, 1.0, 0.0003));
              return s;
          },
          0.8}},
        {"powerup.wav",
         {[](Rng&) {
              // Strength rising: an upward glide and a rising arpeggio.
              Signal s = osc(Wave::square, 0.9, X({{0, 220}, {0.9, 880}}),
                             L({{0, 0}, {0.1, 0.3}, {0.9, 0}}), 0.3);
              lowpass(s, 3000.0);
              // Seven triangle notes 0.1 s apart from 50 ms on, climbing two octaves from 60 to
              // 84, over a square glide from 220 to 880 Hz.
              add(s, arpeggio({60, 64, 67, 72, 76, 79, 84}, 0.1, 0.35, Wave::triangle, 0.8), 0.05);
              reverb(s, 0.3, 0.3);
              return s;
          },
          0.75}},
        {"powerd.wav",
         {[](Rng&) {
              // Strength draining away: a falling, wobbling tone.
              Signal s = osc(Wave::saw, 0.9, X({{0, 700}, {0.9, 110}}), L({{0, 0.8}, {0.9, 0}}));
              // A 12 Hz tremolo at depth 0.7 on the falling saw, whose low-pass closes from 3 kHz
              // to 400 Hz as it falls; the arpeggio descends from 79 to 60.
              tremolo(s, 12.0, 0.7);
              lowpass(s, X({{0, 3000}, {0.9, 400}}));
              add(s, arpeggio({79, 75, 72, 67, 63, 60}, 0.1, 0.3, Wave::triangle, 0.5));
              return s;
          },
          0.7}},
        {"hphealin.wav",
         {[](Rng& r) {
              // Healing: a soft rising shimmer.
              Signal s = chimes({72, 76, 79, 84, 88, 91}, 0.09, 0.9, 0.3);
              Signal glow = osc(Wave::sine, 1.2, X({{0, 523}, {1.2, 1046}}),
                                L({{0, 0}, {0.3, 0.3}, {1.2, 0}}));
              add(s, glow);
              Signal air = noise(1.2, r, L({{0, 0}, {0.4, 0.15}, {1.2, 0}}));
              highpass(air, 6000.0);
              add(s, air);
              reverb(s, 0.5, 0.4);
              return s;
          },
          0.7}},
        {"Mphealin.wav",
         {[](Rng&) {
              // Magic power returning: a watery chorus rising.
              Signal s;
              for (double d : {0.0, 0.07, 0.14}) {
                  // Three rising sines enter 0, 70 and 140 ms apart, the later ones a hair sharper
                  // at the start. Their tremolo rates, 7, 8.4 and 9.8 Hz, keep the three from
                  // pulsing in step.
                  Signal a = osc(Wave::sine, 1.2, X({{0, 392 * (1 + d * 0.01)}, {1.2, 1568}}),
                                 L({{0, 0}, {0.2, 0.3}, {1.0, 0.2}, {1.2, 0}}));
                  tremolo(a, 7.0 + d * 20, 0.5);
                  add(s, a, d);
              }
              add(s, chimes({79, 83, 86, 91}, 0.15, 0.8, 0.3), 0.1, 0.7);
              reverb(s, 0.5, 0.4);
              return s;
          },
          0.7}},
        {"Sthealin.wav",
         {[](Rng&) {
              // Cured: a gentle sparkling chord.
              Signal s = chimes({84, 88, 91, 96}, 0.04, 1.0, 0.4);
              add(s, chimes({91, 96}, 0.05, 0.8, 0.3), 0.25, 0.6);
              reverb(s, 0.4, 0.35);
              return s;
          },
          0.65}},
        {"heala.wav",
         {[](Rng& r) {
              // Healing everyone: a broad, warm rising chord.
              Signal s;
              // Four triangle notes of a major chord swell to 0.25 at 0.4 s; the seven chimes
              // climb over them from 0.1 s.
              for (double n : {60.0, 64.0, 67.0, 72.0}) {
                  Signal a = osc(Wave::triangle, 1.6, midi_hz(n),
                                 L({{0, 0}, {0.4, 0.25}, {1.0, 0.2}, {1.6, 0}}));
                  add(s, a);
              }
              add(s, chimes({72, 76, 79, 84, 88, 91, 96}, 0.08, 1.0, 0.3), 0.1, 0.8);
              Signal air = noise(1.6, r, L({{0, 0}, {0.6, 0.1}, {1.6, 0}}));
              highpass(air, 6000.0);
              add(s, air);
              reverb(s, 0.6, 0.45);
              return s;
          },
          0.75}},
        {"itemuse.wav",
         {[](Rng&) {
              // Three triangle notes 50 ms apart, and a bell at 93 enters at 0.15 s, when the last
              // note starts.
              Signal s = arpeggio({76, 81, 88}, 0.05, 0.25, Wave::triangle);
              add(s, bell(midi_hz(93), 0.4, 0.3), 0.15, 0.5);
              return s;
          },
          0.6}},
        {"sound.wav",
         {[](Rng&) {
              // A sound wave: a wobbling, pulsing tone.
              Signal s = osc(Wave::sine, 0.8, X({{0, 600}, {0.4, 900}, {0.8, 600}}),
                             L({{0, 0}, {0.05, 1}, {0.8, 0}}));
              // The FM layer's modulator runs at 1.5·600 = 900 Hz, and its index grows from 0.5 to
              // 3, so it brightens as it fades; the 18 Hz tremolo pulses both layers together.
              Signal f =
                  fm(0.8, 600.0, 1.5, L({{0, 0.5}, {0.8, 3}}), L({{0, 0}, {0.05, 0.6}, {0.8, 0}}));
              add(s, f);
              tremolo(s, 18.0, 0.8);
              return s;
          },
          0.7}},
        {"song.wav",
         {[](Rng& r) {
              // A sung phrase: la-la-la-la on a little tune.
              auto la = [](double note, double len) {
                  // A "la" on one steady note at the default level 1. The tune runs 72, 76, 79,
                  // 77, 76, 74 and ends on a 72 held for 0.55 s.
                  return Syllable{Consonant::r, Vowel::a, len, midi_hz(note), midi_hz(note)};
              };
              // breath 0.12, size 1.25, which falls between the header's woman and child scales,
              // and a light vibrato of 0.012.
              Signal s = voice({la(72, 0.22),
                                la(76, 0.22),
                                la(79, 0.22),
                                la(77, 0.18),
                                la(76, 0.18),
                                la(74, 0.18),
                                {Consonant::r, Vowel::a, 0.55, midi_hz(72), midi_hz(72)}},
                               r, 0.12, 1.25, 0.012);
              reverb(s, 0.5, 0.35);
              return s;
          },
          0.75}},
        {"scare.wav",
         {[](Rng&) {
              // A fright: a sudden dissonant stab.
              Signal s;
              for (double n : {72.0, 73.0, 78.0, 84.0}) {
                  // Notes 72 and 73 are a semitone apart and 72 to 78 is six steps, which gives
                  // the stab its clash; the low-pass closes from 6 kHz to 1.5 kHz over the half
                  // second.
                  add(s, osc(Wave::saw, 0.5, midi_hz(n), L({{0, 0.5}, {0.5, 0}})));
              }
              lowpass(s, X({{0, 6000}, {0.5, 1500}}));
              add(s, osc(Wave::sine, 0.2, X({{0, 600}, {0.2, 2000}}), L({{0, 0.6}, {0.2, 0}})));
              return s;
          },
          0.75}},
        {"scare2.wav",
         {[](Rng&) {
              // A startled jump: a quick rising blip twice.
              Signal s = blip(Wave::square, 600, 2400, 0.08, 0.6, 0.5);
              // The second blip starts at 0.1 s, 20 ms after the first ends, and goes higher, from
              // 800 to 3000 Hz.
              add(s, blip(Wave::square, 800, 3000, 0.1, 0.6, 0.5), 0.1);
              lowpass(s, 6000.0);
              return s;
          },
          0.6}},
        {"anger.wav",
         {[](Rng& r) {
              // Anger: steam bursting from the ears and a low growl.
              Signal steam = noise(0.7, r, L({{0, 0}, {0.03, 1}, {0.7, 0}}));
              highpass(steam, 2500.0);
              Signal growl =
                  osc(Wave::saw, 0.7, X({{0, 90}, {0.7, 70}}), L({{0, 0}, {0.1, 0.8}, {0.7, 0}}));
              // A 25 Hz tremolo on a low saw, from 90 to 70 Hz, makes the growl rattle; the steam
              // is high-passed noise above 2.5 kHz.
              tremolo(growl, 25.0, 0.6);
              lowpass(growl, 800.0);
              Signal s;
              add(s, steam, 0, 0.7);
              add(s, growl, 0, 1.0);
              add(s, blip(Wave::square, 300, 150, 0.1, 0.4), 0, 0.5);
              return s;
          },
          0.8}},
        {"fairue.wav",
         {[](Rng&) {
              // Failure: the sad trombone, four falling notes.
              Signal s;
              // One semitone down at each step, notes starting 0.32 s apart: three 0.3 s notes
              // with 20 ms gaps, then a 0.8 s note with a 6 Hz tremolo. The envelope point at len
              // − 0.05 keeps a 50 ms release whatever the length.
              const double notes[] = {58, 57, 56, 55};
              for (int i = 0; i < 4; ++i) {
                  const double len = i == 3 ? 0.8 : 0.3;
                  Signal n = osc(Wave::saw, len, midi_hz(notes[i]),
                                 L({{0, 0}, {0.03, 0.7}, {len - 0.05, 0.6}, {len, 0}}));
                  if (i == 3) tremolo(n, 6.0, 0.4);
                  lowpass(n, 1400.0, 1.5);
                  add(s, n, i * 0.32);
              }
              return s;
          },
          0.7}},
        // Weapons.
        {"gun.wav",
         {[](Rng& r) {
              // The burst's band falls from 3000 to 500 Hz over a quarter second; drive 3.0
              // flattens it against the thump, and a small reverb gives the shot a space.
              Signal s = burst(r, 0.25, X({{0, 3000}, {0.25, 500}}), 0.7, 0.0003);
              add(s, thump(160, 50, 0.2), 0, 0.8);
              drive(s, 3.0);
              reverb(s, 0.2, 0.2);
              return s;
          },
          0.9}},
        {"guna.wav",
         {[](Rng& r) {
              // A cannon shot leaving the arm: a pop and a rising whistle.
              Signal s = burst(r, 0.1, 1500, 0.8, 0.0003);
              add(s, thump(200, 80, 0.1));
              // A rising square whistle from 500 to 1600 Hz starts 20 ms after the pop; the
              // low-pass at 5 kHz softens all three layers.
              add(s,
                  osc(Wave::square, 0.25, X({{0, 500}, {0.25, 1600}}), L({{0, 0.3}, {0.25, 0}}),
                      0.5),
                  0.02);
              lowpass(s, 5000.0);
              return s;
          },
          0.8}},
        {"gun2.wav",
         {[](Rng&) {
              // A ray gun: a falling zap.
              Signal s =
                  osc(Wave::square, 0.3, X({{0, 2600}, {0.3, 300}}), L({{0, 1}, {0.3, 0}}), 0.5);
              // Carrier falling from 1800 to 200 Hz with a modulator at twice the carrier and a
              // steady index of 3, layered on a square falling from 2600 to 300 Hz.
              Signal f = fm(0.3, X({{0, 1800}, {0.3, 200}}), 2.0, 3.0, L({{0, 0.6}, {0.3, 0}}));
              add(s, f);
              lowpass(s, 6000.0);
              return s;
          },
          0.75}},
        {"gun2a.wav",
         {[](Rng& r) {
              // The ray gun charging and firing.
              Signal c = osc(Wave::sine, 0.4, X({{0, 300}, {0.4, 2400}}), L({{0, 0}, {0.4, 0.6}}));
              // The charge rises from 300 to 2400 Hz with a 30 Hz flutter and ends at 0.4 s,
              // exactly when the shot and its burst start.
              tremolo(c, 30.0, 0.5);
              Signal s;
              add(s, c);
              Signal shot =
                  osc(Wave::square, 0.3, X({{0, 3000}, {0.3, 400}}), L({{0, 1}, {0.3, 0}}), 0.5);
              lowpass(shot, 6000.0);
              add(s, shot, 0.4);
              add(s, burst(r, 0.08, 4000, 1.0), 0.4, 0.5);
              return s;
          },
          0.8}},
        {"shot1.wav",
         {[](Rng& r) {
              // A ray hitting home: a bright crack and a sizzle.
              Signal s = burst(r, 0.06, 5000, 1.0, 0.0003);
              // The sizzle is a short zap at 0.6 that starts 20 ms after the crack.
              add(s, zap(r, 0.3, 400, 0.8), 0.02, 0.6);
              add(s, thump(220, 80, 0.15), 0, 0.7);
              return s;
          },
          0.85}},
        {"missile.wav",
         {[](Rng& r) {
              // A missile: ignition, a roaring rise and its passing.
              const double len = 0.9;
              // Pink-ish noise whose band rises from 400 to 2500 Hz while a sine climbs from 600
              // to 1800 Hz; the ignition burst sits at time 0.
              Signal s = noise(len, r, L({{0, 0}, {0.05, 1}, {0.6, 0.8}, {len, 0}}), 1);
              bandpass(s, X({{0, 400}, {len, 2500}}), 1.2);
              Signal w = osc(Wave::sine, len, X({{0, 600}, {len, 1800}}),
                             L({{0, 0}, {0.2, 0.3}, {len, 0}}));
              add(s, w);
              add(s, burst(r, 0.1, 1200, 0.8, 0.0005), 0, 0.6);
              return s;
          },
          0.85}},
        {"arm.wav",
         {[](Rng& r) {
              // The cyborg arm changes its shape: servo whirr and a lock into place.
              Signal s = motor(0.35, X({{0, 300}, {0.3, 900}, {0.35, 850}}), 0.1, r);
              // The gain closes the whirr over its last 20 ms, so the lock, a click and a small
              // thump, sounds at 0.35 s on its own.
              gain(s, L({{0, 0}, {0.03, 1}, {0.33, 1}, {0.35, 0}}));
              add(s, click(r, 2200, 0.04), 0.35, 1.0);
              add(s, thump(250, 120, 0.08), 0.35, 0.6);
              return s;
          },
          0.75}},
        {"saw.wav",
         {[](Rng& r) {
              // The arm saw biting into iron: a screaming motor and grinding.
              const double len = 1.1;
              // The motor's pitch jumps from 120 to 190 Hz as it bites at 0.15 s and sags toward
              // 140 Hz.
              Signal s = motor(len, X({{0, 120}, {0.15, 190}, {0.9, 175}, {len, 140}}), 0.3, r);
              Signal grind = noise(len, r, 1.0);
              bandpass(grind, 3500.0, 2.0);
              tremolo(grind, 35.0, 0.7);
              add(s, grind, 0, 0.6);
              // Two metal partials at 2100 and 3150 Hz enter at 0.15 s; the gain that follows
              // fades the whole in over 50 ms and out over the last 0.15 s, and drive comes after
              // it.
              add(s, modal(len, {{2100, 0.2, 0.6}, {3150, 0.15, 0.4}}), 0.15);
              gain(s, L({{0, 0}, {0.05, 1}, {len - 0.15, 1}, {len, 0}}));
              drive(s, 1.8);
              return s;
          },
          0.85}},
        {"pick.wav",
         {[](Rng& r) {
              // A pick striking rock: a ringing chink and chips flying.
              Signal s = modal(0.4, {{1900, 1.0, 0.3}, {3150, 0.6, 0.2}, {4700, 0.3, 0.12}});
              add(s, burst(r, 0.05, 2500, 1.0, 0.0003), 0, 1.0);
              add(s, rubble(r, 0.35, 0.8, 1.2), 0.03, 0.4);
              return s;
          },
          0.85}},
        {"beam.wav",
         {[](Rng&) {
              // A laser beam: a steady buzzing whine.
              const double len = 0.8;
              // A saw settling near 1100 Hz and a steady 1205 Hz square at 0.4, with a 40 Hz
              // tremolo and a broad band around 2 kHz.
              Signal s = osc(Wave::saw, len, X({{0, 1600}, {0.1, 1200}, {len, 1100}}),
                             L({{0, 0}, {0.02, 1}, {len - 0.1, 0.8}, {len, 0}}));
              add(s, osc(Wave::square, len, 1205.0, L({{0, 0}, {0.02, 0.4}, {len, 0}}), 0.5));
              tremolo(s, 40.0, 0.3);
              bandpass(s, 2000.0, 0.8);
              return s;
          },
          0.7}},
        {"boom.wav", {[](Rng& r) { return explosion(r, 1.6, 0.8, 0.6); }, 0.95}},
        {"EXPLOS1.wav", {[](Rng& r) { return explosion(r, 1.2, 1.0, 1.0); }, 0.95}},
        {"EXPLOS2.wav", {[](Rng& r) { return explosion(r, 0.7, 1.3, 1.3); }, 0.9}},
        {"EXPLOS3.wav",
         {[](Rng& r) {
              // Rock blown apart.
              Signal s = explosion(r, 0.9, 1.1, 0.9);
              // The rubble comes 0.1 s after the blast, at 0.7.
              add(s, rubble(r, 1.0, 1.0, 0.9), 0.1, 0.7);
              return s;
          },
          0.95}},
        {"EXPLOS4.wav", {[](Rng& r) { return explosion(r, 2.2, 0.7, 0.7); }, 0.95}},
        {"crash.wav",
         {[](Rng& r) {
              // A crash: metal and glass together.
              Signal s = clang(300, 0.8, r);
              // The glass comes 20 ms after the clang, both over a heavy thump, and drive 1.5 ties
              // them together.
              add(s, shatter(r, 0.8, 2000), 0.02, 0.8);
              add(s, thump(100, 40, 0.4), 0, 1.0);
              drive(s, 1.5);
              return s;
          },
          0.9}},
        {"ruin.wav",
         {[](Rng& r) {
              // Something large collapsing.
              Signal s = rubble(r, 1.8, 1.2, 0.7);
              // Rubble, a long low thump and a brown-noise rumble under 200 Hz all last close to
              // 1.8 s.
              add(s, thump(70, 30, 1.0, 0.3), 0, 1.0);
              Signal rumble = noise(1.8, r, L({{0, 1}, {1.8, 0}}), 2);
              lowpass(rumble, 200.0);
              add(s, rumble, 0, 1.0);
              return s;
          },
          0.95}},
        {"wall.wav",
         {[](Rng& r) {
              // A cut wall falling over.
              Signal s = thump(90, 35, 0.5, 0.2);
              // The clang is quiet, at 0.4; the rubble starts 50 ms in and carries most of the
              // tail.
              add(s, clang(240, 0.5, r), 0, 0.4);
              add(s, rubble(r, 0.8, 0.8, 0.8), 0.05, 0.7);
              return s;
          },
          0.9}},
        {"chipcrac.wav",
         {[](Rng& r) {
              // A chip cracking: a digital glitch and a tiny snap.
              Signal s =
                  stepped_noise(0.25, r, X({{0, 4000}, {0.25, 300}}), L({{0, 1}, {0.25, 0}}));
              // The stepped noise's step rate falls from 4000 to 300 a second; crushing to 3 bits
              // with each value held for 4 samples makes it glitchy.
              crush(s, 3, 4);
              add(s, burst(r, 0.02, 6000, 2.0, 0.0002), 0, 0.8);
              // A square blip falls from 1800 to 200 Hz from 30 ms on, under the snap.
              add(s, blip(Wave::square, 1800, 200, 0.2, 0.4, 0.5), 0.03);
              return s;
          },
          0.7}},
        {"shake.wav",
         {[](Rng& r) {
              // The ground shaking.
              const double len = 1.5;
              // Brown noise below 180 Hz with a 9 Hz tremolo makes the shaking; sparse rubble at
              // 0.3 rattles on top.
              Signal s = noise(len, r, L({{0, 0}, {0.2, 1}, {1.1, 0.8}, {len, 0}}), 2);
              lowpass(s, 180.0, 1.5);
              tremolo(s, 9.0, 0.6);
              add(s, rubble(r, len, 0.4, 0.6), 0, 0.3);
              return s;
          },
          0.9}},
        // Machines and doors.
        {"elevator.wav",
         {[](Rng& r) {
              // A lift: motor hum moving, then a ding.
              Signal s = motor(1.2, X({{0, 60}, {0.2, 80}, {1.0, 80}, {1.2, 60}}), 0.05, r);
              // The hum follows 60 to 80 Hz under a 600 Hz low-pass and holds 0.7 from 0.2 to 1.0
              // s; the ding at 1.15 s overlaps its last 50 ms.
              lowpass(s, 600.0);
              gain(s, L({{0, 0}, {0.2, 0.7}, {1.0, 0.7}, {1.2, 0}}));
              add(s, bell(midi_hz(84), 0.8, 0.5), 1.15, 0.7);
              return s;
          },
          0.7}},
        {"presser.wav",
         {[](Rng& r) {
              // A hydraulic press: hiss, a crushing stamp, the hiss of release.
              Signal hiss = noise(0.35, r, L({{0, 0}, {0.05, 1}, {0.35, 0.3}}));
              highpass(hiss, 2500.0);
              Signal s;
              add(s, hiss, 0, 0.5);
              // The stamp and its clang land at 0.3 s as the opening hiss thins; the release hiss
              // enters at 0.75 s.
              add(s, thump(80, 30, 0.5, 0.1), 0.3, 1.2);
              add(s, clang(200, 0.6, r), 0.3, 0.5);
              Signal rel = noise(0.5, r, L({{0, 0.6}, {0.5, 0}}));
              highpass(rel, 3000.0);
              add(s, rel, 0.75, 0.4);
              drive(s, 1.8);
              return s;
          },
          0.9}},
        {"on.wav",
         {[](Rng& r) {
              // A machine powering up: a click and a rising hum.
              Signal s = click(r, 1800, 0.03);
              // A saw rising from 50 to 120 Hz under 900 Hz, starting 20 ms after the click; a
              // sine blip from 880 to 1760 Hz at 0.5 s signals readiness.
              Signal hum =
                  osc(Wave::saw, 0.8, X({{0, 50}, {0.8, 120}}), L({{0, 0}, {0.3, 0.5}, {0.8, 0}}));
              lowpass(hum, 900.0);
              add(s, hum, 0.02);
              add(s, blip(Wave::sine, 880, 1760, 0.15, 0.4), 0.5, 0.6);
              return s;
          },
          0.7}},
        {"switch.wav", {[](Rng& r) { return click(r, 2400, 0.04); }, 0.7}},
        {"switch2.wav",
         {[](Rng& r) {
              // A heavy lever: a clack and a clunk.
              Signal s = click(r, 1400, 0.04);
              // The clunk's thump comes at 60 ms and a lower click at 70 ms.
              add(s, thump(180, 90, 0.12), 0.06, 0.8);
              add(s, click(r, 900, 0.05), 0.07, 0.6);
              return s;
          },
          0.75}},
        {"change.wav",
         {[](Rng& r) {
              // A mechanism turning over: a whirr and a chime.
              Signal s = motor(0.3, X({{0, 400}, {0.3, 700}}), 0.05, r);
              // The whirr rises from 400 to 700 Hz and fades out by 0.3 s; the click comes at 0.28
              // s and the bell at 0.3 s.
              gain(s, L({{0, 0}, {0.03, 0.6}, {0.3, 0}}));
              add(s, click(r, 1800, 0.03), 0.28);
              add(s, bell(midi_hz(81), 0.5, 0.4), 0.3, 0.5);
              return s;
          },
          0.7}},
        {"lock.wav",
         {[](Rng& r) {
              // A key turning in a lock.
              Signal s = click(r, 2600, 0.025);
              // Two clicks 90 ms apart, the second lower and backed by a small 400 to 200 Hz
              // thump.
              add(s, click(r, 1900, 0.03), 0.09, 0.8);
              add(s, thump(400, 200, 0.05), 0.09, 0.4);
              return s;
          },
          0.7}},
        {"open.wav",
         {[](Rng& r) {
              // A lid or lock opening and what lies inside: a click and a bright little fanfare.
              Signal s = click(r, 1500, 0.04);
              // Four triangle notes 60 ms apart from 60 ms on; the high bell at 0.26 s arrives
              // just after the last note starts at 0.24 s.
              add(s, arpeggio({79, 84, 88, 91}, 0.06, 0.5, Wave::triangle, 0.7), 0.06);
              add(s, bell(midi_hz(96), 0.6, 0.4), 0.26, 0.6);
              reverb(s, 0.3, 0.25);
              return s;
          },
          0.7}},
        {"open2.wav",
         {[](Rng& r) {
              // A heavy gate grinding open.
              Signal s = creak(r, 0.9, 35, 55, 420);
              // The creak clicks slowly, from 35 to 55 a second, through a low body at 420 Hz;
              // brown noise under 350 Hz adds the grinding, and the thump at 0.85 s is the gate
              // stopping.
              Signal grind = noise(0.9, r, L({{0, 0}, {0.1, 1}, {0.8, 0.8}, {0.9, 0}}), 2);
              lowpass(grind, 350.0);
              add(s, grind, 0, 0.8);
              add(s, thump(110, 50, 0.25), 0.85, 0.8);
              return s;
          },
          0.85}},
        {"door.wav",
         {[](Rng& r) {
              // A wooden door: a creak and a soft knock shut.
              Signal s = creak(r, 0.45, 60, 90, 700);
              // The knock lands at 0.45 s, when the creak ends.
              add(s, thump(150, 80, 0.15), 0.45, 0.8);
              add(s, burst(r, 0.04, 600, 1.5), 0.45, 0.5);
              return s;
          },
          0.75}},
        {"door2.wav",
         {[](Rng& r) {
              // A sliding metal door: a whoosh and a thud.
              Signal s = motor(0.45, X({{0, 90}, {0.45, 110}}), 0.2, r);
              // The motor runs at 90 to 110 Hz under 900 Hz and is held at 0.7; the clang and
              // thump at 0.44 s close the door.
              lowpass(s, 900.0);
              gain(s, L({{0, 0}, {0.05, 0.7}, {0.4, 0.7}, {0.45, 0}}));
              add(s, whoosh(r, 0.45, 800, 2000, 1.5, 0.5), 0, 0.5);
              add(s, clang(180, 0.25, r), 0.44, 0.4);
              add(s, thump(120, 60, 0.15), 0.44, 0.8);
              return s;
          },
          0.8}},
        {"door3.wav",
         {[](Rng& r) {
              // A shop's door with its bell.
              Signal s = creak(r, 0.3, 70, 90, 800);
              // Four bell notes alternating 93 and 96, 70 ms apart, from 50 ms on.
              add(s, chimes({93, 96, 93, 96}, 0.07, 0.4, 0.6), 0.05, 0.6);
              return s;
          },
          0.7}},
        {"dooropen.wav",
         {[](Rng& r) {
              // The creak starts 40 ms after the latch's click.
              Signal s = click(r, 1700, 0.03);
              add(s, creak(r, 0.6, 50, 80, 600), 0.04);
              return s;
          },
          0.7}},
        {"doorclos.wav",
         {[](Rng& r) {
              // The click rate falls from 80 to 60 as the door slows; the thump and the click at
              // 0.3 s shut it.
              Signal s = creak(r, 0.3, 80, 60, 650);
              add(s, thump(130, 60, 0.2), 0.3, 1.0);
              add(s, click(r, 1300, 0.04), 0.3, 0.6);
              return s;
          },
          0.8}},
        {"alarm.wav",
         {[](Rng&) {
              // An alarm: a two-tone siren, twice round.
              Signal s;
              // Four 0.3 s squares, back to back, alternating 880 and 660 Hz, each cut off in its
              // last 10 ms.
              for (int i = 0; i < 4; ++i) {
                  const double f = i % 2 == 0 ? 880 : 660;
                  Signal n = osc(Wave::square, 0.3, f, L({{0, 0.6}, {0.29, 0.6}, {0.3, 0}}), 0.5);
                  lowpass(n, 3000.0);
                  add(s, n, i * 0.3);
              }
              return s;
          },
          0.65}},
        {"video.wav",
         {[](Rng& r) {
              // A monitor switching on: static and a tone.
              Signal st = noise(0.5, r, L({{0, 0.8}, {0.35, 0.6}, {0.5, 0}}));
              // Static band-passed at 3 kHz and crushed to 6 bits; the 1 kHz tone enters at 0.15
              // s.
              bandpass(st, 3000.0, 0.6);
              crush(st, 6, 2);
              Signal s;
              add(s, st);
              add(s, osc(Wave::sine, 0.4, 1000.0, L({{0, 0}, {0.05, 0.4}, {0.35, 0.4}, {0.4, 0}})),
                  0.15, 0.7);
              return s;
          },
          0.65}},
        {"insert1.wav",
         {[](Rng& r) {
              // Something slid into a slot: a scrape and a click.
              Signal scrape = noise(0.2, r, L({{0, 0}, {0.03, 0.6}, {0.2, 0.4}}));
              // A narrow 3 kHz band of noise for the scrape, then the click at 0.2 s when the
              // scrape ends.
              bandpass(scrape, 3000.0, 3.0);
              Signal s;
              add(s, scrape);
              add(s, click(r, 2000, 0.03), 0.2, 1.0);
              return s;
          },
          0.7}},
        {"phone1.wav",
         {[](Rng&) {
              // A telephone ringing twice.
              Signal s;
              for (int ring = 0; ring < 2; ++ring) {
                  // Each ring is 1300 and 1700 Hz sines together, and the second ring starts 0.75
                  // s after the first.
                  Signal a = osc(Wave::sine, 0.5, 1300.0, 0.5);
                  add(a, osc(Wave::sine, 0.5, 1700.0, 0.4));
                  // Bell clatter: the tone switched at 20 times a second.
                  for (std::size_t i = 0; i < a.size(); ++i) {
                      // i·40/kRate counts slots of 22050/40 ≈ 551 samples, and every odd slot is
                      // cut to 0.2, giving 20 loud/quiet cycles a second: sample 600 gives
                      // 24000/22050 = 1, so it is quiet.
                      if ((i * 40 / kRate) % 2 == 1) a[i] *= 0.2f;
                  }
                  add(s, a, ring * 0.75);
              }
              return s;
          },
          0.6}},
        {"shop1.wav",
         {[](Rng&) {
              // A cash register's bell and drawer.
              Signal s = chimes({88, 84}, 0.12, 0.8, 0.6);
              // Two bells, a high note and a lower one 0.12 s later.
              return s;
          },
          0.65}},
        {"redister.wav",
         {[](Rng& r) {
              // A till: the keys, the drawer and its bell.
              Signal s;
              // Three key clicks 60 ms apart, each 300 Hz higher than the last; the drawer's burst
              // at 0.2 s and the bell at 0.22 s.
              for (int i = 0; i < 3; ++i) add(s, click(r, 2000 + 300 * i, 0.03), i * 0.06, 0.6);
              add(s, burst(r, 0.12, 800, 1.0), 0.2, 0.6);
              add(s, bell(midi_hz(93), 0.8, 0.6), 0.22, 0.9);
              return s;
          },
          0.7}},
        {"chime.wav",
         {[](Rng&) {
              // A door chime: ding-dong.
              Signal s = big_bell(midi_hz(88), 1.2);
              // The second bell, four steps lower and longer, enters at 0.45 s.
              add(s, big_bell(midi_hz(84), 1.5), 0.45);
              return s;
          },
          0.65}},
        {"bike.wav",
         {[](Rng&) {
              // A bicycle bell: ring-ring.
              Signal s;
              // Two rings 0.18 s apart, each with a 28 Hz tremolo that mimics the clapper's
              // rattle.
              for (int i = 0; i < 2; ++i) {
                  Signal b = modal(0.5, {{2200, 1, 0.4}, {3340, 0.5, 0.3}, {5100, 0.3, 0.2}});
                  tremolo(b, 28.0, 0.4);
                  add(s, b, i * 0.18);
              }
              return s;
          },
          0.65}},
        {"bike2.wav",
         {[](Rng& r) {
              // Pedalling: the chain's ticking running faster, a wobble of wind.
              Signal s;
              // Ticks start 0.12 s apart and each gap shrinks by 8% (0.12, 0.110, 0.102 …) down to
              // a floor of 40 ms, until t reaches 1.2 s.
              double t = 0, gap = 0.12;
              while (t < 1.2) {
                  add(s, click(r, 3200, 0.015), t, 0.5);
                  t += gap;
                  gap = std::max(0.04, gap * 0.92);
              }
              add(s, whoosh(r, 1.2, 500, 1500, 1.0, 0.9), 0, 0.5);
              return s;
          },
          0.65}},
        {"zoom.wav",
         {[](Rng& r) {
              // The noise band rises from 500 to 5000 Hz and peaks at 70%, under a sine rising
              // from 300 to 1600 Hz.
              Signal s = whoosh(r, 0.35, 500, 5000, 2.5, 0.7);
              add(s, osc(Wave::sine, 0.35, X({{0, 300}, {0.35, 1600}}),
                         L({{0, 0}, {0.3, 0.3}, {0.35, 0}})));
              return s;
          },
          0.7}},
        {"jump.wav",
         {[](Rng&) {
              // A jump pad: a springy rising boing.
              Signal s = osc(Wave::square, 0.35, X({{0, 180}, {0.35, 1100}}),
                             L({{0, 0.8}, {0.35, 0}}), 0.35);
              // A square gliding from 180 to 1100 Hz under 3.5 kHz, with a sine an octave below it
              // gliding the same way.
              lowpass(s, 3500.0);
              Signal v = osc(Wave::sine, 0.35, X({{0, 90}, {0.35, 550}}), L({{0, 0.6}, {0.35, 0}}));
              add(s, v);
              return s;
          },
          0.65}},
        {"fall.wav",
         {[](Rng& r) {
              // Falling away: a long descending whistle.
              Signal s = osc(Wave::sine, 1.0, X({{0, 1800}, {1.0, 250}}),
                             L({{0, 0.7}, {0.8, 0.5}, {1.0, 0}}));
              // The whoosh falls from 2000 to 400 Hz and peaks early, at 30%, under the whistle.
              add(s, whoosh(r, 1.0, 2000, 400, 1.5, 0.3), 0, 0.4);
              return s;
          },
          0.7}},
        {"drop.wav",
         {[](Rng&) {
              // A droplet: plip.
              Signal s =
                  osc(Wave::sine, 0.12, X({{0, 900}, {0.12, 2200}}), L({{0, 0.8}, {0.12, 0}}));
              // A 0.12 s sine rising from 900 to 2200 Hz and fading in a straight line.
              return s;
          },
          0.55}},
        {"wood.wav",
         {[](Rng& r) {
              // A knock on wood.
              Signal s = modal(0.2, {{520, 1.0, 0.12}, {1240, 0.5, 0.06}, {2100, 0.3, 0.04}});
              // Three short partials at 520, 1240 and 2100 Hz with a 20 ms burst for the contact.
              add(s, burst(r, 0.02, 1500, 2.0));
              return s;
          },
          0.75}},
        {"metal.wav", {[](Rng& r) { return clang(540, 1.0, r); }, 0.8}},
        {"tearup.wav",
         {[](Rng& r) {
              // Paper tearing: a noisy rip with a rasp.
              const double len = 0.5;
              // Noise whose band rises from 2.5 to 4.5 kHz over the tear.
              Signal s = noise(len, r, L({{0, 0}, {0.04, 1}, {0.4, 0.8}, {len, 0}}));
              bandpass(s, X({{0, 2500}, {len, 4500}}), 1.2);
              Signal rasp = stepped_noise(len, r, 120.0, 1.0);
              // Each sample is scaled by 0.5 + 0.5·|rasp|: a rasp of 0 halves it, and a rasp of ±1
              // keeps it whole, so 120 random steps a second roughen the rip.
              for (std::size_t i = 0; i < s.size(); ++i) s[i] *= 0.5f + 0.5f * std::abs(rasp[i]);
              return s;
          },
          0.7}},
        {"erase.wav",
         {[](Rng& r) {
              // Fading out of sight: a falling shimmer that thins away.
              Signal s = chimes({96, 91, 88, 84, 79, 76}, 0.06, 0.4, 0.5);
              // Six chimes falling from 96 to 76 over noise whose band falls from 8 kHz to 1.5
              // kHz, all blurred by the reverb.
              Signal air = noise(0.7, r, L({{0, 0.3}, {0.7, 0}}));
              bandpass(air, X({{0, 8000}, {0.7, 1500}}), 2.0);
              add(s, air);
              reverb(s, 0.4, 0.4);
              return s;
          },
          0.65}},
        {"inflate.wav",
         {[](Rng& r) {
              // Something swelling with air.
              const double len = 0.9;
              // The air grows louder to the end while its band rises from 600 to 3000 Hz; a
              // triangle tone rises from 120 to 480 Hz and peaks at 0.2 s.
              Signal air = noise(len, r, L({{0, 0}, {0.1, 0.6}, {len, 0.8}}));
              bandpass(air, X({{0, 600}, {len, 3000}}), 3.0);
              Signal s;
              add(s, air);
              add(s, osc(Wave::triangle, len, X({{0, 120}, {len, 480}}),
                         L({{0, 0}, {0.2, 0.4}, {len, 0}})));
              return s;
          },
          0.7}},
        {"encount.wav",
         {[](Rng& r) {
              // An encounter: a swirling rise into a sharp stab.
              Signal s;
              // Ten square blips three steps apart (60 to 87), 35 ms apart, so the last starts at
              // 0.315 s and ends at 0.375 s.
              for (int i = 0; i < 10; ++i) {
                  const double n = 60 + i * 3;
                  Signal b = osc(Wave::square, 0.06, midi_hz(n), L({{0, 0.4}, {0.06, 0}}), 0.5);
                  add(s, b, i * 0.035);
              }
              lowpass(s, 5000.0);
              add(s, whoosh(r, 0.4, 400, 4000, 2.0, 0.8), 0, 0.5);
              Signal stab;
              // The stab chord enters at 0.35 s, with a burst at the same moment.
              for (double n : {57.0, 60.0, 63.0, 69.0})
                  add(stab, osc(Wave::saw, 0.35, midi_hz(n), L({{0, 0.4}, {0.35, 0}})));
              lowpass(stab, 3000.0);
              add(s, stab, 0.35);
              add(s, burst(r, 0.15, 3000, 0.7), 0.35, 0.4);
              return s;
          },
          0.85}},
        {"create1.wav",
         {[](Rng&) {
              // Something made out of thin air: a rising magic sweep.
              Signal s = fm(0.8, X({{0, 300}, {0.8, 1200}}), 1.41, L({{0, 4}, {0.8, 0.5}}),
                            L({{0, 0}, {0.1, 0.6}, {0.8, 0}}));
              // The fm layer's ratio of 1.41 is not a whole number, so its partials are not
              // harmonic; its index falls from 4 to 0.5 as the pitch rises, and the chimes enter
              // at 0.3 s.
              add(s, chimes({84, 91, 96}, 0.15, 0.6, 0.4), 0.3, 0.6);
              return s;
          },
          0.7}},
        {"create2.wav",
         {[](Rng& r) {
              // A workshop making: hammer taps and a finishing ding.
              Signal s;
              // Four clangs 0.14 s apart, each 50 Hz higher, then a bell at 0.6 s.
              for (int i = 0; i < 4; ++i) add(s, clang(700 + 50 * i, 0.2, r), i * 0.14, 0.5);
              add(s, bell(midi_hz(88), 0.6, 0.5), 0.6, 0.8);
              return s;
          },
          0.75}},
        {"create3.wav",
         {[](Rng& r) {
              // Bubbling, brewing.
              Signal s;
              // Sixteen bubbles about 50 ms apart, each jittered by up to 20 ms and rising 2.5
              // times in pitch; a bell at 0.8 s ends it.
              for (int i = 0; i < 16; ++i) {
                  const double f = 300 + 600 * r.uniform();
                  add(s,
                      osc(Wave::sine, 0.07, X({{0, f}, {0.07, f * 2.5}}), L({{0, 0.5}, {0.07, 0}})),
                      i * 0.05 + 0.02 * r.uniform());
              }
              add(s, bell(midi_hz(84), 0.5, 0.4), 0.8, 0.6);
              return s;
          },
          0.7}},
        {"create4.wav",
         {[](Rng&) {
              // A machine assembling something: blips in a row and a chord.
              Signal s = arpeggio({72, 79, 76, 84, 81, 88}, 0.07, 0.12, Wave::square, 0.4);
              lowpass(s, 5000.0);
              // A step of 0 stacks the four notes into a chord, which enters at 0.45 s after the
              // six blips.
              Signal c = arpeggio({72, 76, 79, 84}, 0.0, 0.6, Wave::triangle, 0.4);
              add(s, c, 0.45);
              return s;
          },
          0.7}},
        {"swim.wav", {[](Rng& r) { return splash(r, 0.7, 1.0); }, 0.8}},
        {"water.wav",
         {[](Rng& r) {
              // Climbing out of the water: a smaller splash and drips.
              Signal s = splash(r, 0.45, 0.7);
              // Three drips 0.12 s apart from 0.45 s on, the end of the splash; each drip starts
              // 200 Hz higher.
              for (int i = 0; i < 3; ++i) {
                  Signal d = osc(Wave::sine, 0.1, X({{0, 900 + 200 * i}, {0.1, 2000}}),
                                 L({{0, 0.5}, {0.1, 0}}));
                  add(s, d, 0.45 + 0.12 * i, 0.6);
              }
              return s;
          },
          0.75}},
    };
    return table;
}

// ---- The voices ------------------------------------------------------------------------------

using C = Consonant;
using V = Vowel;

// Same layout as effects, but for the "voice" folder; a name may appear in both tables and the two
// entries stay separate.
const std::map<std::string, Effect, std::less<>>& voices() {
    static const std::map<std::string, Effect, std::less<>> table = {
        {"destroy.wav",
         {[](Rng& r) {
              // A defeated cry: "gwaaah", falling away.
              Signal s = voice({{C::g, V::u, 0.08, 190, 210}, {C::none, V::a, 0.85, 220, 120}}, r,
                               0.3, 1.0, 0.02);
              // Drive at 1.5 roughens the falling cry.
              drive(s, 1.5);
              return s;
          },
          0.85}},
        {"damage1.wav",
         {[](Rng& r) {
              // A grunt of pain: "ugh!".
              return voice({{C::none, V::u, 0.07, 150, 170}, {C::none, V::o, 0.12, 170, 120}}, r,
                           0.35, 1.0);
          },
          0.8}},
        {"damage2.wav",
         {[](Rng& r) {
              // A higher cry: "kyah!".
              return voice({{C::k, V::i, 0.05, 380, 420}, {C::none, V::a, 0.18, 430, 330}}, r, 0.25,
                           1.2);
          },
          0.8}},
        {"welcome1.wav",
         {[](Rng& r) {
              // A shopkeeper's cheerful welcome.
              return voice({{C::none, V::i, 0.09, 250, 260},
                            {C::r, V::a, 0.1, 280, 300},
                            {C::sh, V::a, 0.16, 300, 290},
                            {C::none, V::i, 0.09, 280, 270},
                            {C::m, V::a, 0.1, 260, 250},
                            {C::s, V::e, 0.28, 260, 200}},
                           r, 0.15, 1.15, 0.01);
          },
          0.8}},
        {"thank1.wav",
         {[](Rng& r) {
              // A warm thank-you.
              return voice({{C::none, V::a, 0.1, 230, 250},
                            {C::r, V::i, 0.09, 260, 270},
                            {C::g, V::a, 0.1, 270, 250},
                            {C::t, V::o, 0.12, 240, 220},
                            {C::none, V::o, 0.2, 220, 170}},
                           r, 0.15, 1.15, 0.01);
          },
          0.8}},
        {"push1.wav",
         {[](Rng& r) {
              // An effort: "ei!" cut short.
              return voice({{C::none, V::e, 0.1, 180, 220}, {C::none, V::i, 0.07, 230, 240}}, r,
                           0.3, 1.0);
          },
          0.8}},
        {"zzz.wav",
         {[](Rng& r) {
              // Snoring: a rattling breath in, a whistling breath out.
              const double in = 1.1, out_len = 0.9;
              // A 1.1 s rattle buffer, built sample by sample below.
              Signal rattle(static_cast<std::size_t>(samples(in)), 0.0f);
              double ph = 0;
              for (std::size_t i = 0; i < rattle.size(); ++i) {
                  const double t = static_cast<double>(i) / kRate;
                  // The pulse rate rises from 28 a second to about 34.6 at 1.1 s. Each pulse fills
                  // 15% of its cycle, and noise of up to ±0.3 on every sample adds breath.
                  ph += (28 + 6 * t) / kRate;
                  if (ph >= 1) ph -= 1;
                  rattle[i] = static_cast<float>(ph < 0.15 ? 1.0 : 0.0) +
                              static_cast<float>(0.3 * r.bipolar());
              }
              Signal snore = rattle;
              // The same rattle through two bands, 480 Hz and 180 Hz, with the low band mixed
              // louder at 1.2; then a 0.35 s fade-in and a fade to 0 at the end of the breath in.
              bandpass(snore, 480.0, 3.0);
              Signal low = rattle;
              bandpass(low, 180.0, 2.0);
              add(snore, low, 0, 1.2);
              gain(snore, L({{0, 0}, {0.35, 1}, {0.9, 0.9}, {in, 0}}));
              Signal breath = noise(out_len, r, L({{0, 0}, {0.15, 1}, {out_len, 0}}));
              bandpass(breath, X({{0, 1200}, {out_len, 800}}), 4.0);
              Signal whistle = osc(Wave::sine, out_len, X({{0, 1500}, {out_len, 1100}}),
                                   L({{0, 0}, {0.2, 0.25}, {out_len, 0}}));
              Signal s;
              add(s, snore);
              // The breath out starts at in + 0.15 = 1.25 s, after a short pause; its band falls
              // from 1200 to 800 Hz, with a faint whistle falling from 1500 to 1100 Hz.
              add(s, breath, in + 0.15, 0.8);
              add(s, whistle, in + 0.15, 0.5);
              return s;
          },
          0.75}},
    };
    return table;
}

// Splits at the first backslash: "se\\Atack.wav" gives ("se", "Atack.wav"). Any later backslashes
// stay in the name, and a name without one gets an empty folder.
std::pair<std::string_view, std::string_view> split(std::string_view game_name) {
    const auto cut = game_name.find('\\');
    if (cut == std::string_view::npos) return {"", game_name};
    return {game_name.substr(0, cut), game_name.substr(cut + 1)};
}

const Effect* find(std::string_view game_name) {
    const auto [folder, name] = split(game_name);
    // Only the "se" and "voice" folders are looked up; any other folder, including the empty one
    // from a bare name, gives nullptr.
    const auto& table = folder == "se" ? effects() : folder == "voice" ? voices() : effects();
    if (folder != "se" && folder != "voice") return nullptr;
    const auto it = table.find(name);
    // The pointer refers into a static table that is never changed after it is built, so it stays
    // valid for the rest of the program.
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace

// Every name from sound::se_files and sound::voice_files, with "se\\" or "voice\\" put in front,
// in the order the lists give; names without a recipe are listed too.
std::vector<std::string> wave_names() {
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const char* n : sound::se_files()) {
        // The set is keyed on the prefixed name, so a repeat within one list is dropped while out
        // keeps the first-seen order; the same file in both lists stays as two names, because the
        // prefixes differ.
        if (seen.insert(std::string("se\\") + n).second) out.push_back(std::string("se\\") + n);
    }
    for (const char* n : sound::voice_files()) {
        if (seen.insert(std::string("voice\\") + n).second)
            out.push_back(std::string("voice\\") + n);
    }
    return out;
}

// Tells the buildable names apart: true only for an "se" or "voice" folder whose name has a table
// entry.
bool has_recipe(std::string_view game_name) {
    return find(game_name) != nullptr;
}

Signal make_wave(std::string_view game_name) {
    const Effect* e = find(game_name);
    // An unknown name gives an empty signal rather than an error.
    if (e == nullptr) return {};
    // Each call gets its own generator seeded from the full name, so one recipe's draws never
    // shift another's.
    Rng rng(seed_of(game_name));
    Signal s = e->make(rng);
    // finish removes DC, trims silence and the quiet tail, fades the end and sets the peak to the
    // entry's level.
    finish(s, e->level);
    return s;
}

std::string encode_wav(const Signal& s, int rate) {
    // Writes the four bytes low byte first, as RIFF requires.
    auto u32 = [](std::string& out, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [](std::string& out, std::uint32_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>((v >> 8) & 0xFF);
    };
    // Two bytes per sample.
    const auto data = static_cast<std::uint32_t>(s.size() * 2);
    std::string out = "RIFF";
    // The RIFF size counts everything after its own 8 bytes: 36 bytes from "WAVE" through the data
    // chunk's header, plus the samples. 22050 samples give 44100 data bytes and 44136 here.
    u32(out, 36 + data);
    out += "WAVEfmt ";
    // The fmt chunk is 16 bytes: format tag, channels, sample rate, byte rate, block align and
    // bits per sample.
    u32(out, 16);
    u16(out, 1);  // PCM
    u16(out, 1);  // mono
    u32(out, static_cast<std::uint32_t>(rate));
    // Bytes per second: one 2-byte sample per frame, so 22050 Hz gives 44100.
    u32(out, static_cast<std::uint32_t>(rate * 2));
    u16(out, 2);
    u16(out, 16);
    out += "data";
    u32(out, data);
    for (float v : s) {
        // The value is clamped, scaled by 32767 and rounded to nearest, with halves away from
        // zero: 0.5 becomes 16384 and −1 becomes −32767, so −32768 never appears. The cast to
        // uint16 keeps the two's-complement bits, which u16 writes low byte first.
        const auto q =
            static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        u16(out, static_cast<std::uint16_t>(q));
    }
    return out;
}

}  // namespace soundbuild::synth
