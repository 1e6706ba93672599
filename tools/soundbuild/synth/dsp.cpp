/*
 * Generates and shapes mono float sample buffers at kRate. Generators (osc, noise, stepped_noise,
 * fm, modal, pluck, voice) return a new Signal, while filters, envelopes and effects change one in
 * place. Most parameters are Curves read at each sample's time, i / kRate. Parts are mixed with
 * add or concat, and finish, when called last, filters, normalises and trims the result. voice
 * builds a sung phrase in four passes: a per-sample control timeline, a tilted saw with breath,
 * four parallel formant band-passes, then band-passed noise for the consonants. Rng is a seeded
 * xorshift generator passed by reference, so the same seed and call order repeat the same sound.
 */
#include "synth/dsp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace soundbuild::synth {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDt = 1.0 / kRate;

// Band-limiting step correction for the saw and pulse oscillators.
double blep(double t, double dt) {
    // Within one phase step after a wrap, or one step before it, this returns a polynomial
    // residual that softens the jump. At t = dt/2, t becomes 0.5 and the result is 0.5 + 0.5 -
    // 0.25 - 1 = -0.25.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// A state-variable filter (trapezoidal), stable while its cutoff moves.
struct Svf {
    double ic1 = 0, ic2 = 0;
    double lp = 0, bp = 0, hp = 0;
    void run(double v0, double cutoff, double q) {
        // Capping the cutoff below half the rate keeps tan away from its pole at pi/2.
        const double fc = std::clamp(cutoff, 10.0, kRate * 0.45);
        const double g = std::tan(kPi * fc / kRate);
        // Damping is 1/q, with q floored at 0.05 so k never exceeds 20.
        const double k = 1.0 / std::max(q, 0.05);
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        // ic1 and ic2 are the two integrators' states, advanced by the trapezoidal rule. This lets
        // the cutoff change every sample without the state jumping.
        const double v3 = v0 - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        lp = v2;
        bp = v1 * k;  // unity gain at the centre
        hp = v0 - k * v1 - v2;
    }
};

enum class Pass { low, high, band };

void filter(Signal& s, const Curve& cutoff, double q, Pass pass) {
    Svf f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A fresh Svf per call means every filtered signal starts from zero state.
        f.run(s[i], cutoff.at(static_cast<double>(i) * kDt), q);
        s[i] = static_cast<float>(pass == Pass::low ? f.lp : pass == Pass::high ? f.hp : f.bp);
    }
}

}  // namespace

std::uint64_t Rng::next() {
    // A zero state stays zero forever, so the seed must be non-zero.
    s_ ^= s_ >> 12;
    s_ ^= s_ << 25;
    s_ ^= s_ >> 27;
    return s_ * 0x2545F4914F6CDD1Dull;
}
double Rng::uniform() {
    // The top 53 bits are scaled by 2^-53, which gives a double in [0, 1).
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}
double Rng::bipolar() {
    return uniform() * 2.0 - 1.0;
}

int samples(double seconds) {
    // Rounds to the nearest sample; negative times give 0.
    return std::max(0, static_cast<int>(std::lround(seconds * kRate)));
}
double seconds(const Signal& s) {
    return static_cast<double>(s.size()) / kRate;
}

Curve::Curve(std::initializer_list<std::pair<double, double>> pts, bool exponential)
    : pts_(pts), exp_(exponential) {
    // An empty curve becomes a constant 0.
    if (pts_.empty()) pts_.push_back({0.0, 0.0});
}

double Curve::at(double t) const {
    // Points are taken as ascending in time; before the first point or after the last, the end
    // value holds. For {{0,100},{1,200}} at 0.5, the linear value is 150 and the exponential one
    // is 100 * 2^0.5, about 141.4.
    if (t <= pts_.front().first) return pts_.front().second;
    for (std::size_t i = 1; i < pts_.size(); ++i) {
        const auto& [t1, v1] = pts_[i];
        if (t > t1) continue;
        const auto& [t0, v0] = pts_[i - 1];
        // Two points at the same time give u = 1, a jump to the later value.
        const double u = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0;
        // The exponential shape applies only when both ends are positive; otherwise it falls back
        // to linear.
        if (exp_ && v0 > 0 && v1 > 0) return v0 * std::pow(v1 / v0, u);
        return v0 + (v1 - v0) * u;
    }
    return pts_.back().second;
}

