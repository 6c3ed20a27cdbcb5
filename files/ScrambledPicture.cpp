/*
 * Reads and writes PNG pictures in memory or in files through libpng, and the scrambled form,
 * which is PNG bytes passed through scrambleBytes. Decoding feeds libpng from a MemoryReader and
 * turns every PNG colour type into 8-bit RGBA. It then packs each pixel into the Canvas as alpha,
 * red, green, blue from the high byte down; encoding reverses this and writes RGBA only when some
 * pixel is not fully opaque. libpng errors reach onError, which keeps the first message and jumps
 * back to the setjmp in decodeWithLibpng or encodeWithLibpng, so the buffers they fill belong to
 * their callers.
 */
#include "files/ScrambledPicture.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "files/TextList.h"

namespace orv {

namespace {

struct MemoryReader {
    std::string_view bytes;
    // Counts the bytes already handed to libpng.
    size_t pos = 0;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // Compared as bytes remaining so the sum cannot overflow; running short raises a libpng error
    // instead of reading past the input.
    if (length > reader->bytes.size() - reader->pos) png_error(png, "picture data ends early");
    std::memcpy(out, reader->bytes.data() + reader->pos, length);
    reader->pos += length;
}

// libpng reports through these; the text of the first error is kept for the caller.
void onError(png_structp png, png_const_charp message) {
    auto* text = static_cast<std::string*>(png_get_error_ptr(png));
    // Only the first message is kept. png_longjmp then returns control to the setjmp of the
    // running decode or encode, so this function never returns normally.
    if (text && text->empty()) *text = message ? message : "bad picture data";
    png_longjmp(png, 1);
}
// Warnings are dropped.
void onWarning(png_structp, png_const_charp) {}

// Everything the decoder allocates lives in the caller's frame, so the long jump out
// of libpng skips no destructor.
struct DecodeBuffers {
    std::vector<unsigned char> rgba;
    std::vector<png_bytep> rows;
    png_uint_32 width = 0, height = 0;
};

bool decodeWithLibpng(png_structp png, png_infop info, DecodeBuffers& buf, std::string& error) {
    // setjmp returns nonzero when onError jumps back, so every libpng failure after this point
    // ends as false.
    if (setjmp(png_jmpbuf(png))) return false;
    // libpng itself refuses larger sides while reading the header; the check below also catches
    // zero sides and the total pixel count.
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    png_read_info(png, info);

    buf.width = png_get_image_width(png, info);
    buf.height = png_get_image_height(png, info);
    if (buf.width == 0 || buf.height == 0 || buf.width > kMaxPictureSide || buf.height > kMaxPictureSide ||
        static_cast<long long>(buf.width) * buf.height > kMaxPicturePixels) {
        error = "picture too large";
        return false;
    }

    const int colourType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    // These transforms turn every colour type into 8-bit RGBA. 16-bit samples are reduced,
    // palettes and low-depth grey expanded, transparency chunks turned into alpha and grey copied
    // into three channels. Where no alpha exists, an alpha of 0xFF is added.
    if (bitDepth == 16) png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // Lets libpng handle interlaced pictures so png_read_image returns complete rows.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // After the transforms each row must be exactly four bytes per pixel, which the buffer layout
    // below assumes.
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(buf.width) * 4) {
        error = "unsupported picture layout";
        return false;
    }

