#include "CodePages.h"
#include "framework/Mbcs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FitCase {
    unsigned codePage;
    std::string text;
    int limit;
    int fitted;
};

class FitOnBoundaryTest : public CodePageTest<FitCase> {};

TEST_P(FitOnBoundaryTest, NeverCutsACharacter)
{
    const FitCase& c = GetParam();
    EXPECT_EQ(c.fitted, mbcs::FitOnBoundary(c.text.data(), static_cast<int>(c.text.size()), c.limit));
}

INSTANTIATE_TEST_SUITE_P(
    Cp932, FitOnBoundaryTest,
    testing::Values(FitCase{932, "ab\x95\x5C", 3, 2},  // ab表
                    FitCase{932, "ab\x95\x5C", 4, 4},
                    FitCase{932, "ab\x95\x5C", 10, 4},
                    FitCase{932, "a\x95", 2, 1}));  // a lead byte without its trail is left out

INSTANTIATE_TEST_SUITE_P(
    Utf8, FitOnBoundaryTest,
    testing::Values(FitCase{65001, "ab" + kThreeByteUtf8, 3, 2},
                    FitCase{65001, "ab" + kThreeByteUtf8, 4, 2},
                    FitCase{65001, "ab" + kThreeByteUtf8, 5, 5},
                    FitCase{65001, "a" + kFourByteUtf8, 4, 1},
                    FitCase{65001, "a" + kFourByteUtf8, 5, 5},
                    FitCase{65001, "\xF4\x8F\xBF\xBF", 4, 4},  // U+10FFFF, the last code point
                    // The text ends inside a sequence: its start is left out.
                    FitCase{65001, "ab\xE8", 10, 2},
                    FitCase{65001, "ab\xE8\xA1", 10, 2},
                    FitCase{65001, "ab\xF0\x9F\x98", 10, 2},
                    FitCase{65001, "a\xE0\xA0", 10, 1},
                    // Lead bytes that stood alone only because the byte after them
                    // broke their sequence: cut from that byte, they would start one.
                    FitCase{65001, "ab\xE3\xE8\xA1", 10, 2},
                    FitCase{65001, "a\xE0\xE0\xE0", 10, 1},
                    FitCase{65001, "a\xE3" "b", 2, 1},
                    // Malformed bytes stand alone and stay, and so does what follows them.
                    FitCase{65001, "a\x81", 10, 2},
                    FitCase{65001, "a\xE8" "b", 10, 3},
                    FitCase{65001, "a\xE0\x80", 10, 3},        // no sequence starts with an overlong form
                    FitCase{65001, "\xC0\xAF", 1, 1},          // overlong "/", U+0000 and U+FFFF
                    FitCase{65001, "\xE0\x80\x80", 2, 2},
                    FitCase{65001, "\xF0\x8F\xBF\xBF", 3, 3},
                    FitCase{65001, "\xED\xA0\x80", 2, 2},      // a surrogate
                    FitCase{65001, "\xF4\x90\x80\x80", 3, 3},  // past U+10FFFF
                    FitCase{65001, "\xF5\x80\x80\x80", 3, 3}));

}  // namespace
