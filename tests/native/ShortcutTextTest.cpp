#include "CodePages.h"
#include "classify/PathChecks.h"
#include "classify/ShortcutText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Code page 932: "表" is 0x95 0x5C, its trail byte a backslash.
struct TextCase {
    const char* input;
    const char* expected;
};

class WorkingDirectoryTest : public testing::TestWithParam<TextCase> {};

TEST_P(WorkingDirectoryTest, TextBeforeTheLastRealBackslash)
{
    EXPECT_STREQ(GetParam().expected, WorkingDirectoryOf(GetParam().input).GetString());
}

INSTANTIATE_TEST_SUITE_P(
    Targets, WorkingDirectoryTest,
    testing::Values(TextCase{"C:\\work\\report.doc", "C:\\work"},
                    TextCase{"C:\\report.doc", "C:"},                  // a drive's root: no backslash kept
                    TextCase{"report.doc", ""},
                    TextCase{"\\\\server\\share\\report.doc", "\\\\server\\share"},
                    TextCase{"C:\\\x95\x5C\\a.txt", "C:\\\x95\x5C"},   // C:\表\a.txt
                    TextCase{"C:\\work\\\x95\x5C", "C:\\work"},        // C:\work\表
                    TextCase{"\x95\x5C", ""},
                    TextCase{"", ""}));

struct LinkTitleCase {
    unsigned codePage;
    std::string name;
    std::string title;
};

class LinkTitleTest : public CodePageTest<LinkTitleCase> {};

TEST_P(LinkTitleTest, TitleKeptTo255BytesOnACharacterBoundary)
{
    EXPECT_EQ(GetParam().title, LinkTitleOf(GetParam().name.c_str()).GetString());
}

const std::string kA252(252, 'a');

INSTANTIATE_TEST_SUITE_P(
    Cp932, LinkTitleTest,
    testing::Values(LinkTitleCase{932, "report.final.doc", "report.final"},
                    LinkTitleCase{932, "readme", "readme"},
                    LinkTitleCase{932, ".hidden", ""},
                    LinkTitleCase{932, "\x95\x5C.txt", "\x95\x5C"},
                    LinkTitleCase{932, std::string(300, 'a') + ".txt", std::string(255, 'a')},
                    LinkTitleCase{932, std::string(255, 'a'), std::string(255, 'a')},
                    // "a" then double-byte characters: 255 bytes end on a boundary.
                    LinkTitleCase{932, "a" + Repeat("\x95\x5C", 130) + ".txt", "a" + Repeat("\x95\x5C", 127)},
                    // The 128th double-byte character would straddle byte 255.
                    LinkTitleCase{932, Repeat("\x95\x5C", 130), Repeat("\x95\x5C", 127)},
                    LinkTitleCase{932, "a\x95", "a"}));  // a lead byte without its trail

INSTANTIATE_TEST_SUITE_P(
    Utf8, LinkTitleTest,
    testing::Values(LinkTitleCase{65001, "\xE8\xA1\xA8.txt", "\xE8\xA1\xA8"},
                    LinkTitleCase{65001, kA252 + kThreeByteUtf8 + ".txt", kA252 + kThreeByteUtf8},
                    LinkTitleCase{65001, kA252 + "a" + kThreeByteUtf8 + ".txt", kA252 + "a"},
                    LinkTitleCase{65001, kA252 + "aa" + kThreeByteUtf8, kA252 + "aa"},
                    LinkTitleCase{65001, kA252.substr(1) + kFourByteUtf8, kA252.substr(1) + kFourByteUtf8},
                    LinkTitleCase{65001, kA252 + kFourByteUtf8, kA252},
                    LinkTitleCase{65001, kA252 + "aa" + kFourByteUtf8, kA252 + "aa"},
                    LinkTitleCase{65001, Repeat(kThreeByteUtf8, 90), Repeat(kThreeByteUtf8, 85)},
                    LinkTitleCase{65001, "a" + Repeat(kThreeByteUtf8, 90), "a" + Repeat(kThreeByteUtf8, 84)},
                    // The name ends inside a sequence, or has malformed bytes next to the dot.
                    LinkTitleCase{65001, "x\xE8\xA1.txt", "x"},
                    LinkTitleCase{65001, "x\x81.txt", "x\x81"},
                    LinkTitleCase{65001, "x\xE8.\xA1", "x"}));

