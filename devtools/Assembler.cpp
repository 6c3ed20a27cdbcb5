/*
 * Assembles microcode source into a ROM image in four passes, each stopping at its first error
 * with a message and a caret line. Pass 1 normalises every line and checks label syntax. Pass 2
 * gives each code line an address, handling org and break marks. Pass 3 rejects a label repeated
 * within a 256-word page. Pass 4 resolves jump operands, rewrites them into forms the opcode table
 * matches, and stores each word. The passes share the normalised lines, the per-address work lines
 * and the ROM image, so they must run in this order.
 */
#include "devtools/Assembler.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "devtools/AsmListing.h"
#include "devtools/AsmSourceLine.h"
#include "devtools/OpCodeLookup.h"
#include "files/TextList.h"
#include "models/Catalogue.h"
#include "models/OpCodeFile.h"

namespace orv {

namespace {

// A filler address carries this text, and pass 4 looks it up in the opcode table like any typed
// line.
constexpr std::string_view kFillerText = "no operation";
constexpr int kPageWords = 256;
constexpr int kBankWords = 4096;

// One ROM address while assembling: the source line that produced it (0 for a
// filler) and the text as typed; pass 4 adds the address and machine word.
struct WorkLine {
    int lineNo = 0;              // from 1; 0 for a filler word
    // These views point into the caller's source vector, which must therefore outlive the
    // assembly.
    std::string_view text = kFillerText;
    int machineWord = 0;
};

std::string tabsToSpaces(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '\t', ' ');
    return out;
}

class Assembly {
public:
    // A negative ROM size becomes 0, and romPages_ counts whole pages only, so a last partial page
    // cannot be named by delayed select rom.
    Assembly(const std::vector<std::string>& source, const OpCodeTable& opCodes, const AsmTarget& target,
             RomImage& rom)
        : source_(source), opCodes_(opCodes), lookup_(opCodes), rom_(rom),
          romSize_(std::max(0, target.iRomSize)), romPages_(romSize_ / kPageWords),
          calcType_(target.iCalcType) {
        const TcalcModel& model = calcModel(calcType_);
        hexField_ = model.iHexField;
        woodstock_ = model.bWoodstockCPU;
        calcCode_ = model.sCalcCode;
        modelNumber_ = modelNumber(calcType_);
    }

    // Code, debug text and jump flags are cleared here; the break and line-index marks are reset
    // by pass 2 instead.
    AsmOutcome run(std::vector<std::string>& listing) {
        rom_.resize(static_cast<size_t>(romSize_));
        for (Tbreaks& b : rom_) {
            b.tbCode = 0;
            b.tbDebug.clear();
            b.tbAbsGoto = false;
            b.tbHex = 0;
        }
        if (!passLabels() || !passLayout() || !passDuplicateLabels() || !passEncode()) return outcome_;
        // work_ has one entry per ROM word, so this holds only for a zero-size ROM whose source
        // had no code lines.
        if (work_.empty()) {
            outcome_.sMessage = "There is no assembled code to run";
            outcome_.bInformation = true;
            return outcome_;
        }
        listing.reserve(work_.size());
        for (size_t a = 0; a < work_.size(); ++a)
            listing.push_back(listingLine(static_cast<int>(a), work_[a].machineWord, work_[a].text));
        outcome_.bAssembled = true;
        return outcome_;
    }

private:
    // Returning false lets a pass record its error and stop in one statement.
    bool fail(std::string message, int caretLine) {
        outcome_.sMessage = std::move(message);
        outcome_.iCaretLine = caretLine;
        return false;
    }

    // Pass 1: label syntax and at most one colon per line.
    bool passLabels() {
        normalised_.resize(source_.size());
        for (size_t i = 0; i < source_.size(); ++i) {
            normalised_[i] = normaliseLine(cutComment(source_[i]));
            const std::string& line = normalised_[i];
            if (std::count(line.begin(), line.end(), ':') > 1)
                return fail("ERROR: Multiple colons on line", static_cast<int>(i));
            std::string_view word = firstWord(line);
            size_t colon = word.find(':');
            if (colon == std::string_view::npos) continue;
            // A label is a first word ending in its only colon, with at most six characters before
            // the colon, and code must follow it on the line; e.g. "loop:" alone or "toolong7:"
            // fails.
            bool bad = word == ":" || colon != word.size() - 1 || word.size() > 7 || word.size() == line.size();
            for (size_t k = 0; k < colon && !bad; ++k) {
                char c = word[k];
                bad = !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'));
            }
            if (bad) return fail("Invalid label   " + std::string(word), static_cast<int>(i));
        }
        return true;
    }

