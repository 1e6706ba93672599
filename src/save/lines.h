// Line files of the two-character number code: the save slots, the save list, the system file
// and the continue file. Code lines are written as their raw bytes; text lines (names, headers)
// in Shift-JIS. Every line ends with CR LF.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "field/progress_state.h"

namespace save {

// Collects the lines of a file about to be written.
class LineWriter {
  public:
    // A text line (UTF-8 in, Shift-JIS out); false when the text has no Shift-JIS form.
    bool text(std::string_view utf8);
    // A line of plain bytes.
    void raw(std::string_view bytes);
    const std::string& bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

// Reads a file's lines in order. A read past the last line fails instead of inventing a value.
class LineReader {
  public:
    explicit LineReader(std::string_view bytes);
    std::size_t lines() const { return lines_.size(); }
    std::size_t position() const { return next_; }
    bool at_end() const { return next_ >= lines_.size(); }
    // The next line's bytes.
    std::optional<std::string_view> raw();
    // The next line as text (Shift-JIS to UTF-8); nothing when it is not Shift-JIS.
    std::optional<std::string> text();

  private:
    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
};

// One code line: the two characters of データ出力値.
void セーブデーター出力(LineWriter& out, int データ出力値);
// Reads one code line into 返り値; false when there is no line or it is not two characters.
bool セーブデーター入力(LineReader& in, int& 返り値);

constexpr int kSplit = 9000;  // 32-bit values are saved as value \ 9000 and value mod 9000
constexpr int kAny = std::numeric_limits<int>::min();  // a loaded value needs no range

// The files' values are written and read by visitors of one interface:
//   number(int& v, lo, hi)  one code line; a loaded value must lie in lo..hi (lo kAny: any value)
//   split(int& v)           two code lines: v \ 9000, v mod 9000

// Writes each value as its code lines.
struct ValueWriter {
    LineWriter& out;
    void number(int value, int lo, int hi);
    void split(int value);
};

// Reads values in order into their targets. The first missing or malformed line or value out of
// its range turns ok false; from then on no target is touched.
struct ValueReader {
    LineReader& in;
    bool ok = true;
    void number(int& target, int lo, int hi);
    void split(int& target);
};

// How a field of the member block is stored.
struct Number {
    int lo = kAny, hi = kAny;
};
struct Split {};

// The member block's fields, as the save file and the continue file hold them for each member:
// calls each(how, field...) in file order, with the field of that name of every record given
// (each field an array over the four members).
template <typename Each, typename... Records>
void member_fields(Each&& each, Records&... records) {
    each(Number{}, records.hp...);
    each(Number{}, records.max_hp...);
    each(Number{}, records.mp...);
    each(Number{}, records.max_mp...);
    each(Number{}, records.attack...);
    each(Number{}, records.defence...);
    each(Number{}, records.agility...);
    each(Number{0, 7}, records.condition...);
    each(Number{1, 64}, records.level...);
    each(Split{}, records.experience...);
    each(Split{}, records.next_level_exp...);
    each(Number{0, 13}, records.weapon...);
    each(Number{0, 9}, records.armour...);
    each(Number{0, 8}, records.accessory...);
    each(Number{0, 8}, records.magic_count...);
}

// The member block in file order, member 0's fields first, through a value visitor.
template <typename Record, typename Visitor>
void member_block(Record& record, Visitor& v) {
    for (std::size_t m = 0; m < 4; ++m) {
        member_fields(
            [&](auto how, auto& field) {
                if constexpr (std::is_same_v<decltype(how), Split>) {
                    v.split(field[m]);
                } else {
                    v.number(field[m], how.lo, how.hi);
                }
            },
            record);
    }
}

// How many entries of each flag table the save file holds, from entry 0. The later entries are
// never saved, so a loaded game starts with them clear.
constexpr int saved_flags(field::FlagTable t) {
    switch (t) {
        case field::FlagTable::story:
            return 34;
        case field::FlagTable::story2:
        case field::FlagTable::story3:
            return 8;
        case field::FlagTable::map:
            return 41;
        case field::FlagTable::valuable:
        case field::FlagTable::picture:
            return 6;
        case field::FlagTable::treasure:
            return 191;
    }
    return 0;
}

constexpr bool saved_flags_fit() {
    for (const field::FlagTable t : field::kFlagTables) {
        if (saved_flags(t) > field::ProgressState::size(t)) return false;
    }
    return true;
}
static_assert(saved_flags_fit(), "the save file holds more entries than a flag table has");

// The saved entries of one flag table, entry 0 first, through a value visitor.
template <typename Visitor>
void flag_block(field::ProgressState& progress, field::FlagTable t, Visitor& v) {
    for (int i = 0; i < saved_flags(t); ++i) {
        if (int* f = progress.flag(t, i)) v.number(*f, kAny, kAny);  // always (saved_flags_fit)
    }
}

// Clears the entries of every flag table that the save file does not hold.
void clear_unsaved_flags(field::ProgressState& progress);

}  // namespace save