Signal osc(Wave wave, double length, const Curve& freq, const Curve& amp, double width,
           double phase) {
    Signal s(static_cast<std::size_t>(samples(length)));
    double ph = phase;
    // The noise state is seeded the same way in every call, so the noise wave repeats identically.
    std::uint64_t lfsr = 0x1234567ull;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        const double f = std::max(0.0, freq.at(t));
        // Negative frequencies stop the phase, and the per-sample step is capped at half a cycle
        // for blep.
        const double dt = std::min(0.5, f * kDt);
        double v = 0;
        switch (wave) {
            case Wave::sine:
                v = std::sin(2 * kPi * ph);
                break;
            case Wave::triangle:
                // The phase maps to -1 at 0 and 1 at 0.5.
                v = 1.0 - 4.0 * std::abs(ph - 0.5);
                break;
            case Wave::saw:
                v = 2.0 * ph - 1.0 - blep(ph, dt);
                break;
            case Wave::square:
                // The square has steps at phase 0 and 0.5; each gets a blep at its own shifted
                // phase.
                v = (ph < 0.5 ? 1.0 : -1.0) + blep(ph, dt) - blep(std::fmod(ph + 0.5, 1.0), dt);
                break;
            case Wave::pulse:
                v = (ph < width ? 1.0 : -1.0) + blep(ph, dt) -
                    blep(std::fmod(ph + 1.0 - width, 1.0), dt);
                break;
            case Wave::noise: {
                // A pitched noise: a new random level each period (the old consoles' noise).
                if (ph + dt >= 1.0) {
                    lfsr ^= lfsr << 13;
                    lfsr ^= lfsr >> 7;
                    lfsr ^= lfsr << 17;
                }
                v = static_cast<double>(lfsr & 0xFFFF) / 32768.0 - 1.0;
                break;
            }
        }
        s[i] = static_cast<float>(v * amp.at(t));
        ph += f * kDt;
        // Keeps the phase in [0, 1).
        ph -= std::floor(ph);
    }
    return s;
}

Signal noise(double length, Rng& rng, const Curve& amp, int colour) {
    Signal s(static_cast<std::size_t>(samples(length)));
    double y = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double w = rng.bipolar();
        double v = w;
        // Colour 1 smooths the white noise with a one-pole filter and scales it by 2.8. Colour 2
        // uses a slower, leaky integration scaled by 3. Any other value stays white.
        if (colour == 1) {
            y = 0.85 * y + 0.15 * w;
            v = y * 2.8;
        } else if (colour == 2) {
            y = 0.995 * y + 0.05 * w;
            v = y * 3.0;
        }
        s[i] = static_cast<float>(v * amp.at(static_cast<double>(i) * kDt));
    }
    return s;
}

Signal stepped_noise(double length, Rng& rng, const Curve& rate, const Curve& amp) {
    Signal s(static_cast<std::size_t>(samples(length)));
    // Starting the phase at 1.0 makes the first sample draw a fresh value.
    double ph = 1.0;
    double v = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        ph += rate.at(t) * kDt;
        if (ph >= 1.0) {
            ph -= std::floor(ph);
            v = rng.bipolar();
        }
        s[i] = static_cast<float>(v * amp.at(t));
    }
    return s;
}

Signal fm(double length, const Curve& freq, double ratio, const Curve& index, const Curve& amp) {
    Signal s(static_cast<std::size_t>(samples(length)));
    double pc = 0, pm = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        const double f = freq.at(t);
        // The modulator runs at ratio times the carrier frequency. Its sine, scaled by the index,
        // is added to the carrier's phase.
        const double m = std::sin(2 * kPi * pm) * index.at(t);
        s[i] = static_cast<float>(std::sin(2 * kPi * pc + m) * amp.at(t));
        pc += f * kDt;
        pm += f * ratio * kDt;
        pc -= std::floor(pc);
        pm -= std::floor(pm);
    }
    return s;
}

Signal modal(double length, const std::vector<Partial>& partials, double attack) {
    Signal s(static_cast<std::size_t>(samples(length)));
    for (const Partial& p : partials) {
        // Partials at 0 Hz or above 0.48 of the rate are skipped. k makes each one fall 60 dB (to
        // 1/1000) by its decay time: a 2 s decay gives k of about 3.45.
        if (p.freq <= 0 || p.freq >= kRate * 0.48) continue;
        const double k = std::log(1000.0) / std::max(p.decay, 0.001);
        const double w = 2 * kPi * p.freq * kDt;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const double t = static_cast<double>(i) * kDt;
            // The attack is a linear ramp; with attack 0 it is skipped.
            const double a = t < attack ? t / attack : 1.0;
            s[i] += static_cast<float>(p.level * a * std::exp(-k * t) *
                                       std::sin(w * static_cast<double>(i)));
        }
    }
    return s;
}