    // Pass 2: one address per code line, org fillers, break marks.
    bool passLayout() {
        for (Tbreaks& b : rom_) {
            b.tbIsBreak = false;
            b.tbIndex = -1;
        }
        // Every address starts as a filler, so gaps left by org and the space after the last line
        // keep the filler text.
        work_.assign(static_cast<size_t>(romSize_), WorkLine{});
        std::uint64_t address = 0;
        for (size_t i = 0; i < source_.size(); ++i) {
            const std::string& line = normalised_[i];
            if (line.empty()) continue;
            const int index = static_cast<int>(i);
            if (startsWith(line, "org $")) {
                std::uint64_t target = 0;
                std::string_view digits = std::string_view(line).substr(5);
                // The explicit digit check is needed because readPrefixedNumber reads a bare "$"
                // as 0.
                bool valid = !digits.empty() &&
                             readPrefixedNumber(std::string_view(line).substr(4), false, target) == NumberRead::Ok;
                // An org may stay at the current address but never move back; e.g. after five code
                // lines, "org $3" fails.
                if (!valid || target < address)
                    return fail("Invalid Org directive\r\rLine: " + std::to_string(index + 1) + " " + source_[i],
                                index);
                // Fillers skipped by an org point to the org line. Addresses past the ROM end are
                // not marked, and a later code line then fails below.
                for (std::uint64_t a = address; a < target && a < static_cast<std::uint64_t>(romSize_); ++a)
                    rom_[a].tbIndex = index;
                address = target;
                continue;
            }
            if (address >= static_cast<std::uint64_t>(romSize_)) return fail("Source code exceeds ROM space", -1);
            work_[address].lineNo = index + 1;
            work_[address].text = source_[i];
            // The break mark looks at the raw line, comment included, and only for a lower-case
            // "/b".
            rom_[address].tbIsBreak = source_[i].find("/b") != std::string::npos;
            rom_[address].tbIndex = index;
            ++address;
        }
        return true;
    }

    // Pass 3: a label may stand only once in each 256-word page. Reports the label
    // whose first use comes earliest, at its second use.
    bool passDuplicateLabels() {
        for (int page = 0; page * kPageWords < romSize_; ++page) {
            const int begin = page * kPageWords;
            const int end = std::min(romSize_, begin + kPageWords);
            std::unordered_map<std::string, std::pair<int, int>> uses;   // label -> first, second address
            for (int a = begin; a < end; ++a) {
                std::string_view text = work_[a].text;
                // The word ends at the first space or tab, whichever comes first, and is the whole
                // text when there is neither. A filler gives "no", which never ends in a colon.
                std::string word = lowerAscii(text.substr(0, std::min(text.find(' '), text.find('\t'))));
                if (word.empty() || word.back() != ':') continue;
                auto [it, added] = uses.try_emplace(std::move(word), a, -1);
                if (!added && it->second.second < 0) it->second.second = a;
            }
            const std::string* label = nullptr;
            std::pair<int, int> worst{romSize_, -1};
            for (const auto& [name, at] : uses)
                if (at.second >= 0 && at.first < worst.first) {
                    worst = at;
                    label = &name;
                }
            if (label)
                return fail("ERROR: ROM page has duplicate Label:  [" + *label + "]", work_[worst.second].lineNo - 1);
        }
        return true;
    }

    // The label index for the window search: per page, the text before the first
    // colon of each stored line (lower-cased) to its first address. A line "begins
    // with label:" exactly when that text equals the label.
    void indexLabels() {
        pageLabels_.assign(static_cast<size_t>((romSize_ + kPageWords - 1) / kPageWords), {});
        for (int a = 0; a < romSize_; ++a) {
            std::string_view text = work_[a].text;
            size_t colon = text.find(':');
            if (colon == std::string_view::npos) continue;
            pageLabels_[a / kPageWords].try_emplace(lowerAscii(text.substr(0, colon)), a);
        }
    }

