#include "classify/PathChecks.h"
#include "classify/ShortcutText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TextCase {
    const wchar_t* input;
    const wchar_t* expected;
};

class WorkingDirectoryTest : public testing::TestWithParam<TextCase> {};

TEST_P(WorkingDirectoryTest, TextBeforeTheLastBackslash)
{
    EXPECT_STREQ(GetParam().expected, WorkingDirectoryOf(GetParam().input));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, WorkingDirectoryTest,
    testing::Values(TextCase{L"C:\\work\\report.doc", L"C:\\work"},
                    TextCase{L"C:\\report.doc", L"C:"},  // a drive's root: no backslash kept
                    TextCase{L"report.doc", L""},
                    TextCase{L"\\\\server\\share\\report.doc", L"\\\\server\\share"},
                    TextCase{L"C:\\\u8868\\a.txt", L"C:\\\u8868"},  // C:\表\a.txt
                    TextCase{L"C:\\work\\\u8868", L"C:\\work"},     // C:\work\表
                    TextCase{L"\u8868", L""},
                    TextCase{L"", L""}));

// Two code pages as the title cut sees them: bytes per character, 0 for a
// character the code page cannot hold.
int Cp932Size(const wchar_t* character, int units)
{
    if (units != 1 || *character == L'\u00e9' || *character == L'\u301c')  // é and the wave dash: not in 932
        return 0;
    return *character < 0x80 ? 1 : 2;
}

int Utf8Size(const wchar_t* character, int units)
{
    if (units == 2)
        return 4;
    if (*character >= 0xD800 && *character <= 0xDFFF)
        return 0;  // half a pair
    return *character < 0x80 ? 1 : *character < 0x800 ? 2 : 3;
}

struct LinkTitleCase {
    AnsiSizeOfCharacter codePage;
    std::wstring name;
    std::wstring title;
};

void PrintTo(const LinkTitleCase& c, std::ostream* os) { *os << c.name.size() << " units"; }

class LinkTitleTest : public testing::TestWithParam<LinkTitleCase> {};

TEST_P(LinkTitleTest, TitleKeptShortOnACharacterBoundary)
{
    EXPECT_STREQ(GetParam().title.c_str(), LinkTitleOf(GetParam().name.c_str(), GetParam().codePage));
}

std::wstring Repeat(const std::wstring& unit, int count)
{
    std::wstring text;
    for (int i = 0; i < count; ++i)
        text += unit;
    return text;
}

const std::wstring kA252(252, L'a');
const std::wstring kHyo = L"\u8868";             // 表: two bytes in 932, three in UTF-8
const std::wstring kSmile = L"\xD83D\xDE00";     // 😀: a surrogate pair, four bytes in UTF-8
const std::wstring kA254(254, L'a');

// A title the code page holds: 255 bytes in it.
INSTANTIATE_TEST_SUITE_P(
    Cp932, LinkTitleTest,
    testing::Values(LinkTitleCase{Cp932Size, L"report.final.doc", L"report.final"},
                    LinkTitleCase{Cp932Size, L"readme", L"readme"},
                    LinkTitleCase{Cp932Size, L".hidden", L""},
                    LinkTitleCase{Cp932Size, L"a.", L"a"},
                    LinkTitleCase{Cp932Size, kHyo + L".txt", kHyo},
                    LinkTitleCase{Cp932Size, std::wstring(300, L'a') + L".txt", std::wstring(255, L'a')},
                    LinkTitleCase{Cp932Size, std::wstring(255, L'a'), std::wstring(255, L'a')},
                    // "a" then double-byte characters: 255 bytes end on a boundary.
                    LinkTitleCase{Cp932Size, L"a" + Repeat(kHyo, 130) + L".txt", L"a" + Repeat(kHyo, 127)},
                    // The 128th double-byte character would straddle byte 255.
                    LinkTitleCase{Cp932Size, Repeat(kHyo, 130), Repeat(kHyo, 127)}));

