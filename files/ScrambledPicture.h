#pragma once
// PNG pictures, plain and scrambled (every byte exclusive-or kScrambleKey), to and
// from the core's Canvas. Every colour type is read as 32-bit 0xAARRGGBB.
#include <string>
#include <string_view>

#include "display/Canvas.h"

namespace orv {

// Pictures wider or taller than this are refused before any pixel memory is taken.
inline constexpr int kMaxPictureSide = 16384;
// And so are pictures with more pixels than this in all (128 MB of pixels).
inline constexpr long long kMaxPicturePixels = 32LL * 1024 * 1024;

// Decodes PNG bytes. On failure `picture` is left unchanged and `error`, when given,
// says why.
bool decodePng(std::string_view bytes, Canvas& picture, std::string* error = nullptr);
bool loadPngFile(const std::string& path, Canvas& picture, std::string* error = nullptr);

// A scrambled picture file: the bytes of a PNG file, each exclusive-or the key.
bool decodeScrambledPicture(std::string_view bytes, Canvas& picture, std::string* error = nullptr);
bool loadScrambledPicture(const std::string& path, Canvas& picture, std::string* error = nullptr);

// Encodes a canvas as PNG: RGB when every pixel is opaque, else RGBA.
bool encodePng(const Canvas& picture, std::string& bytes);
// Written beside the target and renamed over it only when complete.
bool savePng(const Canvas& picture, const std::string& path);
bool saveScrambledPicture(const Canvas& picture, const std::string& path);

}  // namespace orv
