/*
 * Turns Windows bitmaps into Image pixels and writes pictures back out as bitmaps or PNGs. Bitmaps
 * that plain_bmp can lay out are converted row by row by convert_row, and any other bitmap goes
 * through SDL's loader and picture_of. Pixels are 32-bit values with red in the low byte, green
 * next and blue above. Bitmap input is checked by bmp_header_fault before either path runs.
 * write_png uses libpng's simple API, and write_png_fast drives libpng's row writer with a cheap
 * filter and the lowest compression.
 */
#include "platform/image_io.h"

#include <SDL.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "platform/bmp.h"

namespace platform {

namespace {

// The picture of a loaded bitmap, each row converted once straight into its place: no pass that
// only clears memory first.
std::optional<Image> picture_of(const SDL_Surface* s, std::string* error) {
    Image img;
    img.width = s->w;
    img.height = s->h;
    img.pixels.reserve(static_cast<std::size_t>(img.width) * img.height);
    // One row is filled here and then appended, so img.pixels grows by exactly width values per
    // row and is never zero-filled first.
    std::vector<std::uint32_t> row(static_cast<std::size_t>(img.width));
    const auto* src = static_cast<const std::uint8_t*>(s->pixels);
    const SDL_Palette* pal = s->format->palette;
    // Only an 8-bit surface with a palette takes the lookup path; every other format, including
    // 8-bit without a palette, is left to SDL_ConvertPixels.
    if (s->format->BitsPerPixel == 8 && pal != nullptr) {
        // Through the palette; an index past its colours (SDL refuses such files) is black.
        std::uint32_t colours[256] = {};
        // The i < 256 bound keeps a palette with more entries from writing past the table.
        for (int i = 0; i < pal->ncolors && i < 256; ++i) {
            colours[i] = rgb(pal->colors[i].r, pal->colors[i].g, pal->colors[i].b);
        }
        for (int y = 0; y < img.height; ++y) {
            // Rows start pitch bytes apart, and pitch can be larger than the width needs, so rows
            // are never read as one run.
            const std::uint8_t* in = src + static_cast<std::size_t>(y) * s->pitch;
            for (int x = 0; x < img.width; ++x) row[static_cast<std::size_t>(x)] = colours[in[x]];
            img.pixels.insert(img.pixels.end(), row.begin(), row.end());
        }
        return img;
    }
    // Any other depth: converted by SDL, a row at a time.
    for (int y = 0; y < img.height; ++y) {
        // XBGR8888 puts red in the lowest byte, the layout the other paths produce; its top byte
        // is not a colour, hence the mask that follows.
        if (SDL_ConvertPixels(img.width, 1, s->format->format,
                              src + static_cast<std::size_t>(y) * s->pitch, s->pitch,
                              SDL_PIXELFORMAT_XBGR8888, row.data(),
                              img.width * static_cast<int>(sizeof(std::uint32_t))) != 0) {
            if (error) *error = SDL_GetError();
            return std::nullopt;
        }
        for (std::uint32_t& p : row) p &= kColourMask;
        img.pixels.insert(img.pixels.end(), row.begin(), row.end());
    }
    return img;
}

std::optional<Image> decode(SDL_RWops* rw, std::string* error) {
    if (rw == nullptr) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    // The 1 hands rw to SDL, which closes it whether or not loading succeeds, so this function
    // never frees rw itself.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(SDL_LoadBMP_RW(rw, 1),
                                                                    SDL_FreeSurface);
    if (!loaded) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    return picture_of(loaded.get(), error);
}

// Row y of a plain bitmap, converted into out.
void convert_row(std::span<const std::uint8_t> bytes, const BmpLayout& l, int y,
                 std::uint32_t* out) {
    // Each row is fetched through the layout, so row order and padding are its concern, not this
    // loop's.
    const std::uint8_t* in = l.row(bytes, y);
    if (l.bits == 24) {
        for (int x = 0; x < l.width; ++x) {
            const std::uint8_t* p = in + 3 * static_cast<std::size_t>(x);
            // A 24-bit pixel is stored blue, green, red, so p[2] is the red byte.
            out[x] = rgb(p[2], p[1], p[0]);
        }
    } else if (l.bits == 8) {
        for (int x = 0; x < l.width; ++x) out[x] = l.palette[in[x]];
    } else {
        for (int x = 0; x < l.width; ++x) {
            // Depths below 8 bits pack several pixels per byte; l.index extracts pixel x's palette
            // index.
            out[x] = l.palette[static_cast<std::size_t>(l.index(in, x))];
        }
    }
}

std::optional<Image> decode_span(std::span<const std::uint8_t> bytes, std::string* error) {
    // A header fault stops the work before either decoder sees the bytes, and its message becomes
    // the error.
    if (std::string fault = bmp_header_fault(bytes); !fault.empty()) {
        if (error) *error = std::move(fault);
        return std::nullopt;
    }
    if (const auto l = plain_bmp(bytes)) {
        Image img;
        img.width = l->width;
        img.height = l->height;
        img.pixels.reserve(static_cast<std::size_t>(l->width) * l->height);
        std::vector<std::uint32_t> row(static_cast<std::size_t>(l->width));
        for (int y = 0; y < l->height; ++y) {
            convert_row(bytes, *l, y, row.data());
            img.pixels.insert(img.pixels.end(), row.begin(), row.end());
        }
        return img;
    }
    // A bitmap plain_bmp cannot lay out falls back to SDL over a read-only view of the same bytes;
    // a null rw from a failed view is reported in decode.
    return decode(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), error);
}

}  // namespace

