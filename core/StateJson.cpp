/*
 * Serializes the whole CPU state, plus the run mode, as one JSON object on a single line. A small
 * Writer adds the comma or opening brace before each key. The helpers format registers as
 * hexadecimal digit strings and bit arrays as "0"/"1" strings, and jsonString escapes every text
 * value. Because the keys are written in a fixed order, two states can be compared as strings.
 */
#include "core/StateJson.h"

#include <cstdio>

#include "core/Machine.h"

namespace orv {

namespace {

// Only the low four bits of each digit are used, so a digit above 15 still prints as one
// character.
std::string digits(const TregData& reg) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (int d = kRegDigits - 1; d >= 0; --d) text += kHex[reg[static_cast<size_t>(d)] & 15];
    return text;
}

template <typename Bits>
std::string bits(const Bits& b) {
    std::string text;
    for (size_t i = b.size(); i-- > 0;) text += b[i] ? '1' : '0';
    return text;
}

// The first key opens the object and every later key starts with a comma. A Writer that was never
// given a key returns just "}" from done.
class Writer {
public:
    void key(const char* name) {
        out_ += first_ ? "{" : ",";
        first_ = false;
        out_ += '"';
        out_ += name;
        out_ += "\":";
    }
    void str(const char* name, const std::string& value) { key(name); out_ += jsonString(value); }
    void num(const char* name, long long value) { key(name); out_ += std::to_string(value); }
    void flag(const char* name, bool value) { key(name); out_ += value ? "true" : "false"; }
    void raw(const char* name, const std::string& value) { key(name); out_ += value; }
    std::string done() { return out_ + "}"; }

private:
    std::string out_;
    bool first_ = true;
};

}  // namespace

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c >= 0x7F) {
                    // Bytes outside ASCII are shown by code so the line stays valid UTF-8.
                    char esc[8];
                    std::snprintf(esc, sizeof esc, "\\u%04x", c);
                    out += esc;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

std::string machineStateJson(const Machine& m) {
    const TCpuState& c = m.cpu;
    Writer w;
    w.str("regA", digits(c.regA));
    w.str("regB", digits(c.regB));
    w.str("regC", digits(c.regC));
    w.str("regD", digits(c.regD));
    w.str("regE", digits(c.regE));
    w.str("regF", digits(c.regF));
    w.str("regM", digits(c.regM));
    w.str("regM2", digits(c.regM2));
    w.str("aStatus", bits(c.aStatus));
    w.str("aFlags", bits(c.aFlags));
    std::string ram = "[";
    // Each data register becomes a quoted digit string inside a raw array. The return stack below
    // uses plain numbers.
    for (size_t i = 0; i < c.aRAM.size(); ++i) ram += (i ? "," : "") + jsonString(digits(c.aRAM[i]));
    w.raw("aRAM", ram + "]");
    std::string stack = "[";
    for (size_t i = 0; i < c.aRetStack.size(); ++i) stack += (i ? "," : "") + std::to_string(c.aRetStack[i]);
    w.raw("aRetStack", stack + "]");
    w.num("iP", c.iP);
    w.num("iPC", c.iPC);
    w.num("iCarry", c.iCarry);
    w.num("iRadix", c.iRadix);
    w.num("iFReg", c.iFReg);
    w.num("iRamAddr", c.iRamAddr);
    w.num("iKeyCode", c.iKeyCode);
    w.num("iOffset", c.iOffset);
    w.num("iDelayedRom", c.iDelayedRom);
    w.num("iDelayedGroup", c.iDelayedGroup);
    w.num("iBuffer", c.iBuffer);
    w.num("iRunMode", m.run.iRunMode);
    w.flag("bAddrWordNext", c.bAddrWordNext);
    w.flag("bDisplayOn", c.bDisplayOn);
    w.flag("bPowerOn", c.bPowerOn);
    w.str("sExecError", c.sExecError);
    return w.done();
}

}  // namespace orv