Signal pluck(double length, double freq, double brightness, Rng& rng) {
    // The delay line holds about one period, at least 2 samples. The integer length rounds the
    // period down, which puts the pitch slightly above freq.
    const auto n = static_cast<std::size_t>(std::max(2.0, kRate / freq));
    std::vector<double> line(n);
    double y = 0;
    for (double& v : line) {
        // brightness 1 fills the line with white noise; lower values smooth the excitation for a
        // duller tone.
        y = brightness * rng.bipolar() + (1 - brightness) * y;
        v = y;
    }
    Signal s(static_cast<std::size_t>(samples(length)));
    std::size_t at = 0;
    for (float& out : s) {
        const double a = line[at];
        const double b = line[(at + 1) % n];
        out = static_cast<float>(a);
        // Averaging neighbours low-passes the line on every pass, and 0.996 makes it decay.
        line[at] = 0.996 * 0.5 * (a + b);
        at = (at + 1) % n;
    }
    return s;
}

void lowpass(Signal& s, const Curve& cutoff, double q) {
    filter(s, cutoff, q, Pass::low);
}
void highpass(Signal& s, const Curve& cutoff, double q) {
    filter(s, cutoff, q, Pass::high);
}
void bandpass(Signal& s, const Curve& cutoff, double q) {
    filter(s, cutoff, q, Pass::band);
}

void peak(Signal& s, double freq, double q, double gain_db) {
    // a is 10^(gain/40): a 6 dB boost gives about 1.41. The biquad below is a peak filter at freq,
    // run in direct form and divided by a0 each sample.
    const double a = std::pow(10.0, gain_db / 40.0);
    const double w0 = 2 * kPi * freq / kRate;
    const double alpha = std::sin(w0) / (2 * q);
    const double b0 = 1 + alpha * a, b1 = -2 * std::cos(w0), b2 = 1 - alpha * a;
    const double a0 = 1 + alpha / a, a1 = -2 * std::cos(w0), a2 = 1 - alpha / a;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& v : s) {
        const double x = v;
        const double y = (b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        v = static_cast<float>(y);
    }
}

void gain(Signal& s, const Curve& g) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = static_cast<float>(s[i] * g.at(static_cast<double>(i) * kDt));
    }
}

void env_perc(Signal& s, double attack, double decay) {
    // After a linear attack the signal falls 60 dB over decay seconds.
    const double k = std::log(1000.0) / std::max(decay, 0.001);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        const double a = t < attack ? t / attack : std::exp(-k * (t - attack));
        s[i] = static_cast<float>(s[i] * a);
    }
}

void drive(Signal& s, double amount) {
    // Dividing by tanh(amount) maps an input of 1 back to 1.
    const double norm = std::tanh(amount);
    for (float& v : s) v = static_cast<float>(std::tanh(v * amount) / norm);
}

void crush(Signal& s, int bits, int hold) {
    // 8 bits give 128 levels per unit of amplitude. hold repeats every hold-th sample, which
    // lowers the effective sample rate.
    const double levels = std::pow(2.0, bits - 1);
    float held = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (hold <= 1 || i % static_cast<std::size_t>(hold) == 0) {
            held = static_cast<float>(std::round(s[i] * levels) / levels);
        }
        s[i] = held;
    }
}

void ring(Signal& s, const Curve& freq) {
    double ph = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = static_cast<float>(s[i] * std::sin(2 * kPi * ph));
        // Multiplies by a sine at a possibly moving frequency, tracked by phase.
        ph += freq.at(static_cast<double>(i) * kDt) * kDt;
        ph -= std::floor(ph);
    }
}

void tremolo(Signal& s, double rate, double depth) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        // The gain swings between 1 and 1 - depth at rate Hz.
        s[i] = static_cast<float>(s[i] * (1.0 - depth * 0.5 * (1 + std::sin(2 * kPi * rate * t))));
    }
}

