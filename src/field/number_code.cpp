/*
 * Writes an int as two characters, its base-97 high and low digits each offset by 32, and reads
 * such text back from its first and last bytes.
 */
#include "field/number_code.h"

namespace field {

std::string 数値TOデータ(int 変換数値) {
    const int high = 変換数値 >= 97 ? 変換数値 / 97 : 0;
    const int low = 変換数値 % 97;  // keeps the sign of the value
    std::string out;
    out += static_cast<char>(static_cast<unsigned char>(32 + high));
    out += static_cast<char>(static_cast<unsigned char>(32 + low));
    return out;
}

int データTO数値(std::string_view 変換データ) {
    if (変換データ.empty()) return 0;
    const int l = static_cast<unsigned char>(変換データ.front());
    const int r = static_cast<unsigned char>(変換データ.back());
    // A one-character text is read as both digits: "!" (code 33) gives 1 * 97 + 1 = 98.
    return (l - 32) * 97 + (r - 32);
}

}  // namespace field
