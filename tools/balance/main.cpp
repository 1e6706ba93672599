// balance: fights every row of the walkthrough's plan many times over with the battle's rules and
// a simple policy, and prints the table of docs/balance.md.
//
//   balance [--battles N] [--seed S] [--out FILE]
//
// Without --out the table goes to standard output. `make balance` rewrites docs/balance.md.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "frame/game.h"
#include "party/growth.h"
#include "party/master_tables.h"
#include "plan.h"
#include "simulate.h"

namespace {

struct Options {
    int battles = 400;
    std::uint64_t seed = 1;
    std::string out;
};

bool parse_number(std::string_view text, auto& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

int median(std::vector<int> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string gear_text(const balance::Gear& gear) {
    std::string text;
    for (int m = 0; m < 4; ++m) {
        const auto w = static_cast<std::size_t>(gear.weapon[static_cast<std::size_t>(m)]);
        const auto a = static_cast<std::size_t>(gear.armour[static_cast<std::size_t>(m)]);
        const std::string_view weapon =
            w == 0 ? party::kBareHands : party::item(party::weapons()[w].item).name;
        const std::string_view armour =
            a == 0 ? party::kOrdinaryClothes : party::item(party::armours()[a].item).name;
        if (m > 0) text += ", ";
        text += std::string(weapon) + "/" + std::string(armour);
    }
    return text;
}

struct Tally {
    int won = 0;
    std::vector<int> rounds, hp_left;
};

Tally fight_many(const balance::PlanRow& row, const Options& o) {
    Random rng;
    rng.seed(o.seed);
    Tally t;
    for (int i = 0; i < o.battles; ++i) {
        const balance::Outcome r = balance::fight(row, rng);
        if (!r.won) continue;
        ++t.won;
        t.rounds.push_back(r.rounds);
        t.hp_left.push_back(r.hp_left);
    }
    return t;
}

constexpr int kWall = 90;  // a win rate below this is a wall

bool passes(const Tally& t, const Options& o) {
    return 100 * t.won >= kWall * o.battles;
}

// The lowest level at which the row's fight is won at least kWall times in 100, with its gear
// and bag; 0 when not even the last level does.
int level_that_passes(balance::PlanRow row, const Options& o) {
    for (int level = 1; level <= party::kLastLevel; ++level) {
        row.level = level;
        if (passes(fight_many(row, o), o)) return level;
    }
    return 0;
}

constexpr int kChains = 100;   // chains of battles fought per zone row
constexpr int kChainCap = 50;  // a chain stops counting here

// The median number of a zone's battles won one after another without a rest.
int median_in_a_row(const balance::PlanRow& row, const Options& o) {
    Random rng;
    rng.seed(o.seed);
    std::vector<int> runs;
    for (int i = 0; i < kChains; ++i)
        runs.push_back(balance::battles_in_a_row(row, rng, kChainCap));
    return median(runs);
}

std::string table(const Options& o) {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(1);
    out << "| Fight | When | Level | Gear (hero, ポルカ, ボンゴ, カデンツァ: weapon/armour) | "
           "Won | Median rounds | Median HP left | Won 90 % from level | In a row |\n"
        << "|---|---|---|---|---|---|---|---|---|\n";
    for (const balance::PlanRow& row : balance::plan()) {
        const Tally t = fight_many(row, o);
        const double rate = 100.0 * t.won / o.battles;
        const int from = level_that_passes(row, o);
        out << "| " << row.label << " | " << row.when << " | " << row.level << " | "
            << gear_text(row.gear) << " | " << rate << " % | " << median(t.rounds) << " | "
            << median(t.hp_left) << " % | " << (from > 0 ? std::to_string(from) : "never")
            << (passes(t, o) ? "" : " **wall**") << " | ";
        if (row.boss > 0) {
            out << "— |\n";
        } else {
            const int run = median_in_a_row(row, o);
            out << run << (run >= kChainCap ? "+" : "") << " |\n";
        }
    }
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--battles" && has_value && parse_number(argv[i + 1], o.battles) &&
            o.battles > 0) {
            ++i;
        } else if (arg == "--seed" && has_value && parse_number(argv[i + 1], o.seed)) {
            ++i;
        } else if (arg == "--out" && has_value) {
            o.out = argv[++i];
        } else {
            std::cerr << "usage: balance [--battles N] [--seed S] [--out FILE]\n";
            return 2;
        }
    }
    const std::string text = table(o);
    if (o.out.empty()) {
        std::cout << text;
        return 0;
    }
    // Only the table between the markers is replaced; the prose around it stays.
    std::ifstream in(o.out);
    std::stringstream whole;
    whole << in.rdbuf();
    std::string doc = whole.str();
    constexpr std::string_view kBegin = "<!-- table: make balance -->\n";
    constexpr std::string_view kEnd = "<!-- end of table -->";
    const std::size_t begin = doc.find(kBegin);
    const std::size_t end = begin == std::string::npos ? begin : doc.find(kEnd, begin);
    if (begin == std::string::npos || end == std::string::npos) {
        std::cerr << "balance: " << o.out << " has no table markers (" << kBegin.substr(0, 27)
                  << " … " << kEnd << ")\n";
        return 1;
    }
    doc.replace(begin + kBegin.size(), end - begin - kBegin.size(), text);
    std::ofstream file(o.out, std::ios::trunc);
    file << doc;
    if (!file) {
        std::cerr << "balance: cannot write " << o.out << "\n";
        return 1;
    }
    return 0;
}