INSTANTIATE_TEST_SUITE_P(
    Utf8, LinkTitleTest,
    testing::Values(LinkTitleCase{Utf8Size, kHyo + L".txt", kHyo},
                    LinkTitleCase{Utf8Size, kA252 + kHyo + L".txt", kA252 + kHyo},
                    LinkTitleCase{Utf8Size, kA252 + L"a" + kHyo + L".txt", kA252 + L"a"},
                    LinkTitleCase{Utf8Size, kA252 + L"aa" + kHyo, kA252 + L"aa"},
                    LinkTitleCase{Utf8Size, kA252.substr(1) + kSmile, kA252.substr(1) + kSmile},
                    LinkTitleCase{Utf8Size, kA252 + kSmile, kA252},
                    LinkTitleCase{Utf8Size, kA252 + L"aa" + kSmile, kA252 + L"aa"},
                    LinkTitleCase{Utf8Size, Repeat(kHyo, 90), Repeat(kHyo, 85)},
                    LinkTitleCase{Utf8Size, L"a" + Repeat(kHyo, 90), L"a" + Repeat(kHyo, 84)}));

// A title the code page cannot hold: 255 UTF-16 units, a surrogate pair
// kept whole or left out whole.
INSTANTIATE_TEST_SUITE_P(
    NotInTheCodePage, LinkTitleTest,
    testing::Values(LinkTitleCase{Cp932Size, L"caf\u00e9.txt", L"caf\u00e9"},
                    LinkTitleCase{Cp932Size, L"1\u6708\u301c3\u6708.txt", L"1\u6708\u301c3\u6708"},
                    LinkTitleCase{Cp932Size, kSmile + L" smile.txt", kSmile + L" smile"},
                    LinkTitleCase{Cp932Size, L"." + kSmile, L""},
                    // Double-byte characters count one unit each here, not two bytes.
                    LinkTitleCase{Cp932Size, L"\u00e9" + Repeat(kHyo, 260), L"\u00e9" + Repeat(kHyo, 254)},
                    LinkTitleCase{Cp932Size, kA254 + L"\u00e9b.txt", kA254 + L"\u00e9"},
                    LinkTitleCase{Cp932Size, kA254 + kSmile + L".txt", kA254},
                    LinkTitleCase{Cp932Size, kA252 + L"a" + kSmile + L"b", kA252 + L"a" + kSmile},
                    LinkTitleCase{Utf8Size, kA254 + L"\xD83D.txt", kA254 + L"\xD83D"},  // an unpaired half
                    LinkTitleCase{Utf8Size, kA254 + L"\xD83D" + L"\xD83D\xDE00", kA254 + L"\xD83D"}));

struct CheckCase {
    const wchar_t* path;
    bool expected;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << std::wstring(c.path).size() << " units"; }

class LinkExtensionTest : public testing::TestWithParam<CheckCase> {};

TEST_P(LinkExtensionTest, ExactLowerCaseEnding)
{
    EXPECT_EQ(GetParam().expected, EndsWithLinkExtension(GetParam().path));
}

INSTANTIATE_TEST_SUITE_P(Paths, LinkExtensionTest,
                         testing::Values(CheckCase{L"C:\\a\\b.lnk", true},
                                         CheckCase{L".lnk", true},
                                         CheckCase{L"C:\\a\\\u00e0.lnk", true},
                                         CheckCase{L"C:\\a\\b.LNK", false},
                                         CheckCase{L"C:\\a\\b.Lnk", false},
                                         CheckCase{L"C:\\a\\b.lnk.txt", false},
                                         CheckCase{L"C:\\a\\blnk", false},
                                         CheckCase{L"C:\\a\\b\uff0elnk", false},  // a full-width dot
                                         CheckCase{L"lnk", false},
                                         CheckCase{L"", false}));

class WildcardTest : public testing::TestWithParam<CheckCase> {};

