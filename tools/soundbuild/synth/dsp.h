// A small synthesiser kit for the game's sound effects: oscillators, noise, envelopes, filters,
// a few effects and a formant voice. Every sound is a mono signal of floats at kRate samples a
// second, built in steps (make a layer, shape it, add it to the mix) and deterministic: the only
// randomness comes from a seeded generator.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace soundbuild::synth {

inline constexpr int kRate = 22050;

using Signal = std::vector<float>;

// xorshift64*: the same numbers for the same seed on every machine.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : s_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    std::uint64_t next();
    double uniform();  // [0, 1)
    double bipolar();  // [-1, 1)

  private:
    std::uint64_t s_;
};

int samples(double seconds);
double seconds(const Signal& s);

// A control value over time: straight lines between breakpoints (time in seconds, value), or
// exponential segments (for frequencies; values must be above 0). Before the first and after
// the last point the value holds.
class Curve {
  public:
    Curve(double constant = 0) : pts_{{0.0, constant}} {}
    Curve(std::initializer_list<std::pair<double, double>> pts, bool exponential = false);
    static Curve expo(std::initializer_list<std::pair<double, double>> pts) {
        return Curve(pts, true);
    }
    double at(double t) const;

  private:
    std::vector<std::pair<double, double>> pts_;
    bool exp_ = false;
};

enum class Wave { sine, triangle, saw, square, pulse, noise };

// An oscillator of the given length: frequency and amplitude curves; pulse width for pulse.
Signal osc(Wave wave, double length, const Curve& freq, const Curve& amp, double width = 0.25,
           double phase = 0);
// White noise, or coloured: 0 white, 1 pink-ish (one pole), 2 brown (integrated).
Signal noise(double length, Rng& rng, const Curve& amp, int colour = 0);
// Sample-and-hold noise at rate steps a second (a crunchy, stepped noise).
Signal stepped_noise(double length, Rng& rng, const Curve& rate, const Curve& amp);
// Two-operator FM: carrier frequency, modulator ratio, modulation index over time.
Signal fm(double length, const Curve& freq, double ratio, const Curve& index, const Curve& amp);
// A struck object: decaying sine partials (frequency, relative level, decay time in seconds).
struct Partial {
    double freq, level, decay;
};
Signal modal(double length, const std::vector<Partial>& partials, double attack = 0.002);
// A plucked string (Karplus-Strong) at freq Hz, brightness 0..1.
Signal pluck(double length, double freq, double brightness, Rng& rng);

// Filters, with a cutoff (Hz) that may move. Resonance q: 0.5 gentle .. 10 sharp.
void lowpass(Signal& s, const Curve& cutoff, double q = 0.707);
void highpass(Signal& s, const Curve& cutoff, double q = 0.707);
void bandpass(Signal& s, const Curve& cutoff, double q = 1.0);
void peak(Signal& s, double freq, double q, double gain_db);

// Shaping.
void gain(Signal& s, const Curve& g);  // multiplies by g(t)
// Attack, hold and exponential decay to silence over the signal (decay: seconds to -60 dB).
void env_perc(Signal& s, double attack, double decay);
void drive(Signal& s, double amount);       // soft saturation (tanh)
void crush(Signal& s, int bits, int hold);  // fewer levels, held samples
void ring(Signal& s, const Curve& freq);    // ring modulation by a sine
void tremolo(Signal& s, double rate, double depth);
void echo(Signal& s, double delay, double feedback, double mix);  // lengthens the signal
void reverb(Signal& s, double room, double mix);  // a small room; lengthens the signal
void reverse(Signal& s);

// Mixing.
void add(Signal& into, const Signal& s, double at = 0, double level = 1);
Signal concat(const std::vector<Signal>& parts);

// Finishing: DC removed, peak at level, silence before the sound cut, the tail cut once it stays
// below -54 dB of the peak, a short fade at the end.
void finish(Signal& s, double level);

// A formant voice. A syllable is a vowel held for its length, glided into from the previous
// one, at a pitch that moves from f0_start to f0_end; a consonant noise may lead it.
enum class Vowel { a, i, u, e, o, n, m, hum };
enum class Consonant { none, s, sh, h, t, k, p, r, g, d, z, m, n };
struct Syllable {
    Consonant consonant;
    Vowel vowel;
    double length;  // seconds of the vowel
    double f0_start, f0_end;
    double level = 1;
};
// breath 0..1: how much air is in the voice; size: formant scale (1 adult man, 1.2 woman,
// 1.4 child).
Signal voice(const std::vector<Syllable>& syllables, Rng& rng, double breath = 0.15,
             double size = 1.0, double vibrato = 0.0);

}  // namespace soundbuild::synth
