#pragma once
// Small hand-made binary fixtures: packed DIBs and PE images with resources, built
// byte by byte so the readers are tested against the formats, not against themselves.
#include <cstdint>
#include <string>
#include <vector>

#include "files/LittleEndian.h"

namespace orv::test {

using orv::putLe16;
using orv::putLe32;

struct DibSpec {
    int32_t width = 1;
    int32_t height = 1;          // negative: top-down
    uint32_t bitCount = 24;
    uint32_t compression = 0;    // BI_RGB
    uint32_t planes = 1;
    uint32_t headerSize = 40;    // 12 (core), 40, 108 or 124
    std::vector<uint32_t> palette;   // 0x00RRGGBB; written as the palette, clrUsed = its size
                                     // (a core header's is filled up to 2^bitCount)
    std::vector<uint32_t> masks;     // red, green, blue for BI_BITFIELDS
    std::vector<std::string> rows;   // pixel bytes of each stored row, unpadded
};

// A packed DIB (no file header): header, masks, palette, rows padded to 4 bytes.
std::string makeDib(const DibSpec& layout);
// The same with the 14-byte "BM" file header in front.
std::string makeBmpFile(const DibSpec& layout);

struct PeResource {
    uint32_t type = 2;       // RT_BITMAP
    std::string name;        // stored as given; empty: numeric id
    uint32_t id = 0;
    std::string data;
};

// A minimal PE image (PE32+ or PE32) with one ".rsrc" section holding the given
// resources, each with one language. No resources: no resource directory at all.
std::string makePeImage(const std::vector<PeResource>& resources, bool pe32plus = true);

}  // namespace orv::test
