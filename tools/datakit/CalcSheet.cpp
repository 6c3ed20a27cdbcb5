/*
 * Turns a readable calculator sheet into data-file lines in a single pass. A four-character tag
 * such as "<07>" opens a section, and the same tag closes it. Inside a section, directives fill a
 * Section record, while comments, blank lines and lines starting with a digit are copied through
 * unchanged. A labels directive writes its lines at once. Closing a section checks the keys for
 * duplicates, emits the key-code (002), PC-key (003) and legend (004) lines followed by the
 * closing tag, and queues translation and letter tables in SheetOutputs.
 */
#include "CalcSheet.h"

#include <cctype>
#include <cstdio>
#include <set>
#include <sstream>

#include "models/CalcDesc.h"

namespace orv::datakit {

namespace {

// Cuts everything from the first "//" and then the surrounding white space; this form is only
// parsed, and the raw line is what gets copied out.
std::string trimmed(const std::string& line) {
    std::string s = line.substr(0, line.find("//"));
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    size_t first = 0;
    while (first < s.size() && std::isspace(static_cast<unsigned char>(s[first]))) ++first;
    return s.substr(first);
}

// Exactly '<', two digits and '>': "<07>" is a tag, but "<7>" is not.
bool isSectionTag(const std::string& s) {
    return s.size() == 4 && s[0] == '<' && s[3] == '>' && std::isdigit(static_cast<unsigned char>(s[1])) &&
           std::isdigit(static_cast<unsigned char>(s[2]));
}

std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Debugger label line: register index, digit count, edit kind, editable, name.
std::string label(int reg, int digits, int kind, bool edit, const std::string& name) {
    // "%2d" space-pads the register, so label(3, 14, 0, true, "Y") gives "001 3 14 0 Y Y" and
    // register -1 gives "001-1 ..."; snprintf cuts any name that would overrun 96 bytes.
    char buf[96];
    std::snprintf(buf, sizeof buf, "001%2d %02d %d %c %s", reg, digits, kind, edit ? 'Y' : 'N', name.c_str());
    return buf;
}

// The twenty panel slots in their fixed order, then one row per data register.
bool appendLabels(const std::vector<std::string>& w, std::vector<std::string>& out, std::string& error) {
    // w holds the whole directive, including the word "labels", so four words are expected.
    if (w.size() != 4) {
        error = "labels expects FAMILY REGISTERS STATUSBITS";
        return false;
    }
    const std::string& family = w[1];
    const int regs = std::stoi(w[2]), status = std::stoi(w[3]);
    const bool classic = family == "classic", hp01 = family == "hp01", hp67 = family == "hp67";
    const bool printing = family == "printing";
    if (!classic && !hp01 && !hp67 && !printing && family != "woodstock") {
        error = "unknown label family " + family;
        return false;
    }
    // Every family other than classic and hp01 (woodstock, hp67 and printing) uses the Y/Z/T stack
    // names and a second M register.
    const bool woodstock = !classic && !hp01;
    // hp01 registers have 12 digits; all other families have 14.
    const int digits = hp01 ? 12 : 14;
    out.push_back("// debugger labels: the twenty panel slots, then the data registers");
    out.push_back(label(0, digits, 0, true, "A"));
    out.push_back(label(1, digits, 0, true, "B"));
    out.push_back(label(2, digits, 0, true, "C"));
    out.push_back(label(3, digits, 0, true, woodstock ? "Y" : "D"));
    out.push_back(label(4, digits, 0, true, woodstock ? "Z" : "E"));
    out.push_back(label(5, digits, 0, true, woodstock ? "T" : "F"));
    out.push_back(label(6, digits, 0, true, woodstock ? "M1" : "M"));
    // Slots a family lacks still get a line, with register -1 and name "-", so the panel block is
    // always twenty lines long.
    out.push_back(woodstock ? label(7, digits, 0, true, "M2") : label(-1, 0, 0, false, "-"));
    out.push_back(label(8, status, 1, true, "S"));
    out.push_back(label(9, 2, 2, true, "P"));
    // Classic keeps f as an 8-digit register 10; the other families put a 1-digit f at register
    // 18.
    out.push_back(classic ? label(10, 8, 1, true, "f") : label(18, 1, 3, true, "f"));
    out.push_back(hp67 ? label(90, 14, 0, true, "crc $99") : label(-1, 0, 0, false, "-"));
    out.push_back(hp67 ? label(91, 14, 0, true, "crc $9B") : label(-1, 0, 0, false, "-"));
    out.push_back(label(11, printing ? 14 : 2, 2, true, "Key Code"));
    out.push_back(label(12, 3, 3, false, "Data Address"));
    out.push_back(label(13, 4, 3, false, "Return Address 1"));
    out.push_back(woodstock || hp01 ? label(14, 4, 3, false, "Return Address 2") : label(-1, 0, 0, false, "-"));
    out.push_back(label(15, 1, 2, true, "Carry"));
    out.push_back(label(16, 2, 2, true, "Buffer"));
    out.push_back(label(17, 2, 2, true, "Offset"));
    // Data registers start at index 20 and are capped at 64 lines; register 10 is named "R10 $0A".
    for (int r = 0; r < regs && r < 64; ++r) {
        char name[32];
        std::snprintf(name, sizeof name, "R%d $%02X", r, r);
        out.push_back(label(20 + r, digits, 0, true, name));
    }
    return true;
}

// Key codes: the digits of a code are the key's row and column from 1, so the
// bring-up microcode shows them as two digits. "hex" codes are row * 16 + column
// (read as A[2], A[1] by the key-code instruction), "decimal" codes row * 10 +
// column (the type-ahead queue hands them over as decimal digits), "sequential"
// codes number the keys in order 01..09, 10..19, ... for program memories that keep
// key codes below 64.
int keyCode(const std::string& scheme, int row, int column, int index) {
    // Row 2, column 3 gives 23 as decimal and 2 * 16 + 3 = 35 under the hex default. Any scheme
    // name not matched here also falls through to hex.
    if (scheme == "decimal") return row * 10 + column;
    if (scheme == "sequential") {
        // Counts only values whose low hex digit is 0..9 and returns the index-th one: index 0
        // gives 1, index 8 gives 9, and index 9 gives 16.
        int n = 0;
        for (int value = 1;; ++value)
            if ((value & 15) <= 9 && n++ == index) return value;
    }
    return row * 16 + column;
}

// The PC key that presses a legend by default (aPcKeys order).
int defaultPcKey(int vk, const std::vector<SheetKey>& keys, const std::string& enter, const std::string& backspace) {
    // Exact legend match, first key wins; -1 when no key carries the legend.
    auto find = [&](const std::string& legend) -> int {
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i].legend == legend) return static_cast<int>(i);
        return -1;
    };
    // 8 maps to the backspace legend, and 13 and 187 to the enter legend. 65..90 and 48..57 look
    // up the character with that code, 96..105 the digit vk - 96, and the cases below a few
    // operator legends.
    if (vk == 8) return find(backspace);
    if (vk == 13 || vk == 187) return find(enter);
    if (vk >= 65 && vk <= 90) return find(std::string(1, static_cast<char>(vk)));
    if (vk >= 48 && vk <= 57) return find(std::string(1, static_cast<char>(vk)));
    if (vk >= 96 && vk <= 105) return find(std::string(1, static_cast<char>('0' + vk - 96)));
    switch (vk) {
        case 106: return find("*");
        case 107: return find("+");
        case 109: case 189: return find("-");
        case 110: case 190: return find(".");
        case 111: case 191: return find("/");
        default: return -1;
    }
}