    // First address in the label window whose stored line begins with label + ":".
    int findLabel(const std::string& label, int a, bool gotox) const {
        int lo, hi;
        if (pendingRomSelect_ >= 0 && gotox) {
            lo = pendingRomSelect_ * kPageWords;
            hi = lo + kPageWords - 1;
        } else if (pendingRomSelect_ >= 0 || prevIf_) {
            lo = a / kBankWords * kBankWords;   // 0..4095 below 4096, the next bank above
            hi = lo + kBankWords - 1;
        } else {
            lo = a / kPageWords * kPageWords;
            hi = lo + kPageWords - 1;
        }
        hi = std::min(hi, romSize_ - 1);
        // Pages are searched in ascending order, so the lowest matching page wins, and within it
        // the address recorded by indexLabels.
        for (int page = lo / kPageWords; page <= hi / kPageWords; ++page) {
            const auto& labels = pageLabels_[page];
            auto it = labels.find(label);
            if (it != labels.end()) return it->second;
        }
        return -1;
    }

    // Reads a jump operand as a number or a label; -1 with the reason set on failure.
    long long resolveTarget(std::string_view operand, int a, bool gotox, const char* badNumber,
                            std::string& reason) const {
        std::uint64_t value = 0;
        switch (readPrefixedNumber(operand, false, value)) {
            // The value is clamped to 2^62 so it fits in long long and stays non-negative, which
            // keeps -1 free for failure.
            case NumberRead::Ok: return static_cast<long long>(std::min<std::uint64_t>(value, 1ULL << 62));
            case NumberRead::BadDigit: reason = badNumber; return -1;
            case NumberRead::NotANumber: break;
        }
        int found = findLabel(std::string(operand), a, gotox);
        if (found < 0) reason = "Label not found - Check ROM page boundary";
        return found;
    }

    // Pass 4: every address becomes a machine word.
    bool passEncode() {
        indexLabels();
        for (int a = 0; a < romSize_; ++a) {
            WorkLine& w = work_[a];
            const std::string shown = tabsToSpaces(cutComment(w.text));
            auto failLine = [&](const std::string& reason) {
                return fail("ERROR: " + reason + "\r\r" + shown + "\r\r" + "Line number: " +
                                (w.lineNo > 0 ? std::to_string(w.lineNo) : std::string()),
                            w.lineNo - 1);
            };
            std::string_view code = shown;
            size_t colon = code.find(':');
            if (colon != std::string_view::npos) code = code.substr(colon + 1);
            std::string s = normaliseLine(code);
            // This catches a colon outside the first word with nothing after it, which pass 1 lets
            // through.
            if (colon != std::string_view::npos && s.empty()) return failLine("Expecting code after label");

            std::string reason;
            if (firstWord(s) == "jsb") {
                // This skips "jsb "; the min keeps substr in range when the operand is missing.
                std::string_view operand = std::string_view(s).substr(std::min<size_t>(s.size(), 4));
                std::uint64_t value = 0;
                NumberRead read = readPrefixedNumber(operand, false, value);
                if (read == NumberRead::BadDigit) return failLine("Invalid [jsb xxx]");
                // A number keeps only its offset within a page, e.g. $1A3 gives $A3. A label is
                // looked up with gotox off, so a pending rom select widens its search to the whole
                // bank.
                long long target = read == NumberRead::Ok ? static_cast<long long>(value % 256)
                                                          : findLabel(std::string(operand), a, false);
                if (target < 0) return failLine("Label not found - Check ROM page boundary");
                // The jump is rewritten into a fixed form the opcode table can match, using the
                // low byte of the target.
                s = "jsb $" + hexText(static_cast<std::uint64_t>(target) & 0xFF, 2);
            } else if (std::string_view prefix = jumpPrefix(s); !prefix.empty()) {
                const bool gotox = prefix == "gotox";
                if (gotox && calcType_ != 0) return failLine("Unrecognised Code");
                std::string_view operand = std::string_view(s).substr(std::min(s.size(), prefix.size() + 1));
                long long target = -1;
                std::uint64_t count = 0;
                // "$+n" and "$-n" count decimal words from this address; e.g. at $105, "$+3" gives
                // $108, but "$-6" gives $FF, outside page $100..$1FF, and fails.
                if (operand.size() >= 3 && operand[0] == '$' && (operand[1] == '+' || operand[1] == '-') &&
                    readDecimal(operand.substr(2), count)) {
                    const long long pageStart = a / kPageWords * kPageWords;
                    const long long n = static_cast<long long>(std::min<std::uint64_t>(count, 1ULL << 40));
                    target = operand[1] == '+' ? a + n : a - n;
                    if (target < pageStart || target > pageStart + kPageWords - 1)
                        return failLine("Go To +/- value extends out of ROM page");
                } else {
                    target = resolveTarget(operand, a, gotox, "Invalid [go to xxx]", reason);
                    if (target < 0) return failLine(reason);
                }
                // After a Woodstock if, the word is the absolute target modulo 1024 rather than an
                // opcode; e.g. target 1191 stores 167. The continue skips the rom-select reset and
                // the if tracking below.
                if (prefix == "then go to" && prevIf_) {
                    Tbreaks& b = rom_[a];
                    b.tbCode = b.tbHex = static_cast<int>(target % 1024);
                    b.tbAbsGoto = true;
                    w.machineWord = b.tbHex;
                    prevIf_ = false;
                    continue;
                }
                // Every other jump form, including "if no carry go to", gotox and a then go to
                // with no if before it, becomes "go to $XX".
                s = "go to $" + hexText(static_cast<std::uint64_t>(target) & 0xFF, 2);
            }

            if (startsWith(s, "delayed select rom ")) {
                std::uint64_t rom = 0;
                // "delayed select rom " is 19 characters long; the page number is decimal and must
                // name a whole page of this ROM.
                if (!readDecimal(std::string_view(s).substr(19), rom) || rom >= static_cast<std::uint64_t>(romPages_))
                    return failLine("Invalid delayed select rom address");
                // This lasts only until the next encoded line, whose label search it widens; that
                // line resets it.
                pendingRomSelect_ = static_cast<int>(rom);
            } else {
                pendingRomSelect_ = -1;
            }

            const int entryIndex = lookup_.find(s);
            if (entryIndex < 0) return failLine("Unrecognised Code");
            const TopCodes& entry = opCodes_[static_cast<size_t>(entryIndex)];
            if (!opCodeAvailable(entry, modelNumber_))
                return failLine("This instruction is not available for calculator type: HP-" + calcCode_);

            // This is set only on a Woodstock CPU. It widens the next line's label window to the
            // bank and makes a following then go to absolute.
            prevIf_ = woodstock_ && startsWith(s, "if ");
            Tbreaks& b = rom_[a];
            b.tbCode = entry.iOpCode;
            b.tbHex = static_cast<int>(hexToInt(opCodeWordText(entry, hexField_), 0x3FF));
            b.tbDebug = entry.sDebugReg;
            w.machineWord = b.tbHex;
        }
        return true;
    }

