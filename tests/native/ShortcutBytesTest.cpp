#include "classify/ShortcutBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TextCase {
    const wchar_t* input;
    const wchar_t* expected;
};

class SixtyFourBitVariablesTest : public testing::TestWithParam<TextCase> {};

TEST_P(SixtyFourBitVariablesTest, RenamesOnlyTheVariablesOfThe32BitFolders)
{
    EXPECT_STREQ(GetParam().expected, WithSixtyFourBitVariables(GetParam().input));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SixtyFourBitVariablesTest,
    testing::Values(TextCase{L"%ProgramFiles%\\app\\x.exe", L"%ProgramW6432%\\app\\x.exe"},
                    TextCase{L"%programfiles%\\x.exe", L"%ProgramW6432%\\x.exe"},
                    TextCase{L"%CommonProgramFiles%\\x.dll", L"%CommonProgramW6432%\\x.dll"},
                    TextCase{L"%ProgramFiles(x86)%\\x.exe", L"%ProgramFiles(x86)%\\x.exe"},
                    TextCase{L"%SystemRoot%\\System32\\x.exe", L"%SystemRoot%\\System32\\x.exe"},
                    TextCase{L"%HOMEDRIVE%%ProgramFiles%", L"%HOMEDRIVE%%ProgramW6432%"},
                    // Pairs count from the left: here "%\\%" is one.
                    TextCase{L"C:\\100%\\%ProgramFiles%", L"C:\\100%\\%ProgramFiles%"},
                    TextCase{L"%ProgramFiles", L"%ProgramFiles"},
                    TextCase{L"%%ProgramFiles%%", L"%%ProgramFiles%%"},
                    TextCase{L"", L""}));

// Shortcut bytes in the published layout, cut down to what is read here.
class LinkBuilder {
public:
    LinkBuilder& AddFlags(unsigned flags)
    {
        m_flags |= flags;
        return *this;
    }
    // Items of these sizes, each filled with its own size.
    LinkBuilder& IdList(std::initializer_list<unsigned> itemSizes)
    {
        m_flags |= 0x1;
        for (unsigned size : itemSizes) {
            m_idList += Word(size);
            m_idList += std::string(size - 2, static_cast<char>(size));
        }
        m_idList += Word(0);
        return *this;
    }
    LinkBuilder& Block(const std::string& block)
    {
        m_blocks += block;
        return *this;
    }
    LinkBuilder& Tail(const std::string& tail)
    {
        m_tail = tail;
        return *this;
    }
    std::string Bytes() const
    {
        std::string header = Dword(76) + std::string("\x01\x14\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46", 16) +
                             Dword(m_flags) + std::string(52, '\0');
        std::string bytes = header;
        if (m_flags & 0x1)
            bytes += Word(static_cast<unsigned>(m_idList.size())) + m_idList;
        // A name string, in UTF-16, which the reader steps over.
        if (m_flags & 0x4)
            bytes += Word(3) + std::string("n\0a\0m\0", 6);
        return bytes + m_blocks + Dword(0) + m_tail;
    }

    static std::string Word(unsigned value) { return std::string{static_cast<char>(value), static_cast<char>(value >> 8)}; }
    static std::string Dword(unsigned value) { return Word(value) + Word(value >> 16); }

private:
    unsigned m_flags = 0;
    std::string m_idList;
    std::string m_blocks;
    std::string m_tail;
};

const std::string kProgramFiles("\xB6\x63\x5E\x90\xBF\xC1\x4E\x49\xB2\x9C\x65\xB7\x32\xD3\xD2\x1A", 16);
const std::string kProgramFilesX86("\xEF\x40\x5A\x7C\xFB\xA0\xFC\x4B\x87\x4A\xC0\xF2\xE0\xB9\xFA\x8E", 16);
const std::string kSystem("\x77\x4E\xC1\x1A\xE7\x02\x5D\x4E\xB7\x44\x2E\xB1\xAE\x51\x98\xB7", 16);

std::string KnownFolder(const std::string& id, unsigned below)
{
    return LinkBuilder::Dword(0x1C) + LinkBuilder::Dword(0xA000000B) + id + LinkBuilder::Dword(below);
}

std::string SpecialFolder(unsigned csidl, unsigned below)
{
    return LinkBuilder::Dword(0x10) + LinkBuilder::Dword(0xA0000005) + LinkBuilder::Dword(csidl) +
           LinkBuilder::Dword(below);
}

std::string Environment(const std::string& ansi, const std::u16string& wide)
{
    std::string block = LinkBuilder::Dword(0x314) + LinkBuilder::Dword(0xA0000001) + std::string(780, '\0');
    block.replace(8, ansi.size(), ansi);
    for (size_t i = 0; i < wide.size(); ++i)
        block.replace(268 + 2 * i, 2, LinkBuilder::Word(wide[i]));
    return block;
}

struct TieCase {
    const char* what;
    std::string bytes;
    SplitFolder folder;
    size_t below;
};

void PrintTo(const TieCase& c, std::ostream* os) { *os << c.what; }

// The ID list's items: 20 bytes (the computer), 25 (the drive), 30 (the
// folder), 40 (the file); the folder ends at 75.
LinkBuilder Items() { return LinkBuilder().IdList({20, 25, 30, 40}); }