// State of one open section. scheme, enter and backspace keep their defaults until a directive
// changes them. row counts row directives, so codes use rows numbered from 1. translateFiles and
// translateLines are filled together, one entry each per translate directive.
struct Section {
    std::string tag;
    std::string scheme = "hex";
    std::string enter = "ENTER", backspace = "CLX";
    std::vector<SheetKey> keys;
    std::map<int, int> pcOverrides;   // aPcKeys position -> key index or -1
    int row = 0;
    std::vector<std::string> translateFiles, letterFiles;
    std::vector<int> translateLines;
};

// Linear search of the fixed PC-key list; -1 for a key code not in it.
int pcKeyPosition(int vk) {
    for (int i = 0; i < kMaxPcKeys; ++i)
        if (aPcKeys[i] == vk) return i;
    return -1;
}

bool closeSection(Section& s, std::vector<std::string>& out, SheetOutputs& outputs, std::string& error) {
    // Legends are compared lower-cased, so "E" and "e" count as the same legend; codes must also
    // be distinct.
    std::set<std::string> seen;
    std::set<int> codes;
    for (const auto& k : s.keys) {
        std::string lower;
        for (char c : k.legend) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!seen.insert(lower).second) {
            error = s.tag + ": legend " + k.legend + " twice";
            return false;
        }
        if (!codes.insert(k.code).second) {
            error = s.tag + ": key code " + std::to_string(k.code) + " twice";
            return false;
        }
    }
    if (s.keys.size() > static_cast<size_t>(kMaxKeyCodes)) {
        error = s.tag + ": more than 42 keys";
        return false;
    }
    out.push_back("// key codes (002), key index order");
    for (size_t i = 0; i < s.keys.size(); ++i)
        out.push_back("002" + std::to_string(s.keys[i].code) + "  // k" + std::to_string(i) + " " + s.keys[i].legend);
    out.push_back("// PC keys (003), in the order of the fixed PC-key list");
    for (int i = 0; i < kMaxPcKeys; ++i) {
        auto it = s.pcOverrides.find(i);
        // A pc directive overrides the default, including an explicit -1, which leaves that PC key
        // unassigned.
        const int key = it != s.pcOverrides.end() ? it->second : defaultPcKey(aPcKeys[i], s.keys, s.enter, s.backspace);
        // A non-negative key always indexes keys: overrides were found in keys, and defaults come
        // from find over keys.
        out.push_back("003" + std::to_string(key) + "  // VK " + std::to_string(aPcKeys[i]) +
                      (key >= 0 ? " -> " + s.keys[static_cast<size_t>(key)].legend : std::string()));
    }
    out.push_back("// key legends (004)");
    for (const auto& k : s.keys) out.push_back("004" + k.legend);
    // The closing tag goes after the generated lines, so they sit inside the section in the data
    // file.
    out.push_back(s.tag);

    std::map<int, std::string> byCode;
    // Codes are already known to be unique, so no legend replaces another here.
    for (const auto& k : s.keys) byCode[k.code] = k.legend;
    for (size_t i = 0; i < s.translateFiles.size(); ++i)
        outputs.translations.push_back({s.translateFiles[i], s.translateLines[i], byCode});
    // Letter tables always have 256 lines, unlike translation tables, which take their line count
    // from the directive.
    for (const auto& f : s.letterFiles) outputs.letters.push_back({f, 256, byCode});
    return true;
}

}  // namespace