TEST_P(WildcardTest, StarOrQuestionMark)
{
    EXPECT_EQ(GetParam().expected, HasWildcard(GetParam().path));
}

INSTANTIATE_TEST_SUITE_P(Paths, WildcardTest,
                         testing::Values(CheckCase{L"C:\\a\\*", true},
                                         CheckCase{L"C:\\a\\b?.txt", true},
                                         CheckCase{L"C:\\*\\b.txt", true},
                                         CheckCase{L"C:\\a\\b.txt", false},
                                         CheckCase{L"C:\\\u8868", false},
                                         CheckCase{L"C:\\a\\\uff1f.txt", false},  // a full-width question mark
                                         CheckCase{L"", false}));

class AttributesLikeFindFirstTest : public testing::TestWithParam<CheckCase> {};

TEST_P(AttributesLikeFindFirstTest, OnlyWhereBothQueriesAgree)
{
    EXPECT_EQ(GetParam().expected, AttributesAnswerLikeFindFirst(GetParam().path));
}

INSTANTIATE_TEST_SUITE_P(Paths, AttributesLikeFindFirstTest,
                         testing::Values(CheckCase{L"C:\\a\\docs", true},
                                         CheckCase{L"C:\\\\docs", true},
                                         CheckCase{L"C:docs", true},
                                         CheckCase{L"docs", true},
                                         CheckCase{L"C:\\a\\..\\docs", true},
                                         CheckCase{L"C:\\a\\docs.d", true},
                                         CheckCase{L"C:\\a\\\u8868", true},
                                         CheckCase{L"C:\\a\\caf\u00e9", true},
                                         CheckCase{L"C:\\a\\\xD83D\xDE00", true},
                                         CheckCase{L"C:\\", false},
                                         CheckCase{L"C:", false},
                                         CheckCase{L"C:\\a\\docs\\", false},
                                         CheckCase{L"C:\\a\\docs/", false},
                                         CheckCase{L"C:\\a\\.", false},
                                         CheckCase{L"C:\\a\\..", false},
                                         CheckCase{L"C:\\a\\docs.", false},
                                         CheckCase{L"C:\\a\\docs ", false},
                                         CheckCase{L"C:\\a\\\u8868.", false},
                                         CheckCase{L"C:\\a\\do*", false},
                                         CheckCase{L"C:\\a\\do?s", false},
                                         CheckCase{L"\\\\server\\share", false},
                                         CheckCase{L"//server/share", false},
                                         CheckCase{L"\\\\?\\C:\\a", false},
                                         CheckCase{L"", false}));

class ExtendedLengthFormTest : public testing::TestWithParam<TextCase> {};

TEST_P(ExtendedLengthFormTest, PrefixForTheKindOfPath)
{
    EXPECT_STREQ(GetParam().expected, ExtendedLengthForm(GetParam().input));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ExtendedLengthFormTest,
    testing::Values(TextCase{L"C:\\a\\docs", L"\\\\?\\C:\\a\\docs"},
                    TextCase{L"C:\\", L"\\\\?\\C:\\"},
                    TextCase{L"\\\\server\\share\\docs", L"\\\\?\\UNC\\server\\share\\docs"},
                    TextCase{L"\\\\?\\C:\\a", L"\\\\?\\C:\\a"},
                    TextCase{L"\\\\?\\UNC\\server\\share", L"\\\\?\\UNC\\server\\share"},
                    TextCase{L"\\\\.\\COM1", L"\\\\.\\COM1"}));

TEST(JoinPath, OneBackslashBetweenFolderAndName)
{
    EXPECT_STREQ(L"C:\\a\\n", JoinPath(L"C:\\a", L"n"));
    EXPECT_STREQ(L"C:\\n", JoinPath(L"C:\\", L"n"));
    EXPECT_STREQ(L"\\\\?\\C:\\n", JoinPath(L"\\\\?\\C:\\", L"n"));
    EXPECT_STREQ(L"\\n", JoinPath(L"", L"n"));
}

}  // namespace