class TieTest : public testing::TestWithParam<TieCase> {};

TEST_P(TieTest, FindsTheSplitFolderTheIdListIsTiedTo)
{
    const TieCase& c = GetParam();
    StoredTarget target;
    ASSERT_TRUE(ReadStoredTarget(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size(), &target));
    ASSERT_NE(nullptr, target.pIdList);
    EXPECT_EQ(117u, target.nIdListSize);
    EXPECT_EQ(c.folder, target.folder);
    EXPECT_EQ(c.below, target.nBelowFolder);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, TieTest,
    testing::Values(TieCase{"none", Items().Bytes(), SplitFolder::None, 0},
                    TieCase{"known folder Program Files", Items().Block(KnownFolder(kProgramFiles, 75)).Bytes(),
                            SplitFolder::ProgramFiles, 75},
                    TieCase{"known folder System", Items().Block(KnownFolder(kSystem, 75)).Bytes(), SplitFolder::System,
                            75},
                    TieCase{"after a name string", Items().AddFlags(0x84).Block(KnownFolder(kSystem, 75)).Bytes(),
                            SplitFolder::System, 75},
                    TieCase{"known folder both views agree on",
                            Items().Block(KnownFolder(kProgramFilesX86, 75)).Bytes(), SplitFolder::None, 0},
                    TieCase{"offset inside an item", Items().Block(KnownFolder(kProgramFiles, 70)).Bytes(),
                            SplitFolder::None, 0},
                    TieCase{"offset past the list", Items().Block(KnownFolder(kProgramFiles, 400)).Bytes(),
                            SplitFolder::None, 0},
                    TieCase{"special folder Program Files", Items().Block(SpecialFolder(0x26, 75)).Bytes(),
                            SplitFolder::ProgramFiles, 75},
                    TieCase{"special folder Common Files", Items().Block(SpecialFolder(0x2B, 45)).Bytes(),
                            SplitFolder::CommonFiles, 45},
                    TieCase{"special folder System", Items().Block(SpecialFolder(0x25, 75)).Bytes(), SplitFolder::System,
                            75},
                    TieCase{"special folder SysWOW64", Items().Block(SpecialFolder(0x29, 75)).Bytes(),
                            SplitFolder::None, 0},
                    // The known folder is the newer word on the same tie.
                    TieCase{"known folder over special folder",
                            Items().Block(SpecialFolder(0x26, 75)).Block(KnownFolder(kProgramFilesX86, 75)).Bytes(),
                            SplitFolder::None, 0},
                    TieCase{"block running past the end",
                            Items().Tail(KnownFolder(kProgramFiles, 75).substr(0, 20)).Bytes(), SplitFolder::None, 0}));

TEST(ReadStoredTarget, ReadsTheEnvironmentPathInUtf16OrElseInTheCodePage)
{
    std::string both = Items().Block(Environment("%ProgramFiles%\\a.exe", u"%ProgramFiles%\\\u00e9.exe")).Bytes();
    std::string ansi = Items().Block(Environment("%ProgramFiles%\\a.exe", u"")).Bytes();
    std::string none = Items().Bytes();
    StoredTarget target;
    ASSERT_TRUE(ReadStoredTarget(reinterpret_cast<const unsigned char*>(both.data()), both.size(), &target));
    EXPECT_STREQ(L"%ProgramFiles%\\\u00e9.exe", target.strEnvironmentPath);
    target = StoredTarget();
    ASSERT_TRUE(ReadStoredTarget(reinterpret_cast<const unsigned char*>(ansi.data()), ansi.size(), &target));
    EXPECT_STREQ(L"", target.strEnvironmentPath);
    EXPECT_STREQ("%ProgramFiles%\\a.exe", target.pszEnvironmentPathAnsi);
    target = StoredTarget();
    ASSERT_TRUE(ReadStoredTarget(reinterpret_cast<const unsigned char*>(none.data()), none.size(), &target));
    EXPECT_TRUE(target.strEnvironmentPath.IsEmpty());
    EXPECT_EQ(nullptr, target.pszEnvironmentPathAnsi);
}

TEST(ReadStoredTarget, OnlyAShortcutIsRead)
{
    std::string link = Items().Bytes();
    std::string otherClass = link;
    otherClass[4] = 0x02;
    std::string cut = link.substr(0, 80);  // the ID list runs past the end
    // The last item runs over the terminator.
    std::string unterminated = link;
    unterminated[76 + 2 + 20 + 25 + 30] = 42;
    StoredTarget target;
    EXPECT_FALSE(ReadStoredTarget(reinterpret_cast<const unsigned char*>(otherClass.data()), otherClass.size(), &target));
    EXPECT_FALSE(ReadStoredTarget(reinterpret_cast<const unsigned char*>(link.data()), 75, &target));
    EXPECT_TRUE(ReadStoredTarget(reinterpret_cast<const unsigned char*>(cut.data()), cut.size(), &target));
    EXPECT_EQ(nullptr, target.pIdList);
    EXPECT_TRUE(
        ReadStoredTarget(reinterpret_cast<const unsigned char*>(unterminated.data()), unterminated.size(), &target));
    EXPECT_EQ(nullptr, target.pIdList);
}

}  // namespace