    static std::string_view jumpPrefix(std::string_view s) {
        for (std::string_view prefix : {"go to", "then go to", "if no carry go to", "gotox"})
            if (startsWith(s, prefix)) return prefix;
        return {};
    }

    const std::vector<std::string>& source_;
    const OpCodeTable& opCodes_;
    OpCodeLookup lookup_;
    RomImage& rom_;
    const int romSize_;
    const int romPages_;
    const int calcType_;
    int hexField_ = 0;
    bool woodstock_ = false;
    std::string calcCode_;
    std::string modelNumber_;

    std::vector<std::string> normalised_;
    std::vector<WorkLine> work_;
    // There is one map per page, indexed by address / 256, rebuilt at the start of pass 4.
    std::vector<std::unordered_map<std::string, int>> pageLabels_;
    bool prevIf_ = false;
    int pendingRomSelect_ = -1;
    AsmOutcome outcome_;
};

}  // namespace

AsmOutcome AssembleTheFile(const std::vector<std::string>& source, const OpCodeTable& opCodes,
                           const AsmTarget& target, RomImage& aBreaks, std::vector<std::string>& asmCodeList,
                           bool& bAddrWordNext) {
    // These are cleared first, so any failure leaves an empty listing.
    asmCodeList.clear();
    bAddrWordNext = false;
    // This check comes before the Assembly exists because its constructor reads the model entry
    // for the type; aBreaks is left untouched in that case.
    if (!isValidCalcType(target.iCalcType)) {
        AsmOutcome bad;
        bad.sMessage = "ERROR: Invalid calculator type " + std::to_string(target.iCalcType);
        return bad;
    }
    Assembly assembly(source, opCodes, target, aBreaks);
    return assembly.run(asmCodeList);
}

}  // namespace orv