std::optional<Image> decode_bmp(const std::string& bytes, std::string* error) {
    return decode_span({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, error);
}

std::optional<SurfacePicture> read_bmp(const std::filesystem::path& file, std::string* error) {
    const auto bytes = read_file_bytes(file);
    if (!bytes) {
        if (error) *error = "cannot read " + file.string();
        return std::nullopt;
    }
    if (std::string fault = bmp_header_fault(bytes->bytes()); !fault.empty()) {
        if (error) *error = std::move(fault);
        return std::nullopt;
    }
    SurfacePicture out;
    if (const auto l = plain_bmp(bytes->bytes())) {
        out.width = l->width;
        out.height = l->height;
        // The buffer is left uninitialised because the loop below writes all width values of every
        // row before the picture is returned.
        out.pixels = PixelBuffer::uninitialised(static_cast<std::size_t>(l->width) * l->height);
        for (int y = 0; y < l->height; ++y) {
            convert_row(bytes->bytes(), *l, y,
                        out.pixels.data() + static_cast<std::size_t>(y) * l->width);
        }
        return out;
    }
    // decode_span checks the header again, then takes the SDL path, since plain_bmp already
    // declined these bytes; its Image is copied into a fresh buffer of the same size.
    auto image = decode_span(bytes->bytes(), error);
    if (!image) return std::nullopt;
    out.width = image->width;
    out.height = image->height;
    out.pixels = PixelBuffer::uninitialised(image->pixels.size());
    std::copy(image->pixels.begin(), image->pixels.end(), out.pixels.data());
    return out;
}

std::string encode_bmp(const Image& image) {
    const int w = image.width, h = image.height;
    // Bitmap rows are padded to a multiple of 4 bytes: for w = 5, 15 bytes round up to 16.
    const int row_bytes = (w * 3 + 3) & ~3;
    const std::uint32_t data_size = static_cast<std::uint32_t>(row_bytes) * h;
    // The 54-byte header is a 14-byte file header followed by a 40-byte info header; the string
    // starts zero-filled, so fields never set stay 0.
    std::string out(54 + data_size, '\0');
    auto put16 = [&](std::size_t at, std::uint32_t v) {
        out[at] = static_cast<char>(v & 0xFF);
        out[at + 1] = static_cast<char>((v >> 8) & 0xFF);
    };
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        put16(at, v & 0xFFFF);
        put16(at + 2, v >> 16);
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, 54 + data_size);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(w));
    put32(22, static_cast<std::uint32_t>(h));
    put16(26, 1);
    put16(28, 24);
    put32(34, data_size);
    put32(38, 2835);
    put32(42, 2835);
    for (int y = 0; y < h; ++y) {
        // The height is written as a positive value, which makes the file bottom-up: image row 0
        // goes to the last row on disk.
        std::size_t at = 54 + static_cast<std::size_t>(h - 1 - y) * row_bytes;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = image.pixels[static_cast<std::size_t>(y) * w + x];
            // Bytes go out blue, green, red, the reverse of the pixel value's byte order.
            out[at++] = static_cast<char>((p >> 16) & 0xFF);  // blue
            out[at++] = static_cast<char>((p >> 8) & 0xFF);   // green
            out[at++] = static_cast<char>(p & 0xFF);          // red
        }
    }
    return out;
}