    buf.rgba.resize(static_cast<size_t>(buf.width) * buf.height * 4);
    buf.rows.resize(buf.height);
    // Every row pointer points into the one contiguous rgba buffer.
    for (png_uint_32 y = 0; y < buf.height; ++y) buf.rows[y] = buf.rgba.data() + static_cast<size_t>(y) * buf.width * 4;
    png_read_image(png, buf.rows.data());
    png_read_end(png, nullptr);
    return true;
}

struct MemoryWriter {
    std::string* bytes;
};

void writeToMemory(png_structp png, png_bytep data, png_size_t length) {
    static_cast<MemoryWriter*>(png_get_io_ptr(png))->bytes->append(reinterpret_cast<const char*>(data), length);
}
void flushMemory(png_structp) {}

// Canvas pixels hold alpha in the top byte and red, green, blue below it. They are unpacked into
// PNG sample order, three or four bytes per pixel depending on alpha.
bool encodeWithLibpng(png_structp png, png_infop info, const Canvas& picture, bool alpha,
                      std::vector<unsigned char>& pixels, std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    const int w = picture.width(), h = picture.height();
    const int channels = alpha ? 4 : 3;
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
                 alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    pixels.resize(static_cast<size_t>(w) * h * channels);
    rows.resize(static_cast<size_t>(h));
    size_t i = 0;
    for (Rgb c : picture.pixels()) {
        pixels[i++] = static_cast<unsigned char>(c >> 16);
        pixels[i++] = static_cast<unsigned char>(c >> 8);
        pixels[i++] = static_cast<unsigned char>(c);
        if (alpha) pixels[i++] = static_cast<unsigned char>(c >> 24);
    }
    for (int y = 0; y < h; ++y) rows[static_cast<size_t>(y)] = pixels.data() + static_cast<size_t>(y) * w * channels;
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

}  // namespace

// message collects libpng's text, and fail prefers it over the generic reason. The signature check
// rejects non-PNG input before libpng is set up.
bool decodePng(std::string_view bytes, Canvas& picture, std::string* error) {
    std::string message;
    auto fail = [&](const char* why) {
        if (error) *error = message.empty() ? why : message;
        return false;
    };
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0)
        return fail("not a PNG picture");

    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &message, onError, onWarning);
    if (!png) return fail("out of memory");
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return fail("out of memory");
    }
    MemoryReader reader{bytes, 0};
    png_set_read_fn(png, &reader, readFromMemory);

    DecodeBuffers buf;
    const bool ok = decodeWithLibpng(png, info, buf, message);
    // The read structs are destroyed whether or not decoding worked, before the result is used.
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) return fail("bad picture data");

    Canvas result(static_cast<int>(buf.width), static_cast<int>(buf.height));
    auto& px = result.pixels();
    // Repacks each RGBA quadruple as alpha << 24 | red << 16 | green << 8 | blue; an opaque pure
    // red becomes 0xFFFF0000.
    for (size_t i = 0, p = 0; i < px.size(); ++i, p += 4)
        px[i] = (static_cast<Rgb>(buf.rgba[p + 3]) << 24) | (static_cast<Rgb>(buf.rgba[p]) << 16) |
                (static_cast<Rgb>(buf.rgba[p + 1]) << 8) | buf.rgba[p + 2];
    // picture changes only on success.
    picture = std::move(result);
    return true;
}

bool loadPngFile(const std::string& path, Canvas& picture, std::string* error) {
    std::string bytes;
    if (!readFileBytes(path, bytes)) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    return decodePng(bytes, picture, error);
}

bool decodeScrambledPicture(std::string_view bytes, Canvas& picture, std::string* error) {
    // Works on a copy, since the input view cannot be modified.
    std::string plain(bytes);
    scrambleBytes(plain);
    return decodePng(plain, picture, error);
}

bool loadScrambledPicture(const std::string& path, Canvas& picture, std::string* error) {
    std::string bytes;
    if (!readFileBytes(path, bytes)) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    return decodeScrambledPicture(bytes, picture, error);
}

bool encodePng(const Canvas& picture, std::string& bytes) {
    // Empty or oversized canvases are refused before libpng is involved.
    if (picture.empty() || picture.width() > kMaxPictureSide || picture.height() > kMaxPictureSide) return false;
    bool alpha = false;
    // Alpha is written only when at least one pixel's top byte differs from 0xFF; fully opaque
    // pictures are stored as RGB.
    for (Rgb c : picture.pixels())
        if ((c >> 24) != 0xFF) {
            alpha = true;
            break;
        }
    std::string message;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &message, onError, onWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    std::string out;
    MemoryWriter writer{&out};
    png_set_write_fn(png, &writer, writeToMemory, flushMemory);
    std::vector<unsigned char> pixels;
    std::vector<png_bytep> rows;
    const bool ok = encodeWithLibpng(png, info, picture, alpha, pixels, rows);
    // The write structs are destroyed on both paths, and bytes is assigned only after a complete
    // encode.
    png_destroy_write_struct(&png, &info);
    if (!ok) return false;
    bytes = std::move(out);
    return true;
}

bool savePng(const Canvas& picture, const std::string& path) {
    std::string bytes;
    // Nothing is written when encoding fails.
    return encodePng(picture, bytes) && writeFileAtomic(path, bytes);
}

bool saveScrambledPicture(const Canvas& picture, const std::string& path) {
    std::string bytes;
    if (!encodePng(picture, bytes)) return false;
    // Scrambling happens only after a successful encode, so a failed encode writes nothing.
    scrambleBytes(bytes);
    return writeFileAtomic(path, bytes);
}

}  // namespace orv
