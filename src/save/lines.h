// Line files of the two-character number code: the save slots, the save list, the system file
// and the continue file. Code lines are written as their raw bytes; text lines (names, headers)
// in Shift-JIS. Every line ends with CR LF.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

}  // namespace save