void echo(Signal& s, double delay, double feedback, double mix) {
    const auto d = static_cast<std::size_t>(std::max(1, samples(delay)));
    // Each repeat scales by feedback, so the echoes take about delay * ln(1000) / -ln(feedback)
    // seconds to fall 60 dB. With delay 0.25 and feedback 0.5, that is about 2.49 s. The tail
    // added is capped at 3 s.
    const double tail = delay * std::log(1000.0) / std::max(0.01, -std::log(feedback));
    const std::size_t n = s.size();
    s.resize(n + static_cast<std::size_t>(samples(std::min(tail, 3.0))), 0.0f);
    std::vector<float> wet(s.size(), 0.0f);
    for (std::size_t i = d; i < s.size(); ++i) {
        // A feedback comb: wet takes the dry input from d samples back, within the original
        // length, plus feedback times its own value d samples back.
        wet[i] = static_cast<float>((i - d < n ? s[i - d] : 0.0f) + feedback * wet[i - d]);
    }
    for (std::size_t i = 0; i < s.size(); ++i) s[i] += static_cast<float>(mix * wet[i]);
}

void reverb(Signal& s, double room, double mix) {
    const std::size_t n = s.size();
    // The signal is extended by 0.3 + 1.5 * room seconds for the tail.
    s.resize(n + static_cast<std::size_t>(samples(0.3 + 1.5 * room)), 0.0f);
    const double comb_ms[4] = {29.7, 37.1, 41.1, 43.7};
    const double fb = 0.70 + 0.25 * room;
    std::vector<double> wet(s.size(), 0.0);
    for (double ms : comb_ms) {
        // Four parallel combs, their delays stretched by 0.6 + room; each adds a quarter of its
        // output to wet.
        const auto d = static_cast<std::size_t>(samples(ms / 1000.0 * (0.6 + room)));
        std::vector<double> line(d, 0.0);
        double damp = 0;
        std::size_t at = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const double out = line[at];
            // A one-pole low-pass inside each comb's loop dulls the highs on every round trip.
            damp = 0.6 * out + 0.4 * damp;
            line[at] = s[i] + fb * damp;
            at = (at + 1) % d;
            wet[i] += out * 0.25;
        }
    }
    // Two all-pass stages in series spread the comb echoes without changing their overall level
    // much.
    for (double ms : {5.0, 1.7}) {
        const auto d = static_cast<std::size_t>(samples(ms / 1000.0));
        std::vector<double> line(d, 0.0);
        std::size_t at = 0;
        for (double& v : wet) {
            const double buf = line[at];
            const double out = -0.5 * v + buf;
            line[at] = v + 0.5 * buf;
            at = (at + 1) % d;
            v = out;
        }
    }
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The dry signal is reduced by mix/2 as the wet is added.
        s[i] = static_cast<float>(s[i] * (1 - mix * 0.5) + wet[i] * mix);
    }
}

void reverse(Signal& s) {
    std::reverse(s.begin(), s.end());
}

void add(Signal& into, const Signal& s, double at, double level) {
    const auto start = static_cast<std::size_t>(samples(at));
    // into grows as needed; a negative at rounds to a start of 0.
    if (into.size() < start + s.size()) into.resize(start + s.size(), 0.0f);
    for (std::size_t i = 0; i < s.size(); ++i) into[start + i] += static_cast<float>(s[i] * level);
}

