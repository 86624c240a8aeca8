// Dropped paths and shortcut files the program did not make, through class
// window 1: each row says what lands in the destination, and nothing outside
// the destination may change. None of it is reported to the user.

#include "tests/windows/DropTest.h"
#include "tests/windows/Shortcuts.h"

namespace {

std::string RandomBytes(size_t size, unsigned seed)
{
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<char>(seed >> 16);
    }
    return bytes;
}

TEST_F(DropTest, DroppedPaths)
{
    std::string path259 = PathOfLength(259, "f");
    ASSERT_EQ(259u, path259.size());
    WriteFileBytes(path259, "259");
    ASSERT_EQ("259", ReadFileBytes(path259));
    std::string name259 = path259.substr(path259.rfind('\\') + 1);

    const std::vector<std::string> none;
    PathRow rows[] = {
        {"path of 259 bytes", 1, "docs", path259, {name259}},
        // The shell can hand over a longer path than the buffer takes; cut
        // to 259 bytes it would name the file above, which must stay.
        {"path of 260 bytes, moved", 2, "docs", path259 + "x", none},
        {"path of 263 bytes, moved", 2, "docs", path259 + ".bak", none},
        {"trailing spaces", 1, "docs", m_sources + "\\plain.txt  ", {"plain.txt"}},
        {"trailing dots", 1, "docs", m_sources + "\\plain.txt..", {"plain.txt"}},
        {"drive root", 1, "docs", "C:\\", none},
        {"UNC path to no server", 1, "docs", "\\\\no-such-server\\share\\plain.txt", none},
        {"class name CON", 1, "CON", m_sources + "\\plain.txt", none},
        {"class name NUL", 1, "NUL", m_sources + "\\plain.txt", none},
        {"class name holding backslashes", 1, "a\\b", m_sources + "\\plain.txt", none},
    };
    for (const PathRow& row : rows)
        ExpectDropped(row);
    EXPECT_EQ("259", ReadFileBytes(path259));
}

// 0x95 0x5C and 0x83 0x7C are "表" and "ポ" under 932, two ideographs under
// 936: each one character whose trail byte looks like a backslash or a bar.
TEST_F(DropTest, DoubleBytePaths)
{
    REQUIRE_CODE_PAGE(932, 936);
    WriteFileBytes(m_sources + "\\\x95\x5C.txt", "hyou");
    WriteFileBytes(m_sources + "\\\x83\x7C.txt", "po");
    ::CreateDirectoryA((m_sources + "\\\x95\x5C").c_str(), nullptr);
    WriteFileBytes(m_sources + "\\\x95\x5C\\in.txt", "in");

    PathRow rows[] = {
        {"trail byte 0x5C", 1, "docs", m_sources + "\\\x95\x5C.txt", {"\x95\x5C.txt"}},
        {"trail byte 0x5C, link", 0, "docs", m_sources + "\\\x95\x5C.txt", {"\x95\x5C.lnk"}},
        {"trail byte 0x7C", 1, "docs", m_sources + "\\\x83\x7C.txt", {"\x83\x7C.txt"}},
        {"folder ending in trail byte 0x5C", 1, "docs", m_sources + "\\\x95\x5C\\in.txt", {"in.txt"}},
        {"double-byte class name", 1, "\x95\x5C\x83\x7C", m_sources + "\\plain.txt", {"plain.txt"}},
    };
    for (const PathRow& row : rows)
        ExpectDropped(row);
}

// A path is read whole up to 259 UTF-16 units, however many bytes the code
// page would give it (a double-byte character is two bytes, one unit).
TEST_F(DropTest, LongDoubleBytePathsAreReadWhole)
{
    REQUIRE_CODE_PAGE(932, 936);
    const std::string hyo = "\x95\x5C";
    auto repeat = [&](size_t count) {
        std::string text;
        for (size_t i = 0; i < count; ++i)
            text += hyo;
        return text;
    };
    size_t sourceUnits = Wide(m_sources).size();
    ASSERT_LT(sourceUnits, 90u);
    // Two folders of 80 characters (a Linux name holds 255 bytes of UTF-8,
    // three a character), then the name: <sources>\<80>\<80>\<name>.txt.
    std::string folder = m_sources;
    for (int level = 0; level < 2; ++level) {
        folder += "\\" + repeat(80);
        ASSERT_TRUE(::CreateDirectoryA(folder.c_str(), nullptr));
    }
    std::string name = repeat(259 - (sourceUnits + 2 * 81 + 1 + 4));
    std::string path259 = folder + "\\" + name + ".txt";
    ASSERT_EQ(259u, Wide(path259).size());
    ASSERT_GT(path259.size(), 259u);
    WriteFileBytes(path259, "259");
    ASSERT_EQ("259", ReadFileBytes(path259));

    const std::vector<std::string> none;
    PathRow rows[] = {
        {"path of 259 units, copied", 1, "docs", path259, {name + ".txt"}},
        {"path of 259 units, linked", 0, "docs", path259, {name + ".lnk"}},
        // Cut to 259 units it would name the file above, which must stay.
        {"path of 260 units, moved", 2, "docs", path259 + "x", none},
    };
    for (const PathRow& row : rows)
        ExpectDropped(row);
    EXPECT_EQ("259", ReadFileBytes(path259));

    SetSetting("ClassType", 0);
    Drop({path259});
    EXPECT_EQ(path259, ReadShortcut(m_classFolder + "\\docs\\" + name + ".lnk").path);
}