// Each character is kept if the font string has it, otherwise its lower or upper case is tried; M
// becomes n, K and X become H, and anything else becomes '-'. For example, "xEq" becomes "HEq".
std::string letterText(const std::string& legend) {
    static const std::string font = "#0123456789rCodE AFGHIJLNOPSUbcfghijlnpqstuy?_-.";
    std::string out;
    for (char c : legend) {
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        char pick = '-';
        if (font.find(c) != std::string::npos) pick = c;
        else if (font.find(lower) != std::string::npos) pick = lower;
        else if (font.find(upper) != std::string::npos) pick = upper;
        else if (upper == 'M') pick = 'n';
        else if (upper == 'K' || upper == 'X') pick = 'H';
        out += pick;
        // At most seven characters are produced; longer legends are cut.
        if (out.size() == 7) break;
    }
    return out;
}

bool expandSheet(const std::vector<std::string>& sheet, std::vector<std::string>& dataFile, SheetOutputs& outputs,
                 std::string& error) {
    Section section;
    bool open = false;
    int lineNo = 0;
    for (const std::string& raw : sheet) {
        ++lineNo;
        const std::string line = trimmed(raw);
        // Prefixes the line number; errors from closeSection or appendLabels are wrapped again
        // with the line they occurred on.
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return false;
        };
        if (isSectionTag(line)) {
            if (!open) {
                section = Section{};
                section.tag = line;
                open = true;
                // The opening tag is copied raw now; the closing tag is written by closeSection
                // after the section's generated lines.
                dataFile.push_back(raw);
                continue;
            }
            // A different tag while a section is open is an error, so sections cannot nest.
            if (line != section.tag) return fail("section " + section.tag + " not closed before " + line);
            if (!closeSection(section, dataFile, outputs, error)) return fail(error);
            open = false;
            continue;
        }
        const std::vector<std::string> w = words(line);
        // A first word beginning with a digit marks a data line, which passes through untouched
        // even inside a section.
        if (w.empty() || std::isdigit(static_cast<unsigned char>(w[0][0]))) {
            dataFile.push_back(raw);   // comments, blank lines and the data lines themselves
            continue;
        }
        if (!open) return fail("directive outside a section: " + w[0]);
        if (w[0] == "codes" && w.size() == 2) {
            section.scheme = w[1];
        } else if (w[0] == "enter" && w.size() == 2) {
            section.enter = w[1];
        } else if (w[0] == "backspace" && w.size() == 2) {
            section.backspace = w[1];
        } else if (w[0] == "row" && w.size() > 1) {
            // Codes are computed when a key is added, so a codes directive affects only the rows
            // after it; index counts all keys so far in the section, for the sequential scheme.
            ++section.row;
            for (size_t c = 1; c < w.size(); ++c) {
                const int index = static_cast<int>(section.keys.size());
                section.keys.push_back({w[c], keyCode(section.scheme, section.row, static_cast<int>(c), index)});
            }
        } else if (w[0] == "pc" && w.size() == 3) {
            // The first word is a key code from the PC list, stored by its position in that list.
            // The legend must come from an earlier row; it is matched case-sensitively, and the
            // last match wins.
            const int position = pcKeyPosition(std::stoi(w[1]));
            if (position < 0) return fail("no PC key " + w[1]);
            int key = -1;
            if (w[2] != "-1") {
                for (size_t i = 0; i < section.keys.size(); ++i)
                    if (section.keys[i].legend == w[2]) key = static_cast<int>(i);
                if (key < 0) return fail("no key " + w[2]);
            }
            section.pcOverrides[position] = key;
        } else if (w[0] == "labels") {
            // Label lines go into the data file at this point, ahead of the key lines written when
            // the section closes.
            if (!appendLabels(w, dataFile, error)) return fail(error);
        } else if (w[0] == "translate" && w.size() == 3) {
            section.translateFiles.push_back(w[1]);
            section.translateLines.push_back(std::stoi(w[2]));
        } else if (w[0] == "letters" && w.size() == 2) {
            section.letterFiles.push_back(w[1]);
        } else {
            return fail("unknown directive: " + line);
        }
    }
    // A sheet that ends inside a section fails; lines already appended to dataFile and outputs
    // stay there.
    if (open) {
        error = "section " + section.tag + " not closed";
        return false;
    }
    return true;
}

}  // namespace orv::datakit