struct CheckCase {
    const char* path;
    bool expected;
};

class LinkExtensionTest : public testing::TestWithParam<CheckCase> {};

TEST_P(LinkExtensionTest, ExactLowerCaseEnding)
{
    EXPECT_EQ(GetParam().expected, EndsWithLinkExtension(GetParam().path)) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(Paths, LinkExtensionTest,
                         testing::Values(CheckCase{"C:\\a\\b.lnk", true},
                                         CheckCase{".lnk", true},
                                         CheckCase{"C:\\a\\b.LNK", false},
                                         CheckCase{"C:\\a\\b.Lnk", false},
                                         CheckCase{"C:\\a\\b.lnk.txt", false},
                                         CheckCase{"C:\\a\\blnk", false},
                                         CheckCase{"lnk", false},
                                         CheckCase{"", false}));

class WildcardTest : public testing::TestWithParam<CheckCase> {};

TEST_P(WildcardTest, StarOrQuestionMark)
{
    EXPECT_EQ(GetParam().expected, HasWildcard(GetParam().path)) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(Paths, WildcardTest,
                         testing::Values(CheckCase{"C:\\a\\*", true},
                                         CheckCase{"C:\\a\\b?.txt", true},
                                         CheckCase{"C:\\*\\b.txt", true},
                                         CheckCase{"C:\\a\\b.txt", false},
                                         CheckCase{"C:\\\x95\x5C", false},
                                         CheckCase{"", false}));

struct PathCase {
    unsigned codePage;
    const char* path;
    bool expected;
};

class AttributesLikeFindFirstTest : public CodePageTest<PathCase> {};

TEST_P(AttributesLikeFindFirstTest, OnlyWhereBothQueriesAgree)
{
    EXPECT_EQ(GetParam().expected, AttributesAnswerLikeFindFirst(GetParam().path)) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(Paths, AttributesLikeFindFirstTest,
                         testing::Values(PathCase{932, "C:\\a\\docs", true},
                                         PathCase{932, "C:\\\\docs", true},
                                         PathCase{932, "C:docs", true},
                                         PathCase{932, "docs", true},
                                         PathCase{932, "C:\\a\\..\\docs", true},
                                         PathCase{932, "C:\\a\\docs.d", true},
                                         // "表": its trail byte is no separator.
                                         PathCase{932, "C:\\a\\\x95\x5C", true},
                                         PathCase{932, "C:\\", false},
                                         PathCase{932, "C:", false},
                                         PathCase{932, "C:\\a\\docs\\", false},
                                         PathCase{932, "C:\\a\\docs/", false},
                                         PathCase{932, "C:\\a\\.", false},
                                         PathCase{932, "C:\\a\\..", false},
                                         PathCase{932, "C:\\a\\docs.", false},
                                         PathCase{932, "C:\\a\\docs ", false},
                                         PathCase{932, "C:\\a\\do*", false},
                                         PathCase{932, "C:\\a\\do?s", false},
                                         PathCase{932, "\\\\server\\share", false},
                                         PathCase{932, "//server/share", false},
                                         PathCase{932, "\\\\?\\C:\\a", false},
                                         PathCase{932, "", false},
                                         PathCase{932, "C:\\a\\\x95.", true},  // 0x2E is a trail byte here
                                         // Under UTF-8 a malformed byte takes no "." or "\\" along.
                                         PathCase{65001, "C:\\a\\\xE8\xA1\xA8", true},
                                         PathCase{65001, "C:\\a\\\xE8\xA1", true},
                                         PathCase{65001, "C:\\a\\\x95.", false},
                                         PathCase{65001, "C:\\a\\\xE3.", false},
                                         PathCase{65001, "C:\\a\\\xF0\x9F\x98\\", false}));

}  // namespace
