/*
 * Converts between the TSettings record and a keyed text list. applySettingsList splits each line
 * with lineKey into a three-digit key and the rest, then parses the rest with a per-key fallback.
 * settingsList does the reverse with formatLineKey. readSettings and writeSettings wrap these
 * around readTextList and writeTextList. Booleans are written as "-1" or "0" by boolText and read
 * back by parseSettingsBool, which accepts any integer, so the written form round-trips.
 */
#include "files/Settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace orv {

namespace {

// Strips whitespace as judged by isspace from both ends. The cast to unsigned char keeps bytes
// above 127 from reaching isspace as negative values.
std::string trimmed(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    return text.substr(b, e - b);
}

// Succeeds only when the whole trimmed text is an integer. A single leading '+' is skipped because
// from_chars does not accept it. For example, " +42 " gives 42, while "+", "", "4x" and values
// beyond long long return false.
bool toInt(const std::string& raw, long long& value) {
    const std::string t = trimmed(raw);
    const char* begin = t.data();
    const char* end = t.data() + t.size();
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() && ptr == end && begin != end;
}

std::string boolText(bool b) { return b ? "-1" : "0"; }

}  // namespace

bool parseSettingsBool(const std::string& text, bool fallback) {
    long long v = 0;
    // Tried before the words, so "-1", "1" and "7" all read as true and "0" as false.
    if (toInt(text, v)) return v != 0;
    std::string t = trimmed(text);
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (t == "true") return true;
    if (t == "false") return false;
    // Any other word, such as "yes", keeps the caller's default for that key.
    return fallback;
}

int parseSettingsInt(const std::string& text, int fallback) {
    long long v = 0;
    // Values outside the int range, such as "3000000000", give the fallback rather than a
    // truncated number.
    if (!toInt(text, v) || v < -2147483648LL || v > 2147483647LL) return fallback;
    return static_cast<int>(v);
}

void applySettingsList(const TextList& list, TSettings& s) {
    for (const std::string& line : list) {
        std::string v;
        // Lines without three leading digits give -1 and fall to the default case. A key that
        // appears twice is applied twice, so the later line wins.
        const int key = lineKey(line, &v);
        switch (key) {
            case 0: s.bPowerOn = parseSettingsBool(v, false); break;
            case 1: s.bTurbo = parseSettingsBool(v, false); break;
            case 2: s.iTuner = parseSettingsInt(v, 55); break;
            case 3: s.bKeyLegend = parseSettingsBool(v, false); break;
            case 4: s.iKey004 = parseSettingsInt(v, 1); break;
            case 5: s.iCalcType = parseSettingsInt(v, 15); break;
            // Kept within the scroll bar's range: "15" becomes 10 and "-3" becomes 0.
            case 6: s.iSlowPosition = std::clamp(parseSettingsInt(v, 0), 0, 10); break;
            case 7: s.bSound = parseSettingsBool(v, false); break;
            case 8: s.bAutoRamBank = parseSettingsBool(v, false); break;
            case 9: s.bHp01DisplayOn = parseSettingsBool(v, false); break;
            case 10: s.iHeadLongMove = parseSettingsInt(v, 47); break;
            case 11: s.iHeadShortMove = parseSettingsInt(v, 24); break;
            case 12: s.sUserSource = v; break;
            case 13: s.bNotesEnabled = parseSettingsBool(v, false); break;
            case 14: s.sFileFolder = v; break;
            case 15: s.bRemoveCardOnOff = parseSettingsBool(v, false); break;
            case 16: s.bCaptureOnRun = parseSettingsBool(v, false); break;
            case 17: s.bStandardDisplay = parseSettingsBool(v, false); break;
            // Only 1 or 0 can come from the file, so the -1 "neither ticked" state survives only
            // when the key is absent.
            case 18: s.i67ContinuousMemory = parseSettingsBool(v, false) ? 1 : 0; break;
            case 20: s.b67ExtraMemory = parseSettingsBool(v, false); break;
            case 21: s.iPenColor = parseSettingsInt(v, 255); break;
            default: break;   // 019, other keys and lines without a key
        }
    }
}

void readSettings(const std::string& path, TSettings& settings) {
    TextList list;
    // A decode failure also returns false here, so a damaged file changes nothing rather than
    // half-applying.
    if (!readTextList(path, list)) return;
    applySettingsList(list, settings);
}

TextList settingsList(const TSettings& s) {
    TextList out;
    auto add = [&out](int key, const std::string& value) { out.push_back(formatLineKey(key) + value); };
    add(0, boolText(s.bPowerOn));
    add(1, boolText(s.bTurbo));
    add(2, std::to_string(s.iTuner));
    add(3, boolText(s.bKeyLegend));
    add(4, std::to_string(s.iKey004));
    add(5, std::to_string(s.iCalcType));
    add(6, std::to_string(s.iSlowPosition));
    add(7, boolText(s.bSound));
    add(8, boolText(s.bAutoRamBank));
    add(9, boolText(s.bHp01DisplayOn));
    add(10, std::to_string(s.iHeadLongMove));
    add(11, std::to_string(s.iHeadShortMove));
    // Skipped when empty, so reading the file back leaves sUserSource at whatever the record
    // already held.
    if (!s.sUserSource.empty()) add(12, s.sUserSource);
    add(13, boolText(s.bNotesEnabled));
    add(14, s.sFileFolder);
    add(15, boolText(s.bRemoveCardOnOff));
    add(16, boolText(s.bCaptureOnRun));
    add(17, boolText(s.bStandardDisplay));
    // The -1 state is written as "0", so after a save and reload it becomes 0.
    add(18, boolText(s.i67ContinuousMemory == 1));
    add(20, boolText(s.b67ExtraMemory));
    add(21, std::to_string(s.iPenColor));
    return out;
}

bool writeSettings(const std::string& path, const TSettings& settings) {
    return writeTextList(path, settingsList(settings));
}

}  // namespace orv