bool write_png(const std::filesystem::path& path, const Image& image) {
    png_image png;
    // The structure is zeroed first, then given PNG_IMAGE_VERSION, before libpng's simple API
    // reads it.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(image.width) * image.height * 3);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint32_t p = image.pixels[i];
        rgb[3 * i] = static_cast<std::uint8_t>(p & 0xFF);
        rgb[3 * i + 1] = static_cast<std::uint8_t>((p >> 8) & 0xFF);
        rgb[3 * i + 2] = static_cast<std::uint8_t>((p >> 16) & 0xFF);
    }
    // A row stride of 0 tells libpng the rows are packed, 3 bytes per pixel with no gap.
    const int ok = png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr);
    png_image_free(&png);
    return ok != 0;
}

namespace {

// The libpng writer of write_png_fast; false when libpng reports a fault. Nothing with a
// destructor lives between its setjmp and a longjmp back to it.
bool write_png_rows(std::FILE* file, const std::uint32_t* pixels, int width, int height,
                    png_byte* row) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    // A libpng fault after this point jumps back here, and both structs are destroyed before
    // returning false.
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // One cheap filter and the fastest compression: a quarter of the time for a third more bytes.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* in = pixels + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            row[3 * x] = static_cast<png_byte>(in[x] & 0xFF);
            row[3 * x + 1] = static_cast<png_byte>((in[x] >> 8) & 0xFF);
            row[3 * x + 2] = static_cast<png_byte>((in[x] >> 16) & 0xFF);
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool write_png_fast(const std::filesystem::path& path, std::span<const std::uint32_t> pixels,
                    int width, int height) {
    if (width <= 0 || height <= 0 ||
        pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    // The row buffer is owned here, outside the setjmp frame, so a longjmp out of libpng cannot
    // skip its destructor.
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
    bool ok = write_png_rows(file, pixels.data(), width, height, row.data());
    // The file is closed even after a libpng fault, and a failed close also counts as failure;
    // either way the partial file is removed.
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
    return ok;
}

std::optional<Image> read_png(const std::filesystem::path& path) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) return std::nullopt;
    // The format is set before PNG_IMAGE_SIZE because the buffer size depends on it: 3 bytes per
    // pixel here.
    png.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr) == 0) {
        png_image_free(&png);
        return std::nullopt;
    }
    Image img;
    img.width = static_cast<int>(png.width);
    img.height = static_cast<int>(png.height);
    img.pixels.resize(static_cast<std::size_t>(img.width) * img.height);
    for (std::size_t i = 0; i < img.pixels.size(); ++i) {
        // The bytes are repacked with red lowest, so a frame written by write_png reads back as
        // the same pixel values.
        img.pixels[i] = rgb[3 * i] | (rgb[3 * i + 1] << 8) | (rgb[3 * i + 2] << 16);
    }
    png_image_free(&png);
    return img;
}

}  // namespace platform
