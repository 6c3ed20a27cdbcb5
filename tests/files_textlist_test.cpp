/*
 * Checks that a list of text lines, including blank and high-byte lines, survives encoding and
 * decoding unchanged.
 */
#include <gtest/gtest.h>

#include "files/TextList.h"

using namespace orv;

TEST(TextList, EncodeDecodeRoundTripKeepsBlankLinesInTheMiddle) {
    const TextList lines = {"first", "", "  third with blanks  ", "\xE9\xFF", "last"};
    TextList back;
    ASSERT_TRUE(decodeTextList(encodeTextList(lines), back));
    EXPECT_EQ(back, lines);
}
