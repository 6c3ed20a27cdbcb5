/*
 * Converts device-independent bitmaps, bare or behind a .bmp file header, into a Canvas, and
 * writes a Canvas back as a 24-bit bottom-up .bmp file. decodeDib first strips an optional 14-byte
 * file header. readHeader then turns a core or info header into a Header. decodeDib checks size,
 * depth and compression, builds Channel extractors for 16- and 32-bit pixels, loads the palette
 * for 8 bits or less, finds the pixel rows and converts them one row at a time. Every read goes
 * through the bounds-checked helpers of LittleEndian.h. encodeBmp24 writes the same layout in the
 * other direction, with a 40-byte info header.
 */
#include "files/DibImage.h"

#include <cstdint>
#include <vector>

#include "files/LittleEndian.h"

namespace orv {

namespace {

// Values of the header's compression field: plain pixels, and pixels read through explicit
// per-channel masks.
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;
// Size of the "BM" file header; the DIB header follows it directly, which both decodeDib and
// encodeBmp24 rely on.
constexpr uint64_t kFileHeaderSize = 14;

// Stores the reason only when the caller asked for one, and returns false so checks can end with
// `return fail(...)`.
bool fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

// One colour channel of a BI_BITFIELDS pixel: where it sits and how wide it is.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    // Scales the field to 0..255: wide fields keep their top eight bits, narrow ones are stretched
    // linearly. For the 5-bit mask 0x7C00 and pixel 0x7C00, v = 31 and 31 * 255 / 31 = 255; a
    // 10-bit field with v = 1023 gives 1023 >> 2 = 255. A channel with a zero mask always reads 0.
    uint32_t value(uint32_t pixel) const {
        if (bits == 0) return 0;
        const uint32_t v = (pixel & mask) >> shift;
        if (bits >= 8) return v >> (bits - 8);
        return v * 255u / ((1u << bits) - 1u);
    }
};

// Masks must be one run of set bits; Windows refuses anything else too.
bool makeChannel(uint32_t mask, Channel& c) {
    // Resets shift and bits so every call starts from a clean channel; a zero mask is accepted and
    // later yields 0 for that colour.
    c = Channel{};
    c.mask = mask;
    if (mask == 0) return true;
    while (!((mask >> c.shift) & 1u)) ++c.shift;
    // The set bits above the lowest one give the width; any set bit still left after the run means
    // a gap. For 0x03E0, shift becomes 5, five bits are counted and rest ends at 0, so it passes;
    // 0x0500 counts one bit and leaves rest = 0x2, so it fails.
    uint32_t rest = mask >> c.shift;
    while (rest & 1u) {
        ++c.bits;
        rest >>= 1;
    }
    return rest == 0;
}

// One shape for both header layouts; width and height are int64_t so the sign of an info header's
// height can be split off and their product checked without overflow.
struct Header {
    uint32_t size = 0;
    int64_t width = 0;
    int64_t height = 0;   // rows, always positive here
    bool topDown = false;
    uint32_t planes = 0;
    uint32_t bitCount = 0;
    uint32_t compression = kBiRgb;
    uint32_t colorsUsed = 0;
    bool core = false;    // BITMAPCOREHEADER: 3-byte palette entries
};

// The leading size field picks the layout. Size 12 is the core header, with 16-bit unsigned sides
// and no compression or colour-count fields. The accepted info sizes (40, 52, 56, 108, 124) share
// their first 40 bytes, and the whole declared header must fit in dib before any field is read.
bool readHeader(std::string_view dib, Header& h, std::string* error) {
    if (!readLe32(dib, 0, h.size)) return fail(error, "bitmap header is truncated");
    if (h.size == 12) {
        uint32_t w = 0, ht = 0;
        if (!readLe16(dib, 4, w) || !readLe16(dib, 6, ht) || !readLe16(dib, 8, h.planes) ||
            !readLe16(dib, 10, h.bitCount))
            return fail(error, "bitmap header is truncated");
        h.width = w;
        h.height = ht;
        h.core = true;
        return true;
    }
    // Any other size is refused, so the later offsets taken from h.size stay within known layouts.
    if (h.size != 40 && h.size != 52 && h.size != 56 && h.size != 108 && h.size != 124)
        return fail(error, "unknown bitmap header size");
    uint32_t w = 0, ht = 0;
    if (!inBounds(dib.size(), 0, h.size) || !readLe32(dib, 4, w) || !readLe32(dib, 8, ht) ||
        !readLe16(dib, 12, h.planes) || !readLe16(dib, 14, h.bitCount) || !readLe32(dib, 16, h.compression) ||
        !readLe32(dib, 32, h.colorsUsed))
        return fail(error, "bitmap header is truncated");
    // Both sides are stored as signed 32-bit values, and the casts recover the sign. A negative
    // height marks top-down rows: ht = 0xFFFFFF9C reads as -100, so topDown is true and there are
    // 100 rows. A negative width stays negative and is refused by decodeDib.
    h.width = static_cast<int32_t>(w);
    const int64_t signedHeight = static_cast<int32_t>(ht);
    h.topDown = signedHeight < 0;
    h.height = signedHeight < 0 ? -signedHeight : signedHeight;
    return true;
}

}  // namespace

