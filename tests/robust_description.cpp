// Random and mutated calculator data to the model-description loader and the model
// record parser: every outcome is a clean true or false within the stated limits.
#include <gtest/gtest.h>

#include "core/Rng.h"
#include "files/TextList.h"
#include "models/CalcDesc.h"
#include "models/Catalogue.h"

using namespace orv;

namespace {

// The fragments are section tags, line keys 000 to 005, separators, numbers up to one far past int
// range, Y and N flags, angle brackets and control bytes.
const char* const kFragments[] = {
    "<35>", "<80>", "<01>", "<29>", "<97>", "000", "001", "002", "003", "004", "005", "~", "~~", "-", "-1", "-2", "0",
    "7", "20", "14", "800", "FFFF", "99999999999", " ", "\t", "//", "Y", "N", "x", "\xFF", "<", ">", "\r", "10~20~30~",
};

// Each line has zero to five parts; a part is one raw random byte with odds of 1 in 8, otherwise a
// fragment.
std::string randomLine(Rng& rng) {
    std::string line;
    const int parts = static_cast<int>(rng.below(6));
    for (int p = 0; p < parts; ++p) {
        if (rng.below(8) == 0) line += static_cast<char>(rng.below(256));
        else line += kFragments[rng.below(sizeof kFragments / sizeof kFragments[0])];
    }
    return line;
}

// Table sizes must stay within their kMax limits, key codes must be non-negative and PC key map
// entries must be at least -1; iLabel20Pos is either -1000 or an index into labels.
void checkLimits(const TModelDescription& md) {
    ASSERT_LE(md.aKeyCodes.size(), static_cast<size_t>(kMaxKeyCodes));
    ASSERT_LE(md.aPcKeyMap.size(), static_cast<size_t>(kMaxPcKeys));
    ASSERT_LE(md.aKeyLegends.size(), static_cast<size_t>(kMaxKeyLegends));
    for (int c : md.aKeyCodes) ASSERT_GE(c, 0);
    for (int k : md.aPcKeyMap) ASSERT_GE(k, -1);
    ASSERT_TRUE(md.iLabel20Pos == -1000 || (md.iLabel20Pos >= 0 && md.iLabel20Pos < static_cast<int>(md.labels.size())));
}

}  // namespace

TEST(RobustDescription, RandomSections) {
    Rng rng(31);
    for (int i = 0; i < 3000; ++i) {
        TextList list;
        // The type runs from -1 to kCalcTypeCount, one below and one past the valid range, and for
        // those two the tag falls back to "<35>".
        const int type = static_cast<int>(rng.below(kCalcTypeCount + 2)) - 1;
        std::string tag = "<";
        tag += isValidCalcType(type) ? modelNumber(type) : "35";
        tag += '>';
        list.push_back(tag);
        const int lines = static_cast<int>(rng.below(30));
        for (int l = 0; l < lines; ++l) list.push_back(randomLine(rng));
        // The closing tag is added only half of the time.
        if (rng.below(2)) list.push_back(tag);
        TModelDescription md;
        if (loadModelDescriptionFromList(list, type, md)) {
            checkLimits(md);
            (void)parseModelRecord(type, md.desc);
        }
    }
}

TEST(RobustDescription, MutatedValidSection) {
    const TextList valid = {
        "<35>", "000 10~20~30~0~0~800~100~200~110~210~120~220~0~12~1~2~0~5~6~13~",
        "001 0 14 1 Y A", "00120 14 2 N B", "001-1", "002 6", "003 -1", "004 SIN", "<35>",
    };
    Rng rng(5);
    int loaded = 0, parsed = 0;
    for (int i = 0; i < 4000; ++i) {
        TextList list = valid;
        const int edits = 1 + static_cast<int>(rng.below(3));
        for (int e = 0; e < edits; ++e) {
            auto& line = list[rng.below(static_cast<uint32_t>(list.size()))];
            if (line.empty() || rng.below(5) == 0) {
                line = randomLine(rng);
                continue;
            }
            const uint32_t pos = rng.below(static_cast<uint32_t>(line.size()));
            if (rng.below(2)) line[pos] = static_cast<char>(rng.below(256));
            else line.erase(pos, rng.below(4));
        }
        // Only types 14 and 15 are tried on this section.
        const int type = rng.below(2) ? 14 : 15;
        TModelDescription md;
        if (loadModelDescriptionFromList(list, type, md)) {
            ++loaded;
            checkLimits(md);
            if (parseModelRecord(type, md.desc)) {
                ++parsed;
                ASSERT_GE(md.desc.iRegCount, 0);
                ASSERT_GE(md.desc.iStatusBits, 0);
                ASSERT_GE(md.desc.iRomSize, 0);
            }
        }
    }
    // Both counts must be nonzero, so some mutated copies still load and parse and the checks
    // above actually run.
    EXPECT_GT(loaded, 0);
    EXPECT_GT(parsed, 0);
}

TEST(RobustDescription, RandomRecordsForEveryType) {
    Rng rng(77);
    for (int i = 0; i < 3000; ++i) {
        TcalcDesc d;
        const int fields = static_cast<int>(rng.below(24));
        for (int f = 0; f < fields; ++f) {
            // A record has 0 to 23 fields, each ended by '~'; a field is a number from -100 to
            // 2899, or a random line with odds of 1 in 4.
            d.sRecord += rng.below(4) == 0 ? randomLine(rng) : std::to_string(static_cast<int>(rng.below(3000)) - 100);
            d.sRecord += '~';
        }
        (void)parseModelRecord(static_cast<int>(rng.below(kCalcTypeCount)), d);
    }
}
