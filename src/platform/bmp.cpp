/*
 * Reads the game's bitmaps from memory-mapped bytes. read_file_bytes maps a whole file, and
 * bmp_header_fault names a header whose sides are too large or whose pixel rows overrun the file.
 * plain_bmp works out where the rows and palette of an uncompressed bitmap lie, giving nothing for
 * a file it cannot describe. Neither check calls the other.
 */
#include "platform/bmp.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/surface.h"

namespace platform {

namespace {

std::uint32_t le16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8;
}
std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at) {
    return le16(b, at) | le16(b, at + 2) << 16;
}

// The largest picture a bitmap may hold: the game's largest (the font sheet) is 2048 x 3904.
constexpr std::int64_t kMostSide = 16384;
// That is 2^24 = 16777216 pixels; the font sheet's 2048 x 3904 = 7995392 fits.
constexpr std::int64_t kMostPixels = std::int64_t{1} << 24;

std::uint32_t le(std::span<const std::uint8_t> b, std::size_t at, std::size_t n) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
    return v;
}

}  // namespace

std::string bmp_header_fault(std::span<const std::uint8_t> b) {
    // 26 bytes cover every field a 12-byte core header needs; a longer header needs 34, up to the
    // end of its compression field.
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return "not a bitmap file";
    const std::uint32_t info_size = le(b, 14, 4);
    const bool core = info_size == 12;
    if (!core && b.size() < 34) return "the bitmap header is cut short";
    // Signed: a negative height is a picture stored top row first.
    auto side = [&](std::size_t core_at, std::size_t at) -> std::int64_t {
        // Core headers hold unsigned 16-bit sides at 18 and 20; others hold signed 32-bit sides at
        // 18 and 22.
        if (core) return le(b, core_at, 2);
        return static_cast<std::int32_t>(le(b, at, 4));
    };
    const std::int64_t w = side(18, 18);
    const std::int64_t h = side(20, 22);
    const std::int64_t aw = w < 0 ? -w : w, ah = h < 0 ? -h : h;
    if (aw > kMostSide || ah > kMostSide || aw * ah > kMostPixels) {
        return "a picture of " + std::to_string(w) + " x " + std::to_string(h) +
               " pixels is larger than any the game shows";
    }
    const std::uint32_t bits = le(b, core ? 24 : 28, 2);
    const std::uint32_t compression = core ? 0 : le(b, 30, 4);
    // Only uncompressed and bit-field pixels have a known size, so other compressions skip the
    // length check. Rows are padded to four bytes: 100 pixels at 24 bits take (2400 + 31) / 32 * 4
    // = 300 bytes.
    if ((compression == 0 || compression == 3) && bits >= 1 && bits <= 32) {
        const std::int64_t row = (aw * bits + 31) / 32 * 4;
        if (static_cast<std::int64_t>(le(b, 10, 4)) + row * ah >
            static_cast<std::int64_t>(b.size())) {
            return "the file is shorter than its " + std::to_string(w) + " x " + std::to_string(h) +
                   " picture";
        }
    }
    return {};
}

void FileUnmap::operator()(const std::uint8_t* p) const {
    ::munmap(const_cast<std::uint8_t*>(p), bytes);
}

std::optional<FileBytes> read_file_bytes(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<FileBytes> out;
    // Directories and other non-regular files give nothing. An empty file gives a FileBytes of
    // size 0 with no mapping, since mmap refuses a zero length.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0) {
        FileBytes f;
        f.size = static_cast<std::size_t>(st.st_size);
        if (f.size > 0) {
            // MAP_POPULATE reads the pages in now; the mapping outlives the descriptor closed
            // below.
            void* p = ::mmap(nullptr, f.size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
            if (p != MAP_FAILED) {
                f.data = std::unique_ptr<const std::uint8_t, FileUnmap>(
                    static_cast<const std::uint8_t*>(p), FileUnmap{f.size});
                out = std::move(f);
            }
        } else {
            out = std::move(f);
        }
    }
    ::close(fd);
    return out;
}

std::optional<BmpLayout> plain_bmp(std::span<const std::uint8_t> b) {
    // The file header (14 bytes) and an information header of at least 40.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
    const std::uint32_t offset = le32(b, 10);
    const std::uint32_t info = le32(b, 14);
    // With at least 54 bytes the subtraction cannot wrap; the palette follows the information
    // header, at 14 + info.
    if (info < 40 || info > b.size() - 14) return std::nullopt;
    const auto width = static_cast<std::int32_t>(le32(b, 18));
    const auto height = static_cast<std::int32_t>(le32(b, 22));
    const std::uint32_t bits = le16(b, 28);
    const std::uint32_t compression = le32(b, 30);
    std::uint32_t used = le32(b, 46);
    if (compression != 0) return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24) return std::nullopt;
    // Sizes a picture of the game could have; anything larger goes to SDL's decoder.
    if (width <= 0 || width > 1 << 15 || height == 0 || height < -(1 << 15) || height > 1 << 15) {
        return std::nullopt;
    }
    BmpLayout l;
    l.width = width;
    l.height = height < 0 ? -height : height;
    l.bottom_up = height > 0;
    l.bits = static_cast<int>(bits);
    l.pitch = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    l.offset = offset;
    // The offset is checked first so size - offset cannot wrap, and the rows are compared with
    // what remains after it.
    if (l.offset > b.size() || l.pitch * static_cast<std::size_t>(l.height) > b.size() - l.offset) {
        return std::nullopt;
    }
    if (bits <= 8) {
        const std::uint32_t most = 1u << bits;
        // A used-colour count of 0 means the full 2^bits palette.
        if (used == 0) used = most;
        if (used > most) return std::nullopt;
        const std::size_t at = 14 + info;
        if (at + 4 * static_cast<std::size_t>(used) > b.size()) return std::nullopt;
        for (std::uint32_t i = 0; i < used; ++i) {
            const std::size_t c = at + 4 * i;
            // Palette entries are stored blue, green, red, then a spare byte.
            l.palette[i] = rgb(b[c + 2], b[c + 1], b[c]);
        }
        l.colours = static_cast<int>(used);
        // Every pixel must name one of the palette's colours.
        if (used < most) {
            // Only a short palette can be overrun: with 10 colours at 4 bits, a pixel of index 12
            // rejects the whole file.
            for (int y = 0; y < l.height; ++y) {
                const std::uint8_t* r = l.row(b, y);
                for (int x = 0; x < l.width; ++x) {
                    if (l.index(r, x) >= l.colours) return std::nullopt;
                }
            }
        }
    }
    return l;
}

}  // namespace platform