// Each failed check returns before out is touched. The steps run in this order because the mask
// position, palette position and pixel start each depend on values found earlier.
bool decodeDib(std::string_view bytes, Canvas& out, std::string* error) {
    // A .bmp file carries a 14-byte file header whose last field locates the pixels.
    std::string_view dib = bytes;
    bool isFile = false;
    uint32_t fileOffBits = 0;
    // Only input that starts with "BM" is taken as a file; resource bitmaps start directly with
    // their header. Offset 10 holds the pixel offset, counted from the start of the file.
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
        if (!readLe32(bytes, 10, fileOffBits) || bytes.size() < kFileHeaderSize)
            return fail(error, "bitmap file header is truncated");
        dib = bytes.substr(kFileHeaderSize);
        isFile = true;
    }

    Header h;
    if (!readHeader(dib, h, error)) return false;
    if (h.planes != 1) return fail(error, "bitmap has more than one plane");
    // Sides are checked before anything is allocated; width and height are below 2^32 here, so
    // their int64_t product cannot overflow.
    if (h.width <= 0 || h.height <= 0) return fail(error, "bitmap has no pixels");
    if (h.width > kDibMaxSide || h.height > kDibMaxSide || h.width * h.height > kDibMaxPixels)
        return fail(error, "bitmap is too large");
    const uint32_t bpp = h.bitCount;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        return fail(error, "unsupported bits per pixel");
    if (h.compression == kBiBitfields) {
        if (bpp != 16 && bpp != 32) return fail(error, "bit fields need 16 or 32 bits per pixel");
    } else if (h.compression != kBiRgb) {
        return fail(error, "compressed bitmaps are not supported");
    }
    // A core header is accepted only with 24 bits per pixel or fewer.
    if (h.core && bpp > 24) return fail(error, "unsupported bits per pixel");

    // Channel masks: in the header from V2 on, else right after a 40-byte header.
    uint64_t paletteOffset = h.size;
    uint32_t masks[3] = {0, 0, 0};
    if (h.compression == kBiBitfields) {
        // Headers of 52 bytes and more hold the masks at offset 40 inside themselves. A 40-byte
        // header is followed by them instead, so its masks sit at 40, 44 and 48 and its palette
        // starts at 52.
        const uint64_t at = h.size >= 52 ? 40 : h.size;
        for (int i = 0; i < 3; ++i)
            if (!readLe32(dib, at + 4u * i, masks[i])) return fail(error, "bit-field masks are truncated");
        if (h.size == 40) paletteOffset += 12;
    } else if (bpp == 16) {
        // Without BI_BITFIELDS, 16-bit pixels are 5-5-5 and 32-bit pixels 8-8-8 with the top byte
        // ignored, so one Channel path decodes both.
        masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
    } else if (bpp == 32) {
        masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
    }
    Channel red, green, blue;
    // For 1 to 24 bits the masks stay zero and makeChannel accepts them, so only a bad
    // BI_BITFIELDS mask can fail here.
    if (!makeChannel(masks[0], red) || !makeChannel(masks[1], green) || !makeChannel(masks[2], blue))
        return fail(error, "bit-field masks are not contiguous");

    // Palette: required up to 8 bits per pixel, optional (and skipped) above.
    uint64_t paletteCount = h.colorsUsed;
    // For palette depths a colour count of zero means all 2^bpp entries; above 8 bits a zero count
    // means no palette at all.
    if (bpp <= 8 && paletteCount == 0) paletteCount = 1u << bpp;
    if (paletteCount > 256) return fail(error, "palette is too large");
    const uint64_t entrySize = h.core ? 3 : 4;
    // Every declared entry must lie inside dib, even entries past 2^bpp that are not kept;
    // paletteCount * entrySize is at most 1024, so it cannot overflow.
    if (!inBounds(dib.size(), paletteOffset, paletteCount * entrySize)) return fail(error, "palette is truncated");
    // The palette always has 2^bpp slots, black by default. Pixel indices are masked to bpp bits,
    // so each one finds a slot even when fewer colours are declared.
    std::vector<Rgb> palette(bpp <= 8 ? (1u << bpp) : 0, rgb(0, 0, 0));
    const auto* raw = reinterpret_cast<const unsigned char*>(dib.data());
    for (uint64_t i = 0; i < paletteCount && i < palette.size(); ++i) {
        const unsigned char* e = raw + paletteOffset + i * entrySize;
        // Entries are stored blue, green, red, with a reserved fourth byte in 4-byte entries.
        palette[i] = rgb(e[2], e[1], e[0]);
    }

    std::string_view pixels;
    if (isFile) {
        // In a file the pixel offset is absolute and must not point back into the headers; in a
        // bare DIB the pixels follow the palette directly.
        if (fileOffBits < kFileHeaderSize + h.size || fileOffBits > bytes.size())
            return fail(error, "pixel offset lies outside the file");
        pixels = bytes.substr(fileOffBits);
    } else {
        pixels = dib.substr(paletteOffset + paletteCount * entrySize);
    }

    const uint64_t width = static_cast<uint64_t>(h.width);
    const uint64_t height = static_cast<uint64_t>(h.height);
    // rowBytes is the space a row's pixels take, and stride adds padding up to a multiple of four
    // bytes. A 3-pixel 24-bit row uses 9 bytes and strides 12; a 10-pixel 1-bit row uses 2 bytes
    // and strides 4.
    const uint64_t rowBytes = (width * bpp + 7) / 8;
    const uint64_t stride = (width * bpp + 31) / 32 * 4;
    // The last row's padding may be missing; its pixels may not.
    if (!inBounds(pixels.size(), 0, stride * (height - 1) + rowBytes)) return fail(error, "pixel data is truncated");

    Canvas picture(static_cast<int>(width), static_cast<int>(height));
    const auto* data = reinterpret_cast<const unsigned char*>(pixels.data());
    for (uint64_t row = 0; row < height; ++row) {
        const unsigned char* src = data + row * stride;
        // Bottom-up bitmaps store the last picture row first, so stored row 0 lands at y = height
        // - 1 unless the height was negative.
        const int y = static_cast<int>(h.topDown ? row : height - 1 - row);
        Rgb* dst = picture.pixels().data() + static_cast<size_t>(y) * width;
        switch (bpp) {
        case 1:
        case 4:
        case 8: {
            const uint32_t perByte = 8 / bpp, valueMask = (1u << bpp) - 1;
            for (uint64_t x = 0; x < width; ++x) {
                // Pixels are packed from the high bits down. At 4 bits per pixel perByte is 2: x =
                // 0 reads bits 7..4 of byte 0 (shift 4), x = 1 reads bits 3..0 (shift 0), and x =
                // 2 reads the high half of byte 1.
                const uint32_t shift = 8 - bpp * (1 + static_cast<uint32_t>(x % perByte));
                dst[x] = palette[(src[x / perByte] >> shift) & valueMask];
            }
            break;
        }
        case 16:
            for (uint64_t x = 0; x < width; ++x) {
                // 16-bit pixels are little-endian words; with the default masks, 0x7FFF decodes to
                // white.
                const uint32_t p = src[2 * x] | static_cast<uint32_t>(src[2 * x + 1]) << 8;
                dst[x] = rgb(red.value(p), green.value(p), blue.value(p));
            }
            break;
        case 24:
            // 24-bit pixels are stored blue, green, red.
            for (uint64_t x = 0; x < width; ++x) dst[x] = rgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
            break;
        case 32:
            for (uint64_t x = 0; x < width; ++x) {
                const unsigned char* s = src + 4 * x;
                const uint32_t p = s[0] | static_cast<uint32_t>(s[1]) << 8 | static_cast<uint32_t>(s[2]) << 16 |
                                   static_cast<uint32_t>(s[3]) << 24;
                dst[x] = rgb(red.value(p), green.value(p), blue.value(p));
            }
            break;
        }
    }
    // out changes only here, after every row has been converted.
    out = std::move(picture);
    return true;
}

