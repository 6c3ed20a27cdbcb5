// Writes the printer font "chdtfl.dat" from its drawn source (data/printer/chdtfl.txt):
// each glyph line "CODE NAME ROW0..ROW6" becomes "NAME~HH~r0~..~r6~", the code as two
// hexadecimal digits and each row as a number whose bit 4 is the leftmost dot.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "Step.h"
#include "files/TextList.h"

namespace orv::datakit {

namespace {

bool rowValue(const std::string& row, int& value) {
    if (row.size() != 5) return false;
    value = 0;
    for (char c : row) {
        if (c != '#' && c != '.') return false;
        value = value * 2 + (c == '#' ? 1 : 0);
    }
    return true;
}

bool buildPrinterFont(const Context& ctx) {
    namespace fs = std::filesystem;
    const fs::path source = fs::path(ctx.dataDir) / "printer" / "chdtfl.txt";
    std::string text;
    if (!readFileBytes(source.string(), text)) {
        std::cerr << "cannot read " << source << "\n";
        return false;
    }
    TextList lines = splitLines(text);
    cleanList(lines);
    TextList font;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        int code = -1;
        std::string name;
        in >> code >> name;
        std::string record = name + "~";
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02X~", code);
        record += hex;
        int rows = 0;
        for (std::string row; in >> row; ++rows) {
            int value = 0;
            if (!rowValue(row, value)) rows = 99;
            record += std::to_string(value) + "~";
        }
        if (code < 0 || code > 63 || rows != 7 || static_cast<int>(font.size()) != code) {
            std::cerr << source << ": bad glyph line: " << line << "\n";
            return false;
        }
        font.push_back(record);
    }
    const std::string out = (fs::path(ctx.outDir) / "chdtfl.dat").string();
    if (!writeTextList(out, font)) {
        std::cerr << "cannot write " << out << "\n";
        return false;
    }
    return true;
}

}  // namespace

ORV_DATAKIT_STEP("printerfont", buildPrinterFont);

}  // namespace orv::datakit
