// The two-character number code of the map, save and settings files.
//
// A value n is two single-byte characters: the high one has the code 32 + n \ 97 (0 below 97 and
// for every negative n), the low one 32 + n mod 97 with the sign of n. Reading takes the first
// character L and the last R: (code(L) - 32) * 97 + (code(R) - 32), an empty text being 0.
// Every n from 0 to 9408 comes back unchanged; so do the small negative values the save file
// holds (-32 .. -1, except -19 and -22, whose low characters would be line ends).
#pragma once

#include <string>
#include <string_view>

namespace field {

// Number to data: the two characters of 変換数値.
std::string 数値TOデータ(int 変換数値);
// Data to number: the value of a code text (its bytes, as they lie in the file).
int データTO数値(std::string_view 変換データ);

}  // namespace field