// A cut path is skipped, and the paths after it still go.
TEST_F(DropTest, OverlongPathDoesNotStopTheNext)
{
    std::string path259 = PathOfLength(259, "f");
    WriteFileBytes(path259, "259");
    SetSetting("ClassType", 2);
    Enter("docs");
    Drop({path259 + "x", m_sources + "\\plain.txt"});
    EXPECT_EQ(std::vector<std::string>{"plain.txt"}, FolderEntries(m_classFolder + "\\docs"));
    EXPECT_EQ("259", ReadFileBytes(path259));
}

struct ShortcutRow {
    const char* what;
    DWORD classType;
    const char* link;
    std::vector<std::string> placed;
};

// Dropped with Shift, a shortcut counts by its target; one that cannot be
// read, or whose target is gone, places nothing and stays as it was.
TEST_F(DropTest, ShortcutFilesWithShift)
{
    std::string links = m_sources + "\\links";
    ::CreateDirectoryA(links.c_str(), nullptr);
    ::CreateDirectoryA((m_sources + "\\folder").c_str(), nullptr);
    WriteFileBytes(m_sources + "\\folder\\inside.txt", "inside");
    ASSERT_TRUE(WriteShortcut(links + "\\good.lnk", m_sources + "\\plain.txt"));
    ASSERT_TRUE(WriteShortcut(links + "\\missing.lnk", m_sources + "\\gone.txt"));
    ASSERT_TRUE(WriteShortcut(links + "\\folder.lnk", m_sources + "\\folder"));
    std::string good = ReadFileBytes(links + "\\good.lnk");
    ASSERT_GT(good.size(), 80u);
    WriteFileBytes(links + "\\empty.lnk", "");
    WriteFileBytes(links + "\\header.lnk", good.substr(0, 76));  // the header alone
    WriteFileBytes(links + "\\truncated.lnk", good.substr(0, good.size() / 2));
    WriteFileBytes(links + "\\random.lnk", RandomBytes(600, 7));
    WriteFileBytes(links + "\\random-header.lnk", good.substr(0, 20) + RandomBytes(600, 11));

    const std::vector<std::string> none;
    ShortcutRow rows[] = {
        {"valid shortcut", 1, "good.lnk", {"plain.txt"}},
        {"empty file", 1, "empty.lnk", none},
        {"header only", 1, "header.lnk", none},
        {"truncated", 1, "truncated.lnk", none},
        {"random bytes", 1, "random.lnk", none},
        {"shortcut header then random bytes", 1, "random-header.lnk", none},
        {"missing target", 1, "missing.lnk", none},
        {"missing target, link", 0, "missing.lnk", none},
        {"folder target, copy", 1, "folder.lnk", none},
        {"folder target, link", 0, "folder.lnk", {"folder.lnk"}},
        {"folder target, move", 2, "folder.lnk", {"folder"}},
    };
    std::string destination = m_classFolder + "\\docs";
    for (const ShortcutRow& row : rows) {
        SCOPED_TRACE(row.what);
        RemoveTree(destination);
        SetSetting("ClassType", row.classType);
        Enter("docs");
        auto before = Snapshot(m_temp.Path());
        MessageBoxWatcher watcher;

        SetShiftKey(true);
        Drop({links + "\\" + row.link});
        SetShiftKey(false);

        EXPECT_TRUE(watcher.Boxes().empty());
        if (row.placed.empty())
            EXPECT_TRUE(FolderEntries(destination).empty());
        else
            EXPECT_EQ(row.placed, FolderEntries(destination));
        auto after = Outside(Snapshot(m_temp.Path()), destination);
        auto expected = Outside(before, destination);
        if (row.classType == 2 && !row.placed.empty())  // the folder itself moved
            expected = Outside(expected, m_sources + "\\" + row.placed[0]);
        EXPECT_EQ(expected, after);
        if (row.classType == 2 && !row.placed.empty()) {
            ::MoveFileA((destination + "\\folder").c_str(), (m_sources + "\\folder").c_str());
        }
        if (!row.placed.empty() && row.classType == 0) {
            EXPECT_EQ(m_sources + "\\folder", ReadShortcut(destination + "\\folder.lnk").path);
        }
    }
    EXPECT_EQ("inside", ReadFileBytes(m_sources + "\\folder\\inside.txt"));
}

}  // namespace
