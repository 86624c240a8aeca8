#include "CodePages.h"
#include "framework/AfxString.h"

#include <gtest/gtest.h>

namespace {

// Code page 932 bytes: "表" is 0x95 0x5C, "ソ" is 0x83 0x5C, "ー" 0x81 0x5B,
// "怖" 0x95 0x7C, and the ideographic space is 0x81 0x40.
const char kSo[] = "\x83\x5C";
const char kFu[] = "\x95\x7C";

struct ScanCase {
    unsigned codePage;
    const char* text;
    char ch;
    int reverseFind;
};

class ReverseFindTest : public CodePageTest<ScanCase> {};

TEST_P(ReverseFindTest, NeverTakesATrailByteForTheCharacter)
{
    const ScanCase& c = GetParam();
    CString text(c.text);
    EXPECT_EQ(c.reverseFind, text.ReverseFind(c.ch));
}

INSTANTIATE_TEST_SUITE_P(
    Cp932, ReverseFindTest,
    testing::Values(ScanCase{932, "C:\\a\\b.txt", '\\', 4},
                    ScanCase{932, "C:\\\x95\x5C", '\\', 2},            // C:\表
                    ScanCase{932, "\x95\x5C\x83\x5C", '\\', -1},      // 表ソ: two trail bytes 0x5C
                    ScanCase{932, "a\\\x95\x5C\\b", '\\', 4},          // a\表\b
                    ScanCase{932, "\x95\x7C|", '|', 2},                // 怖|: trail byte 0x7C
                    ScanCase{932, "x.\x95\x2E", '.', 1},               // a lead byte with an ASCII-range trail
                    ScanCase{932, "\x81\\", '\\', -1},                 // the full-width backslash
                    ScanCase{932, "", '\\', -1},
                    ScanCase{932, "\x95", '\\', -1}));                 // cut after a lead byte

// Malformed bytes stand alone: none takes the ASCII byte after it along.
INSTANTIATE_TEST_SUITE_P(
    Utf8, ReverseFindTest,
    testing::Values(ScanCase{65001, "C:\\\xE8\xA1\xA8\\a", '\\', 6},  // C:\表\a
                    ScanCase{65001, "\x81\\", '\\', 1},               // a stray continuation byte
                    ScanCase{65001, "\xE8\\x\\", '\\', 3},            // a lead byte before "\"
                    ScanCase{65001, "\xF0\x9F\x98\\", '\\', 3},       // three bytes of a four-byte sequence
                    ScanCase{65001, "a.\xE3.", '.', 3},
                    ScanCase{65001, "\xF0\x9F\x98\x80*", '*', 4},      // 😀*
                    ScanCase{65001, "\xE8\xA1\xA8\xA8", '\xA8', 3},   // 表, then a stray A8
                    ScanCase{65001, "\xE0\x80\x80", '\x80', 2},        // an overlong form is no character
                    ScanCase{65001, "\xE8\xA1", '\xA1', 1}));           // cut inside 表

struct TrimCase {
    unsigned codePage;
    const char* text;
    const char* trimmed;
};

class TrimTest : public CodePageTest<TrimCase> {};

TEST_P(TrimTest, RemovesOnlySingleByteWhiteSpace)
{
    CString text(GetParam().text);
    text.TrimLeft();
    text.TrimRight();
    EXPECT_STREQ(GetParam().trimmed, text.GetString());
}

INSTANTIATE_TEST_SUITE_P(
    Cp932, TrimTest,
    testing::Values(TrimCase{932, "  name \t", "name"},
                    TrimCase{932, " \t\n\v\f\r", ""},
                    TrimCase{932, "\x81\x40name\x81\x40", "\x81\x40name\x81\x40"},  // ideographic spaces stay
                    TrimCase{932, " \x81\x40 ", "\x81\x40"},
                    TrimCase{932, "\x95\x5C ", "\x95\x5C"},                            // 表 then a space
                    TrimCase{932, "\x83\x20", "\x83\x20"},                             // trail byte 0x20 is not a space
                    TrimCase{932, "a b", "a b"},
                    TrimCase{932, "", ""}));

INSTANTIATE_TEST_SUITE_P(
    Utf8, TrimTest,
    testing::Values(TrimCase{65001, "\xE3\x80\x80name\xE3\x80\x80", "\xE3\x80\x80name\xE3\x80\x80"},  // U+3000
                    TrimCase{65001, " \xC2\xA0 ", "\xC2\xA0"},  // a no-break space stays
                    TrimCase{65001, "\t\xE8\xA1\xA8 ", "\xE8\xA1\xA8"},
                    TrimCase{65001, "\x83\x20", "\x83"},         // a stray byte, then a space
                    TrimCase{65001, "a\xE3 \t", "a\xE3"},        // a lead byte takes no space along
                    TrimCase{65001, "\xF0\x9F\x98 ", "\xF0\x9F\x98"}));

TEST(CStringValue, CopiesAreIndependentAndJoinsKeepBytes)
{
    CString first("abc");
    CString second = first;
    second += "def";
    EXPECT_STREQ("abc", first.GetString());
    EXPECT_STREQ("abcdef", second.GetString());
    second += second;
    EXPECT_STREQ("abcdefabcdef", second.GetString());
    second = second.GetString() + 3;  // assignment from its own buffer
    EXPECT_STREQ("defabcdef", second.GetString());
    EXPECT_EQ(9, second.GetLength());

    CString joined = CString(kFu) + "\\" + kSo;
    EXPECT_EQ(5, joined.GetLength());
    EXPECT_STREQ("\x95\x7C\\\x83\x5C", joined.GetString());
}

TEST(CStringValue, SlicesClampToTheText)
{
    CString text("abcdef");
    EXPECT_STREQ("ab", text.Left(2).GetString());
    EXPECT_STREQ("abcdef", text.Left(99).GetString());
    EXPECT_STREQ("", text.Left(-1).GetString());
    EXPECT_STREQ("cdef", text.Mid(2).GetString());
    EXPECT_STREQ("", text.Mid(9).GetString());
    EXPECT_STREQ("ef", text.Right(2).GetString());
}

TEST(CStringBuffer, ReleaseBufferTakesTheTextUpToItsZero)
{
    CString text;
    char* buffer = text.GetBuffer(10);
    buffer[0] = 'h';
    buffer[1] = 'i';
    buffer[2] = '\0';
    text.ReleaseBuffer();
    EXPECT_STREQ("hi", text.GetString());
    EXPECT_EQ(2, text.GetLength());
}

TEST(CStringFormat, FormatsSignedNumbers)
{
    CString text;
    text.Format("Unknown Error (%d) occurred.", -5);
    EXPECT_STREQ("Unknown Error (-5) occurred.", text.GetString());
}

}  // namespace