Signal concat(const std::vector<Signal>& parts) {
    Signal out;
    for (const Signal& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

void finish(Signal& s, double level) {
    // An empty signal is left alone, and so is an all-zero one (top is 0).
    if (s.empty()) return;
    // DC and rumble below hearing.
    highpass(s, 25.0, 0.707);
    float top = 0;
    for (float v : s) top = std::max(top, std::abs(v));
    if (top <= 0) return;
    const auto k = static_cast<float>(level / top);
    for (float& v : s) v *= k;
    // Cut any silence before the sound, and the tail once it has stayed below -54 dB of the peak.
    const double floor = level * 0.002;
    std::size_t begin = 0;
    while (begin < s.size() && std::abs(s[begin]) < floor) ++begin;
    s.erase(s.begin(), s.begin() + static_cast<long>(begin));
    std::size_t end = s.size();
    while (end > 0 && std::abs(s[end - 1]) < floor) --end;
    const std::size_t fade = static_cast<std::size_t>(samples(0.008));
    // Keeps up to 8 ms past the last loud sample, then fades linearly to zero at the very end.
    end = std::min(s.size(), end + fade);
    s.resize(end);
    for (std::size_t i = 0; i < std::min(fade, s.size()); ++i) {
        s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

namespace {

// Centre frequencies in Hz and relative gains of four formants.
struct Formants {
    double f[4];
    double g[4];
};

Formants formants_of(Vowel v) {
    switch (v) {
        case Vowel::a:
            return {{800, 1250, 2600, 3400}, {1.0, 0.55, 0.25, 0.12}};
        case Vowel::i:
            return {{300, 2300, 3000, 3600}, {1.0, 0.30, 0.25, 0.12}};
        case Vowel::u:
            return {{350, 1350, 2400, 3300}, {1.0, 0.35, 0.15, 0.08}};
        case Vowel::e:
            return {{500, 1900, 2600, 3500}, {1.0, 0.45, 0.25, 0.12}};
        case Vowel::o:
            return {{520, 900, 2600, 3300}, {1.0, 0.60, 0.15, 0.08}};
        case Vowel::n:
            return {{260, 1700, 2600, 3400}, {1.0, 0.06, 0.04, 0.02}};
        case Vowel::m:
            return {{250, 1100, 2300, 3300}, {1.0, 0.05, 0.03, 0.02}};
        case Vowel::hum:
            return {{280, 850, 2300, 3300}, {1.0, 0.15, 0.05, 0.03}};
    }
    // Reached only for a value outside the listed enumerators.
    return formants_of(Vowel::a);
}

bool unvoiced(Consonant c) {
    return c == Consonant::s || c == Consonant::sh || c == Consonant::h || c == Consonant::t ||
           c == Consonant::k || c == Consonant::p;
}

// The time in seconds that a consonant takes before its vowel.
double consonant_length(Consonant c) {
    switch (c) {
        case Consonant::none:
            return 0;
        case Consonant::s:
        case Consonant::sh:
            return 0.09;
        case Consonant::h:
            return 0.06;
        case Consonant::z:
            return 0.07;
        case Consonant::r:
            return 0.025;
        case Consonant::m:
        case Consonant::n:
            return 0.06;
        default:
            return 0.045;  // the stops: closure and burst
    }
}

}  // namespace

Signal voice(const std::vector<Syllable>& syllables, Rng& rng, double breath, double size,
             double vibrato) {
    // The timeline: each syllable's consonant, then its vowel.
    struct Span {
        double c0, v0, v1;  // consonant start, vowel start, vowel end
    };
    std::vector<Span> spans;
    double t = 0;
    for (const Syllable& s : syllables) {
        const double c = consonant_length(s.consonant);
        // Spans run back to back; a syllable with no consonant has c0 equal to v0.
        spans.push_back({t, t + c, t + c + s.length});
        t += c + s.length;
    }
    // 50 ms of extra room past the last vowel.
    const double total = t + 0.05;
    const auto n = static_cast<std::size_t>(samples(total));

    // Per-sample controls.
    std::vector<double> f0(n, 100), amp(n, 0), air(n, breath);
    std::vector<std::array<double, 4>> ff(n), fg(n);
    for (std::size_t si = 0; si < syllables.size(); ++si) {
        const Syllable& s = syllables[si];
        const Span& sp = spans[si];
        const Formants now = formants_of(s.vowel);
        const bool nasal = s.consonant == Consonant::m || s.consonant == Consonant::n;
        // Formants glide in from a nasal's own formants, else from the previous vowel's, else from
        // the vowel itself.
        const Formants before = nasal
                                    ? formants_of(s.consonant == Consonant::m ? Vowel::m : Vowel::n)
                                    : (si > 0 ? formants_of(syllables[si - 1].vowel) : now);
        const bool gap = unvoiced(s.consonant);
        const auto a = static_cast<std::size_t>(samples(sp.c0));
        const auto b = std::min(n, static_cast<std::size_t>(samples(sp.v1)));
        for (std::size_t i = a; i < b; ++i) {
            const double ti = static_cast<double>(i) * kDt;
            const double into = ti - sp.v0;  // time into the vowel (negative in the consonant)
            const double u = std::clamp(into / std::max(0.01, sp.v1 - sp.v0), 0.0, 1.0);
            // Pitch moves exponentially from f0_start to f0_end across the vowel. During the
            // consonant u clamps to 0, so the pitch holds at f0_start.
            f0[i] = s.f0_start * std::pow(s.f0_end / s.f0_start, u);
            // The formant glide starts 20 ms before the vowel and ends 50 ms into it.
            const double glide = std::clamp((into + 0.02) / 0.07, 0.0, 1.0);
            for (int k = 0; k < 4; ++k) {
                ff[i][static_cast<std::size_t>(k)] =
                    (before.f[k] + (now.f[k] - before.f[k]) * glide) * size;
                fg[i][static_cast<std::size_t>(k)] = before.g[k] + (now.g[k] - before.g[k]) * glide;
            }
            double level = s.level;
            if (into < 0) {
                // During the consonant, unvoiced ones are silent, r voices at 0.35, nasals at 0.6
                // and other voiced ones at 0.5. The vowel itself ramps in over 25 ms.
                level *= gap ? 0.0 : (s.consonant == Consonant::r ? 0.35 : nasal ? 0.6 : 0.5);
            } else {
                level *= std::min(1.0, into / 0.025);
            }
            // Fade the end of a phrase (the last syllable, or one before a gap).
            const bool last = si + 1 == syllables.size() || unvoiced(syllables[si + 1].consonant);
            // A phrase end fades over the vowel's final 60 ms.
            if (last) level *= std::clamp((sp.v1 - ti) / 0.06, 0.0, 1.0);
            amp[i] = level;
        }
    }

    // The glottal source: a band-limited saw tilted down, with breath.
    Signal src(n);
    double ph = 0, tilt1 = 0, tilt2 = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double ti = static_cast<double>(i) * kDt;
        // A 5.5 Hz vibrato plus ±0.4% random jitter on the pitch.
        const double vib = 1.0 + vibrato * std::sin(2 * kPi * 5.5 * ti);
        const double f = f0[i] * vib * (1.0 + 0.004 * rng.bipolar());
        const double dt = f * kDt;
        const double saw = 2.0 * ph - 1.0 - blep(ph, dt);
        // Two one-pole low-passes tilt the saw's spectrum downward.
        tilt1 += 0.35 * (saw - tilt1);
        tilt2 += 0.5 * (tilt1 - tilt2);
        const double voiced = tilt2 * amp[i];
        // The breath noise is scaled by the same amp, so it follows each syllable's level.
        src[i] = static_cast<float>(voiced + air[i] * rng.bipolar() * amp[i] * 0.6);
        ph += dt;
        ph -= std::floor(ph);
    }

    // Parallel formant filters.
    Signal out(n, 0.0f);
    std::array<Svf, 4> f;
    const double q[4] = {6, 9, 11, 12};
    for (std::size_t i = 0; i < n; ++i) {
        double v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // Samples with no formant data (zero) fall back to 500 Hz.
            f[k].run(src[i], ff[i][k] > 0 ? ff[i][k] : 500.0, q[k]);
            // The band-pass has unity gain at its centre, so fg alone sets each formant's level.
            v += f[k].bp * fg[i][k];
        }
        out[i] = static_cast<float>(v);
    }

    // The consonants' noise.
    for (std::size_t si = 0; si < syllables.size(); ++si) {
        const Syllable& s = syllables[si];
        const Span& sp = spans[si];
        const double len = sp.v0 - sp.c0;
        // r, m and n are voiced only, and a syllable with no consonant has length 0; none of these
        // get noise.
        if (len <= 0 || s.consonant == Consonant::r || s.consonant == Consonant::m ||
            s.consonant == Consonant::n) {
            continue;
        }
        // Defaults for consonants not listed below. Fricatives fill the whole consonant, while the
        // stops get a short burst.
        double centre = 3000, qq = 1.2, level = 0.25, burst = len;
        switch (s.consonant) {
            case Consonant::s:
                centre = 6500, qq = 2.0, level = 0.22;
                break;
            case Consonant::sh:
                centre = 3200, qq = 1.5, level = 0.25;
                break;
            case Consonant::h:
                centre = formants_of(s.vowel).f[1] * size, qq = 1.0, level = 0.12;
                break;
            case Consonant::z:
                centre = 5500, qq = 2.0, level = 0.12;
                break;
            case Consonant::t:
            case Consonant::d:
                centre = 4000, qq = 1.5, level = 0.35, burst = 0.015;
                break;
            case Consonant::k:
            case Consonant::g:
                centre = 2000, qq = 2.0, level = 0.35, burst = 0.02;
                break;
            case Consonant::p:
                centre = 900, qq = 1.0, level = 0.35, burst = 0.012;
                break;
            default:
                break;
        }
        // A stop's burst sits right before the vowel. For t, 45 ms long with a 15 ms burst, that
        // leaves 30 ms of silent closure first.
        const double start = burst < len ? sp.v0 - burst : sp.c0;
        // The hiss rises to full in the first 15% of the burst, then falls to 0.3 by its end.
        Signal hiss = noise(burst, rng, Curve({{0, 0}, {burst * 0.15, 1}, {burst, 0.3}}));
        bandpass(hiss, centre, qq);
        add(out, hiss, start, level);
    }
    return out;
}

}  // namespace soundbuild::synth
