/*
 * Turns the readable instruction sources into an instruction set, then renders that set as
 * instruction file lines and as summary lines. buildInstructionSet makes three passes over one
 * pending list. First it expands each source line, a range giving one entry per n, and records a
 * parallel summary item. It then assigns family words in a fixed order, so automatic and copied
 * words see the explicit ones. Last, it validates texts, hints and model lists and fills each
 * summary item from its first entry. The family model lists come from the catalogue and are built
 * once, and the output is written only on success.
 */
#include "models/InstructionSource.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>

#include "models/Catalogue.h"

namespace orv {

namespace {

// Word cells must evaluate below this, and automatic words are searched up to it in steps of 4.
constexpr int kWordLimit = 0x400;      // 10-bit machine words
// Op codes must evaluate below this, so they fit in three hex digits.
constexpr int kOpCodeLimit = 0x1000;   // group in bits 8..11, operand in bits 0..7
// A range LO..HI may span at most 256 values, so 00..FF is allowed but 00..100 is not.
constexpr int kMaxRangeCount = 0x100;

// Indexed by n for "{f}", so only n in 0..7 names a field.
const char* const kFieldNames[8] = {"p", "m", "x", "w", "wp", "ms", "xs", "s"};
// Column tags used in error messages and in the summary, indexed by InstructionColumn.
const char* const kFamilyTags[kInstructionColumns] = {"01", "CL", "WS", "10"};

// Strips blanks and tabs only at the two ends; inner blanks stay.
std::string trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return s.substr(a, b - a);
}

// Every bar starts a new column, so "a||b" gives three columns with an empty middle one, and a
// line without bars gives one column.
std::vector<std::string> splitColumns(const std::string& line) {
    std::vector<std::string> cols;
    size_t start = 0;
    for (;;) {
        const size_t bar = line.find('|', start);
        cols.push_back(trim(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return cols;
}

// More than six digits is refused, which keeps any factor within 0xFFFFFF; a negative result is
// treated as failure.
bool parseHex(const std::string& s, long long& value) {
    if (s.empty() || s.size() > 6) return false;
    value = hexToInt(s, -1);
    return value >= 0;
}

// Sum of products of hexadecimal numbers and the range variable n.
bool evalExpression(const std::string& expr, int n, long long& value) {
    // Terms are split on "+" and factors on "*", with no brackets. With n = 3, "1A2+4*n" gives
    // 0x1A2 + 0xC = 0x1AE. An empty term, as in "1+" or "+1", fails.
    if (expr.empty()) return false;
    long long sum = 0;
    size_t start = 0;
    for (;;) {
        const size_t plus = expr.find('+', start);
        const std::string term = trim(expr.substr(start, plus == std::string::npos ? std::string::npos : plus - start));
        if (term.empty()) return false;
        long long product = 1;
        size_t fs = 0;
        for (;;) {
            const size_t star = term.find('*', fs);
            const std::string factor =
                trim(term.substr(fs, star == std::string::npos ? std::string::npos : star - fs));
            long long f;
            if (factor == "n") f = n;
            else if (!parseHex(factor, f)) return false;
            product *= f;
            // Each product and each running sum is capped at 0xFFFFFF, before the caller applies
            // its own smaller limit.
            if (product > 0xFFFFFF) return false;
            if (star == std::string::npos) break;
            fs = star + 1;
        }
        sum += product;
        if (sum > 0xFFFFFF) return false;
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    value = sum;
    return true;
}

// Placeholders are matched three characters at a time and i skips the rest. With n = 10, "{X}"
// gives "0A"; with n = 4, "{f}" gives "wp". Any other brace sets ok false but expansion goes on,
// so the caller must check ok.
std::string expandText(const std::string& pattern, int n, bool& ok) {
    std::string out;
    ok = true;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.compare(i, 3, "{n}") == 0) {
            out += std::to_string(n);
            i += 2;
        } else if (pattern.compare(i, 3, "{X}") == 0) {
            char buf[16];
            // Only the low byte is shown, so n = 0x1FF prints "FF".
            std::snprintf(buf, sizeof buf, "%02X", n & 0xFF);
            out += buf;
            i += 2;
        } else if (pattern.compare(i, 3, "{f}") == 0) {
            if (n < 0 || n > 7) ok = false;
            else out += kFieldNames[n];
            i += 2;
        } else if (pattern[i] == '{' || pattern[i] == '}') {
            ok = false;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// "{X}" becomes "XX" here, and instructionSummaryLines later looks for "XX" to choose the range
// note.
std::string patternForSummary(const std::string& pattern) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.compare(i, 3, "{n}") == 0) { out += "n"; i += 2; }
        else if (pattern.compare(i, 3, "{X}") == 0) { out += "XX"; i += 2; }
        else if (pattern.compare(i, 3, "{f}") == 0) { out += "f"; i += 2; }
        else out += pattern[i];
    }
    return out;
}

// The assembler's normal form: lower case, single blanks, no outer blanks. The two
// hex digits of the rewritten jump forms are the one upper-case exception.
bool isNormalisedText(const std::string& text) {
    // An empty text, outer blanks or a double blank are rejected before the character scan.
    if (text.empty() || text.front() == ' ' || text.back() == ' ') return false;
    if (text.find("  ") != std::string::npos) return false;
    size_t upperFrom = text.size();
    // Only "go to $" with two more characters (length 9) and "jsb $" with two more (length 7) may
    // end in upper case, and those last two characters must be digits or A-F.
    if ((text.rfind("go to $", 0) == 0 && text.size() == 9) || (text.rfind("jsb $", 0) == 0 && text.size() == 7))
        upperFrom = text.size() - 2;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Control and non-ASCII characters are refused at every position.
        if (c < 32 || c >= 127) return false;
        if (i < upperFrom && std::isupper(c)) return false;
        if (i >= upperFrom && !std::isdigit(c) && !(c >= 'A' && c <= 'F')) return false;
    }
    // Characters the instruction file or the assembler would take for something else.
    if (text.find('~') != std::string::npos || text.find(':') != std::string::npos) return false;
    if (text.find("//") != std::string::npos || text.find("/b") != std::string::npos) return false;
    return true;
}

// Models of each family, in catalogue order, without repeats.
const std::array<std::vector<std::string>, kInstructionColumns>& familyModels() {
    // Built once, on the first call. Each catalogue type with a column 0..3 adds its model number
    // unless it is already listed, so types that share a number appear once.
    static const auto lists = [] {
        std::array<std::vector<std::string>, kInstructionColumns> out;
        for (int t = 0; t < kCalcTypeCount; ++t) {
            const int col = calcModel(t).iHexField;
            if (col < 0 || col >= kInstructionColumns) continue;
            const std::string num = modelNumber(t);
            auto& l = out[col];
            if (std::find(l.begin(), l.end(), num) == l.end()) l.push_back(num);
        }
        return out;
    }();
    return lists;
}

// Three upper-case hex digits, so 0x1A0 gives "1A0".
std::string hex3(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03X", v);
    return buf;
}

// How a word column was given: None for "-", Value for an evaluated expression, Auto for "auto",
// and the two copy kinds for "=c" and "=w".
enum class WordKind { None, Value, Auto, CopyClassic, CopyWoodstock };
struct WordCell {
    WordKind kind = WordKind::None;
    int value = -1;
};

// One expanded entry that still awaits word assignment and model resolution.
struct Pending {
    InstructionDef def;
    std::array<WordCell, kInstructionColumns> cells;
    std::string modelsSpec;   // "*" or the explicit list
};

// An expression word must evaluate below 0x400, so "400" fails.
bool parseWordCell(const std::string& tok, int n, WordCell& cell) {
    if (tok == "-") { cell.kind = WordKind::None; return true; }
    if (tok == "auto") { cell.kind = WordKind::Auto; return true; }
    if (tok == "=c") { cell.kind = WordKind::CopyClassic; return true; }
    if (tok == "=w") { cell.kind = WordKind::CopyWoodstock; return true; }
    long long v;
    if (!evalExpression(tok, n, v) || v >= kWordLimit) return false;
    cell.kind = WordKind::Value;
    cell.value = static_cast<int>(v);
    return true;
}

// Tokens split on blanks must each be two digits and belong to a known family. They are joined
// with no separator, so "29 67" becomes "2967". An empty or all-blank list fails.
bool parseModelList(const std::string& list, std::string& models) {
    models.clear();
    size_t i = 0;
    while (i < list.size()) {
        if (list[i] == ' ') { ++i; continue; }
        size_t j = i;
        while (j < list.size() && list[j] != ' ') ++j;
        const std::string tok = list.substr(i, j - i);
        if (tok.size() != 2 || !std::isdigit(static_cast<unsigned char>(tok[0])) ||
            !std::isdigit(static_cast<unsigned char>(tok[1])) || instructionColumnOfModel(tok) < 0)
            return false;
        models += tok;
        i = j;
    }
    return !models.empty();
}

}  // namespace

// Searches the columns in order and returns the first one that lists the number.
int instructionColumnOfModel(const std::string& modelNumber) {
    const auto& lists = familyModels();
    for (int col = 0; col < kInstructionColumns; ++col)
        if (std::find(lists[col].begin(), lists[col].end(), modelNumber) != lists[col].end()) return col;
    return -1;
}

bool buildInstructionSet(const std::vector<InstructionSourceFile>& files, InstructionSet& out, std::string& error) {
    InstructionSet result;
    std::vector<Pending> pending;
    std::vector<bool> restricted;   // per summary item: model list narrower than the families
    for (const auto& file : files) {
        const TextList lines = splitLines(file.text);
        for (size_t li = 0; li < lines.size(); ++li) {
            const std::string origin = file.name + ":" + std::to_string(li + 1);
            const std::string line = trim(lines[li]);
            // Blank lines and "#" lines add nothing, not even a summary item.
            if (line.empty() || line[0] == '#') continue;
            // A heading gets a summary item but no entries. It also gets a false restricted flag,
            // which keeps the two vectors aligned by index.
            if (line[0] == '@') {
                InstructionSummaryItem h;
                h.heading = trim(line.substr(1));
                result.summary.push_back(h);
                restricted.push_back(false);
                continue;
            }
            const auto cols = splitColumns(line);
            if (cols.size() != 10) {
                error = origin + ": expected 10 columns, found " + std::to_string(cols.size());
                return false;
            }
            // A single entry runs the loop below once, with n = 0.
            long long lo = 0, hi = 0;
            bool ranged = false;
            if (cols[0] != "-") {
                const size_t dots = cols[0].find("..");
                // Both ends are hexadecimal and the span is checked: "10..1F" gives 16 entries,
                // while "1F..10" fails.
                if (dots == std::string::npos || !parseHex(cols[0].substr(0, dots), lo) ||
                    !parseHex(cols[0].substr(dots + 2), hi) || hi < lo || hi - lo >= kMaxRangeCount) {
                    error = origin + ": bad range \"" + cols[0] + "\"";
                    return false;
                }
                ranged = true;
            }
            InstructionSummaryItem item;
            item.pattern = patternForSummary(cols[1]);
            item.description = cols[9];
            if (ranged) item.rangeNote = "n = " + std::to_string(lo) + ".." + std::to_string(hi);
            // All entries of one line share its origin, and the summary pass relies on that to
            // step over them.
            for (long long n = lo; n <= hi; ++n) {
                Pending p;
                p.def.origin = origin;
                bool textOk;
                p.def.text = expandText(cols[1], static_cast<int>(n), textOk);
                long long op;
                if (!textOk) {
                    error = origin + ": bad placeholder in \"" + cols[1] + "\"";
                    return false;
                }
                if (!evalExpression(cols[2], static_cast<int>(n), op) || op >= kOpCodeLimit) {
                    error = origin + ": bad op code \"" + cols[2] + "\"";
                    return false;
                }
                p.def.opCode = static_cast<int>(op);
                for (int c = 0; c < kInstructionColumns; ++c) {
                    if (!parseWordCell(cols[3 + c], static_cast<int>(n), p.cells[c])) {
                        error = origin + ": bad " + kFamilyTags[c] + " word \"" + cols[3 + c] + "\"";
                        return false;
                    }
                }
                if (p.cells[kColClassic].kind == WordKind::CopyClassic ||
                    p.cells[kColClassic].kind == WordKind::CopyWoodstock ||
                    p.cells[kColWoodstock].kind == WordKind::CopyClassic ||
                    p.cells[kColWoodstock].kind == WordKind::CopyWoodstock) {
                    error = origin + ": the Classic and Woodstock words cannot be copies";
                    return false;
                }
                p.modelsSpec = cols[7];
                p.def.hint = cols[8];
                p.def.description = cols[9];
                // firstOp comes from n = lo and lastOp from the last n, so the summary can print a
                // span.
                if (n == lo) item.firstOp = p.def.opCode;
                item.lastOp = p.def.opCode;
                pending.push_back(std::move(p));
            }
            result.summary.push_back(item);
            restricted.push_back(cols[7] != "*");
        }
    }
    // A source that holds only headings and comments is rejected.
    if (pending.empty()) {
        error = "no instructions in the sources";
        return false;
    }

    // Words: explicit values first, then the Classic and Woodstock automatic words,
    // then the copies, then the automatic words of the HP-01 and HP-10.
    std::array<std::set<int>, kInstructionColumns> used;
    // Marks the word as used in its column and stores it on the entry. A second use of the same
    // word in one column fails, whatever kind produced it.
    auto place = [&](Pending& p, int col, int word) -> bool {
        if (!used[col].insert(word).second) {
            error = p.def.origin + ": " + kFamilyTags[col] + " word " + hex3(word) + " of \"" + p.def.text +
                    "\" is already used";
            return false;
        }
        p.def.words[col] = word;
        return true;
    };
    // Explicit words are placed first, so automatic and copied words cannot take them.
    for (auto& p : pending)
        for (int c = 0; c < kInstructionColumns; ++c)
            if (p.cells[c].kind == WordKind::Value && !place(p, c, p.cells[c].value)) return false;
    // One search position runs across all entries of the column, so automatic words go out in
    // source order and rise in steps of 4. With 000 and 004 taken, the first "auto" gets 008 and
    // the next gets 00C.
    auto autoFill = [&](int col) -> bool {
        int next = 0;
        for (auto& p : pending) {
            if (p.cells[col].kind != WordKind::Auto) continue;
            while (next < kWordLimit && used[col].count(next)) next += 4;
            if (next >= kWordLimit) {
                error = std::string("no free ") + kFamilyTags[col] + " word left for \"" + p.def.text + "\"";
                return false;
            }
            if (!place(p, col, next)) return false;
        }
        return true;
    };
    // Classic and Woodstock automatic words are settled before the copies, because "=c" and "=w"
    // read them.
    if (!autoFill(kColClassic) || !autoFill(kColWoodstock)) return false;
    for (auto& p : pending) {
        // Copies are honoured only in the HP-01 and HP-10 columns; copies in the Classic and
        // Woodstock columns were refused during parsing.
        for (int c : {kColHp01, kColHp10}) {
            const auto kind = p.cells[c].kind;
            if (kind != WordKind::CopyClassic && kind != WordKind::CopyWoodstock) continue;
            const int from = kind == WordKind::CopyClassic ? kColClassic : kColWoodstock;
            if (p.def.words[from] < 0) {
                error = p.def.origin + ": \"" + p.def.text + "\" copies a word that does not exist";
                return false;
            }
            // A copied word is still checked for uniqueness within its own column.
            if (!place(p, c, p.def.words[from])) return false;
        }
    }
    // These run after the copies, so they skip the words the copies took.
    if (!autoFill(kColHp01) || !autoFill(kColHp10)) return false;

    // Models, and the checks that span entries.
    std::set<std::string> texts;
    const auto& fam = familyModels();
    for (auto& p : pending) {
        auto& d = p.def;
        if (!isNormalisedText(d.text)) {
            error = d.origin + ": text \"" + d.text + "\" is not in the assembler's normal form";
            return false;
        }
        if (!texts.insert(d.text).second) {
            error = d.origin + ": text \"" + d.text + "\" appears twice";
            return false;
        }
        if (d.hint.find('~') != std::string::npos || d.hint.find("//") != std::string::npos) {
            error = d.origin + ": bad debugger hint";
            return false;
        }
        // Having a word in all four columns is what "AM" requires.
        const bool everywhere = std::all_of(d.words.begin(), d.words.end(), [](int w) { return w >= 0; });
        // "*" becomes "AM" when every family has a word. Otherwise it becomes the model numbers of
        // each family that has a word, joined in column order.
        if (p.modelsSpec == "*") {
            if (everywhere) {
                d.models = "AM";
            } else {
                for (int c = 0; c < kInstructionColumns; ++c)
                    if (d.words[c] >= 0)
                        for (const auto& m : fam[c]) d.models += m;
            }
        } else if (p.modelsSpec == "AM") {
            if (!everywhere) {
                error = d.origin + ": \"" + d.text + "\" is marked AM but lacks a family word";
                return false;
            }
            d.models = "AM";
        } else if (!parseModelList(p.modelsSpec, d.models)) {
            error = d.origin + ": bad model list \"" + p.modelsSpec + "\"";
            return false;
        }
        if (d.models.empty()) {
            error = d.origin + ": \"" + d.text + "\" exists in no family";
            return false;
        }
        // Steps two characters at a time, and each named model's family must have a word for this
        // entry.
        if (d.models != "AM") {
            for (size_t i = 0; i + 1 < d.models.size(); i += 2) {
                const std::string m = d.models.substr(i, 2);
                if (d.words[instructionColumnOfModel(m)] < 0) {
                    error = d.origin + ": \"" + d.text + "\" is listed for model " + m + " whose family lacks a word";
                    return false;
                }
            }
        }
        result.entries.push_back(d);
    }

    // Summary items take their families and models from their first entry.
    size_t e = 0;
    // Summary items and entries are walked together, with e indexing the first entry of the
    // current non-heading item.
    for (size_t i = 0; i < result.summary.size(); ++i) {
        auto& item = result.summary[i];
        if (!item.heading.empty()) continue;
        const auto& d = result.entries[e];
        for (int c = 0; c < kInstructionColumns; ++c) item.inFamily[c] = d.words[c] >= 0;
        // Only an item whose source named its models, rather than "*", shows them; other items
        // leave models empty.
        if (restricted[i]) item.models = d.models;
        // Skip to the first entry of the next item.
        const std::string origin = d.origin;
        while (e < result.entries.size() && result.entries[e].origin == origin) ++e;
    }
    // out is left untouched on every failure, because all the work is done on result.
    out = std::move(result);
    return true;
}

// Each entry gives one line of eight "~"-terminated fields. A family with no word leaves an empty
// field, so words {-1, 1A0, 2C4, -1} start the line with "~1A0~2C4~~".
TextList instructionFileLines(const InstructionSet& set) {
    TextList lines;
    lines.reserve(set.entries.size());
    for (const auto& d : set.entries) {
        std::string line;
        for (int w : d.words) line += (w >= 0 ? hex3(w) : std::string()) + "~";
        char op[16];
        std::snprintf(op, sizeof op, "%03X", d.opCode);
        line += d.hint + "~" + d.text + "~" + op + "~" + d.models + "~";
        lines.push_back(std::move(line));
    }
    return lines;
}

namespace {

// At least one blank always follows, so an overlong column stays apart from the next one.
std::string padRight(std::string s, size_t width) {
    if (s.size() < width) s.append(width - s.size(), ' ');
    else s += ' ';
    return s;
}

}  // namespace

TextList instructionSummaryLines(const InstructionSet& set) {
    TextList out = {
        "INSTRUCTION SUMMARY",
        "",
        "Each line: source text, operation number (hexadecimal, group and operand), families, what it does.",
        "Families: 01 = HP-01; CL = Classic (HP-35, HP-45, HP-55, HP-65, HP-70, HP-80);",
        "          WS = Woodstock and Spice (HP-19C, HP-21, HP-22, HP-25, HP-25C, HP-27, HP-29C,",
        "               HP-31E .. HP-38C, HP-67); 10 = HP-10.",
        "Where only some models of a family have an instruction, they are named after \"models\".",
        "Fields [f]: p pointer digit, m mantissa, x exponent, w word, wp word up to the pointer,",
        "            ms mantissa and sign, xs exponent sign, s sign.",
        "Tests begin with \"if \"; the jump after a test is taken when the condition holds.",
        "On Woodstock models a test is followed by a \"then go to\" address word.",
    };
    // Each heading is preceded by a blank line.
    for (const auto& item : set.summary) {
        if (!item.heading.empty()) {
            out.push_back("");
            out.push_back(item.heading);
            continue;
        }
        std::string text = item.pattern;
        // A ranged pattern containing "XX" gets the fixed note "(XX = 00..FF)", one containing
        // "[f]" gets no note, and any other gets its decimal n range.
        if (!item.rangeNote.empty()) {
            if (item.pattern.find("XX") != std::string::npos) text += "  (XX = 00..FF)";
            else if (item.pattern.find("[f]") != std::string::npos) {}   // the header names the fields
            else text += "  (" + item.rangeNote + ")";
        }
        std::string ops = hex3(item.firstOp);
        // A range shows its first and last op code, for example "1A0-1AF".
        if (item.lastOp != item.firstOp) ops += "-" + hex3(item.lastOp);
        std::string fam;
        // Each family takes three characters, its tag and a blank or three blanks, so the columns
        // line up.
        for (int c = 0; c < kInstructionColumns; ++c) fam += item.inFamily[c] ? std::string(kFamilyTags[c]) + " " : "   ";
        std::string line = "  " + padRight(text, 44) + padRight(ops, 9) + fam + " " + item.description;
        if (!item.models.empty()) {
            line += "  (models";
            for (size_t i = 0; i + 1 < item.models.size(); i += 2) line += " " + item.models.substr(i, 2);
            line += ")";
        }
        out.push_back(line);
    }
    return out;
}

}  // namespace orv
