/*
 * Converts values to CR LF lines and back: LineWriter collects raw lines and Shift-JIS text,
 * LineReader returns the split lines in order, and the ValueWriter and ValueReader visitors pass
 * each number through the two-character code, with ValueReader staying failed once a value fails.
 */
#include "save/lines.h"

#include "field/number_code.h"
#include "platform/text.h"

namespace save {

bool LineWriter::text(std::string_view utf8) {
    const auto sjis = platform::utf8_to_sjis(utf8);
    if (!sjis) return false;
    raw(*sjis);
    return true;
}

void LineWriter::raw(std::string_view bytes) {
    bytes_ += bytes;
    bytes_ += "\r\n";
}

LineReader::LineReader(std::string_view bytes) : lines_(platform::split_lines(bytes)) {}

std::optional<std::string_view> LineReader::raw() {
    if (at_end()) return std::nullopt;
    return lines_[next_++];
}

std::optional<std::string> LineReader::text() {
    const auto line = raw();
    if (!line) return std::nullopt;
    return platform::sjis_to_utf8(*line);
}

void セーブデーター出力(LineWriter& out, int データ出力値) {
    out.raw(field::数値TOデータ(データ出力値));
}

bool セーブデーター入力(LineReader& in, int& 返り値) {
    const auto line = in.raw();
    // A code line must be exactly two bytes, so an empty or longer line refuses the value.
    if (!line || line->size() != 2) return false;
    返り値 = field::データTO数値(*line);
    return true;
}

void clear_unsaved_flags(field::ProgressState& progress) {
    for (const field::FlagTable t : field::kFlagTables) {
        // Starts at the first unsaved entry and stops where flag returns null, past the table's
        // end.
        for (int i = saved_flags(t); int* f = progress.flag(t, i); ++i) *f = 0;
    }
}

void ValueWriter::number(int value, int, int) {
    セーブデーター出力(out, value);
}

void ValueWriter::split(int value) {
    セーブデーター出力(out, value / kSplit);
    セーブデーター出力(out, value % kSplit);
}

void ValueReader::number(int& target, int lo, int hi) {
    int value = 0;
    // Once ok is false no further line is read, so one bad value ends the whole read.
    if (!ok || !セーブデーター入力(in, value) || (lo != kAny && (value < lo || value > hi))) {
        ok = false;
        return;
    }
    target = value;
}

void ValueReader::split(int& target) {
    int high = 0, low = 0;
    number(high, kAny, kAny);
    number(low, kAny, kAny);
    if (ok) target = low + kSplit * high;
}

}  // namespace save
