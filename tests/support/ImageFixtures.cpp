/*
 * Builds binary test images byte by byte. makeDib lays out a core, 40-byte or V4/V5 header,
 * optional masks, a palette and padded rows. makeBmpFile puts the 14-byte file header in front and
 * finds the pixel offset from the padded row sizes. makePeImage first computes every offset in the
 * resource section, then fills in the bytes, and wraps the result in minimal PE headers with a
 * single section at file offset 0x200 and RVA 0x1000.
 */
#include "support/ImageFixtures.h"

#include <map>

namespace orv::test {

// Overwrites four bytes at `at`, little-endian, in place. Unlike putLe32 it appends nothing, so
// the string must already reach at+4.
static void setLe32(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::string makeDib(const DibSpec& layout) {
    std::string s;
    // The 12-byte core header holds 16-bit width and height and has no compression or colour
    // fields.
    if (layout.headerSize == 12) {
        putLe32(s, 12);
        putLe16(s, static_cast<uint32_t>(layout.width));
        putLe16(s, static_cast<uint32_t>(layout.height));
        putLe16(s, layout.planes);
        putLe16(s, layout.bitCount);
    } else {
        putLe32(s, layout.headerSize);
        putLe32(s, static_cast<uint32_t>(layout.width));
        putLe32(s, static_cast<uint32_t>(layout.height));
        putLe16(s, layout.planes);
        putLe16(s, layout.bitCount);
        putLe32(s, layout.compression);
        // Image size 0, both resolutions 2835 pixels per metre (about 72 dpi), colour count equal
        // to the palette size, and important colours 0.
        putLe32(s, 0);
        putLe32(s, 2835);
        putLe32(s, 2835);
        putLe32(s, static_cast<uint32_t>(layout.palette.size()));
        putLe32(s, 0);
        // Past the first 40 bytes, a V4/V5 header gets the red, green, blue and alpha masks, with
        // missing masks as 0 and the rest zero up to headerSize.
        if (layout.headerSize > 40) {
            // V4/V5: masks first, the rest zero.
            for (size_t i = 0; i < 4; ++i) putLe32(s, i < layout.masks.size() ? layout.masks[i] : 0);
            s.resize(layout.headerSize, '\0');
        }
    }
    // A 40-byte header with BI_BITFIELDS (compression 3) carries its masks right after the header.
    if (layout.headerSize == 40 && layout.compression == 3)
        for (uint32_t m : layout.masks) putLe32(s, m);
    // A core header has no colour count: its palette always has every entry.
    std::vector<uint32_t> palette = layout.palette;
    // A core palette is padded with black entries to 2^bitCount, so 4 bits gives 16 entries.
    if (layout.headerSize == 12 && layout.bitCount <= 8) palette.resize(size_t{1} << layout.bitCount, 0);
    for (uint32_t c : palette) {
        s.push_back(static_cast<char>(c & 0xFF));
        s.push_back(static_cast<char>((c >> 8) & 0xFF));
        s.push_back(static_cast<char>((c >> 16) & 0xFF));
        // Entries are written blue, green, red from 0x00RRGGBB. Core entries take 3 bytes; all
        // others take 4, ending in a zero byte.
        if (layout.headerSize != 12) s.push_back('\0');
    }
    for (const auto& row : layout.rows) {
        s += row;
        // Pads each row to a multiple of 4 bytes: a 5-byte row gets 3 zero bytes and an 8-byte row
        // gets none.
        s.append((4 - row.size() % 4) % 4, '\0');
    }
    return s;
}

std::string makeBmpFile(const DibSpec& layout) {
    const std::string dib = makeDib(layout);
    // Pixel data begins where the padded rows begin, so three 3-byte rows (4 bytes each once
    // padded) start 12 bytes before the end of the DIB.
    const size_t pixelStart = dib.size() - [&] {
        size_t n = 0;
        for (const auto& row : layout.rows) n += (row.size() + 3) / 4 * 4;
        return n;
    }();
    std::string s = "BM";
    // The file size is 14 plus the DIB, followed by a zero reserved field and the pixel offset 14
    // + pixelStart.
    putLe32(s, static_cast<uint32_t>(14 + dib.size()));
    putLe32(s, 0);
    putLe32(s, static_cast<uint32_t>(14 + pixelStart));
    return s + dib;
}

std::string makePeImage(const std::vector<PeResource>& resources, bool pe32plus) {
    constexpr uint32_t kSectionRva = 0x1000, kSectionFile = 0x200;

    // Resource section: root, one directory per type, one language directory per
    // resource, data entries, name strings, data.
    std::map<uint32_t, std::vector<size_t>> byType;
    for (size_t i = 0; i < resources.size(); ++i) byType[resources[i].type].push_back(i);
    // The root directory is a 16-byte header plus one 8-byte entry per type, and each type
    // directory follows it in turn.
    const size_t rootSize = 16 + 8 * byType.size();
    std::map<uint32_t, size_t> typeDirAt;
    size_t at = rootSize;
    for (const auto& [type, list] : byType) {
        typeDirAt[type] = at;
        at += 16 + 8 * list.size();
    }
    std::vector<size_t> langDirAt(resources.size()), dataEntryAt(resources.size()), nameAt(resources.size()),
        dataAt(resources.size());
    // Each language directory is a 16-byte header plus one 8-byte entry, 24 bytes in all. Each
    // data entry then takes 16 bytes.
    for (size_t i = 0; i < resources.size(); ++i, at += 24) langDirAt[i] = at;
    for (size_t i = 0; i < resources.size(); ++i, at += 16) dataEntryAt[i] = at;
    for (size_t i = 0; i < resources.size(); ++i) {
        nameAt[i] = at;
        // A name takes a 2-byte length plus 2 bytes per character. Unnamed resources take no space
        // but still get a nameAt position.
        if (!resources[i].name.empty()) at += 2 + 2 * resources[i].name.size();
    }
    for (size_t i = 0; i < resources.size(); ++i) {
        // Each resource's data starts on a 4-byte boundary.
        at = (at + 3) / 4 * 4;
        dataAt[i] = at;
        at += resources[i].data.size();
    }
    std::string rsrc(at, '\0');
    // Writes the 16-bit named-entry count at +12 and the ID-entry count at +14; every other header
    // field stays zero.
    auto dirHeader = [&](size_t where, size_t named, size_t ids) {
        rsrc[where + 12] = static_cast<char>(named & 0xFF);
        rsrc[where + 13] = static_cast<char>(named >> 8);
        rsrc[where + 14] = static_cast<char>(ids & 0xFF);
        rsrc[where + 15] = static_cast<char>(ids >> 8);
    };
    dirHeader(0, 0, byType.size());
    size_t e = 16;
    for (const auto& [type, list] : byType) {
        setLe32(rsrc, e, type);
        // The high bit marks the value as the offset of a subdirectory.
        setLe32(rsrc, e + 4, 0x80000000u | static_cast<uint32_t>(typeDirAt[type]));
        e += 8;
        size_t named = 0;
        for (size_t i : list) named += !resources[i].name.empty();
        dirHeader(typeDirAt[type], named, list.size() - named);
        size_t te = typeDirAt[type] + 16;
        for (size_t i : list) {
            const auto& r = resources[i];
            // A named entry stores the high bit plus the offset of its name string; an unnamed
            // entry stores the numeric id.
            setLe32(rsrc, te, r.name.empty() ? r.id : 0x80000000u | static_cast<uint32_t>(nameAt[i]));
            setLe32(rsrc, te + 4, 0x80000000u | static_cast<uint32_t>(langDirAt[i]));
            te += 8;
            dirHeader(langDirAt[i], 0, 1);
            // Every resource gets language 1033.
            setLe32(rsrc, langDirAt[i] + 16, 1033);
            setLe32(rsrc, langDirAt[i] + 20, static_cast<uint32_t>(dataEntryAt[i]));
            // The data entry holds an RVA: the section RVA plus the data's offset inside the
            // section.
            setLe32(rsrc, dataEntryAt[i], kSectionRva + static_cast<uint32_t>(dataAt[i]));
            setLe32(rsrc, dataEntryAt[i] + 4, static_cast<uint32_t>(r.data.size()));
            if (!r.name.empty()) {
                // Only the low byte of the length and of each 16-bit character is set; the high
                // bytes stay zero.
                rsrc[nameAt[i]] = static_cast<char>(r.name.size());
                for (size_t k = 0; k < r.name.size(); ++k) rsrc[nameAt[i] + 2 + 2 * k] = r.name[k];
            }
            rsrc.replace(dataAt[i], r.data.size(), r.data);
        }
    }
    // Rounds the raw size up to 0x200, so 0x234 bytes become 0x400.
    const uint32_t rawSize = static_cast<uint32_t>((rsrc.size() + 0x1FF) / 0x200 * 0x200);
    rsrc.resize(rawSize, '\0');

    // A 0x40-byte DOS header whose offset field at 0x3C points at 0x40, where the PE signature
    // follows.
    std::string pe(0x40, '\0');
    pe[0] = 'M', pe[1] = 'Z';
    setLe32(pe, 0x3C, 0x40);
    pe += std::string("PE\0\0", 4);
    const uint32_t optionalSize = pe32plus ? 240 : 224;
    // COFF header: machine 0x8664 or 0x14C, one section, zero timestamp and symbol fields, the
    // optional header size, and characteristics 0x2022.
    putLe16(pe, pe32plus ? 0x8664 : 0x14C);
    putLe16(pe, 1);
    putLe32(pe, 0);
    putLe32(pe, 0);
    putLe32(pe, 0);
    putLe16(pe, optionalSize);
    putLe16(pe, 0x2022);
    const size_t optional = pe.size();
    pe.resize(optional + optionalSize, '\0');
    setLe32(pe, optional, pe32plus ? 0x20B : 0x10B);   // the magic, and a zero linker version
    const size_t dirs = optional + (pe32plus ? 112 : 96);
    // Sets NumberOfRvaAndSizes to 16. The data directories start right after it, and the resource
    // directory is entry 2 at dirs+16.
    setLe32(pe, optional + (pe32plus ? 108 : 92), 16);
    if (!resources.empty()) {
        setLe32(pe, dirs + 16, kSectionRva);
        setLe32(pe, dirs + 20, static_cast<uint32_t>(at));
    }
    // 40-byte section header: VirtualSize (the unpadded `at`) at 8, VirtualAddress at 12,
    // SizeOfRawData at 16, PointerToRawData at 20.
    std::string section(40, '\0');
    section.replace(0, 5, ".rsrc");
    setLe32(section, 8, static_cast<uint32_t>(at));
    setLe32(section, 12, kSectionRva);
    setLe32(section, 16, rawSize);
    setLe32(section, 20, kSectionFile);
    pe += section;
    // Pads the headers out to kSectionFile, so the resource bytes start where the section header
    // points.
    pe.resize(kSectionFile, '\0');
    return pe + rsrc;
}

}  // namespace orv::test