// Writes a 14-byte file header, a 40-byte info header, then the rows bottom-up in blue-green-red
// order, each padded to four bytes. A 5-pixel row takes 15 bytes and is padded to a 16-byte
// stride.
std::string encodeBmp24(const Canvas& picture) {
    const uint32_t width = static_cast<uint32_t>(picture.width());
    const uint32_t height = static_cast<uint32_t>(picture.height());
    const uint32_t stride = (width * 3 + 3) / 4 * 4;
    const uint32_t imageSize = stride * height;
    const uint32_t offBits = static_cast<uint32_t>(kFileHeaderSize) + 40;
    std::string s;
    s.reserve(offBits + imageSize);
    s += "BM";
    putLe32(s, offBits + imageSize);
    // Two reserved 16-bit fields, written as one zero word.
    putLe32(s, 0);
    putLe32(s, offBits);
    putLe32(s, 40);
    putLe32(s, width);
    putLe32(s, height);
    putLe16(s, 1);
    putLe16(s, 24);
    putLe32(s, kBiRgb);
    putLe32(s, imageSize);
    putLe32(s, 2835);   // 72 dpi
    putLe32(s, 2835);
    // The colour counts are zero because a 24-bit picture carries no palette.
    putLe32(s, 0);
    putLe32(s, 0);
    for (uint32_t row = 0; row < height; ++row) {
        const int y = static_cast<int>(height - 1 - row);
        for (uint32_t x = 0; x < width; ++x) {
            const Rgb c = picture.pixel(static_cast<int>(x), y);
            // Rgb keeps blue in its low byte, so writing the low byte first gives the file's
            // blue-green-red order.
            s.push_back(static_cast<char>(c & 0xFF));
            s.push_back(static_cast<char>((c >> 8) & 0xFF));
            s.push_back(static_cast<char>((c >> 16) & 0xFF));
        }
        s.append(stride - width * 3, '\0');
    }
    return s;
}

}  // namespace orv
