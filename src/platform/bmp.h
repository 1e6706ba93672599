// The plain Windows bitmaps the game folder holds (uncompressed, 1, 4, 8, 24 or 32 bits a pixel),
// read straight from their bytes. Any other bitmap goes through SDL's decoder.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace platform {

// How a mapped file goes back to the system.
struct FileUnmap {
    std::size_t bytes = 0;
    void operator()(const std::uint8_t* p) const;
};

// The whole of a file, mapped into memory in one go (read-only, nothing copied).
struct FileBytes {
    std::unique_ptr<const std::uint8_t, FileUnmap> data;
    std::size_t size = 0;
    std::span<const std::uint8_t> bytes() const { return {data.get(), size}; }
};
// Nothing when the file cannot be opened or is not a regular file.
std::optional<FileBytes> read_file_bytes(const std::filesystem::path& file);

// What is wrong with a bitmap's header before any decoder allocates its picture: a size beyond any
// picture of the game, or pixel rows the file is too short to hold. Empty when nothing is.
std::string bmp_header_fault(std::span<const std::uint8_t> bytes);

// Where the pixels of a plain bitmap lie in its bytes.
struct BmpLayout {
    int width = 0, height = 0;
    int bits = 0;                              // 1, 4, 8, 24 or 32
    std::size_t pitch = 0;                     // bytes a row, rows padded to four bytes
    std::size_t offset = 0;                    // of the first row in the file
    bool bottom_up = true;                     // the file's first row is the picture's last
    std::array<std::uint32_t, 256> palette{};  // 0x00BBGGRR, for 1, 4 and 8 bits
    int colours = 0;

    // The bytes of picture row y.
    const std::uint8_t* row(std::span<const std::uint8_t> bytes, int y) const {
        const std::size_t r = static_cast<std::size_t>(bottom_up ? height - 1 - y : y);
        return bytes.data() + offset + r * pitch;
    }
    // Palette index x of a row of 1, 4 or 8 bits a pixel.
    int index(const std::uint8_t* row, int x) const {
        switch (bits) {
            case 1:
                return (row[x >> 3] >> (7 - (x & 7))) & 1;
            case 4:
                return (row[x >> 1] >> ((x & 1) != 0 ? 0 : 4)) & 0xF;
            default:
                return row[x];
        }
    }
};

// The layout of a plain bitmap whose rows all lie within the bytes and whose palette indices all
// name one of its colours; nothing for any other bytes.
std::optional<BmpLayout> plain_bmp(std::span<const std::uint8_t> bytes);

}  // namespace platform
