#pragma once
// The model description read from the calculator data file at every model switch.
#include <string>
#include <vector>

namespace orv {

struct TLabelsData {
    int ildRegIdx = 0;
    int ildDigits = 0;
    int ildType = 0;
    bool bldCanEdit = false;
    std::string sldName;
    bool bUpdate = false;
};

// The model record ("000" line), kept as its raw "~"-terminated fields; the typed
// values are filled by parseModelRecord, which fails on the first non-number.
struct TcalcDesc {
    std::string sRecord;   // the raw payload of the last "000" line; empty when none

    int iFaceLeft = 0, iFaceTop = 0;
    int iRegCount = 0;
    int iFirstPrgReg = 0, iLastPrgReg = 0;
    int iRomSize = 0, iRomPages = 0;
    int iOffSwLeft = 0, iOffSwTop = 0;
    int iOnSwLeft = 0, iOnSwTop = 0;
    int iPwrSwLeft = 0, iPwrSwTop = 0;
    int iMemWords = 0;
    int iStatusBits = 0;
    int iStackDepth = 0;
    int iKeyLayout = 0;
    int iField16 = 0;
    int iDisplayLeft = 0, iDisplayTop = 0;
    int iMaxRegP = 0;
    // The red-dot picture of the HP-35 Red Dot sits relative to the on switch.
    int iRedDotLeft = 0, iRedDotTop = 0;
};

inline constexpr int kMaxKeyCodes = 42;
inline constexpr int kMaxPcKeys = 58;
inline constexpr int kMaxKeyLegends = 42;

// The fixed list of PC keys (Windows virtual-key codes) that aPcKeyMap maps.
extern const int aPcKeys[kMaxPcKeys];

struct TModelDescription {
    TcalcDesc desc;
    std::vector<TLabelsData> labels;
    int iLabel20Pos = -1000;          // position of the label with register index 20
    std::vector<int> aKeyCodes;       // key index -> code presented to the microcode
    std::vector<int> aPcKeyMap;       // entry i applies to aPcKeys[i]; -1 does nothing
    std::vector<std::string> aKeyLegends;
};

// Reads the section of `type` from its calculator data file in `folder`.
// False on a missing/empty/unreadable file, a missing or unclosed section, or a bad
// line; the caller shows "ERROR: failed to load calculator data file".
bool loadModelDescription(const std::string& folder, int type, TModelDescription& out);

// Same, from an already-read list (used by tests and tools).
bool loadModelDescriptionFromList(const std::vector<std::string>& list, int type, TModelDescription& out);

// Converts the raw model record into the typed fields, applying the per-type rules
// (fields not read for some types, the HP-35 Red Dot corrections). False when a field
// that is read is not a number: the model switch then reports "ERROR: Failed to load images".
bool parseModelRecord(int type, TcalcDesc& desc);

// Whether a parsed record gives sizes the processor can be built with (at least one
// status bit and return-stack entry, a ROM of 1..0x4000 words, P within a register).
// A data file with absurd sizes is refused like any other bad data file.
bool descriptionSizesUsable(const TcalcDesc& desc);

}  // namespace orv
