/*
 * Checks how the sorting program, run as a 32-bit process on 64-bit Windows, handles file system
 * redirection. The fixture turns redirection off to plant namesake files in System32 and SysWOW64,
 * each holding its folder's name, and puts a file under the four Program Files and Common Files
 * folders whose text names its folder. The tests drive class windows and the main window with
 * WM_DROPFILES and then read the results, so the file contents show which view was followed.
 * CraftedLink takes shortcut files apart byte by byte so a test can attach environment, known
 * folder or special folder blocks and see which target a Shift-drop copies. Every test is skipped
 * unless the process runs under WOW64.
 */
#include "classify/Wow64.h"
#include "tests/windows/Shortcuts.h"
#include "tests/windows/Support.h"

#include <objbase.h>
#include <shlobj.h>

#include <cstdio>

namespace {

// Reason given to GTEST_SKIP when the process is not under WOW64.
const char kNoWow64[] =
    "this process is no 32-bit program on 64-bit Windows (an x86-64 build, or a 32-bit prefix): "
    "nothing is redirected";

// Under WOW64 this is the System32 path, which redirection maps to SysWOW64 for this process's
// file access. The buffer stays empty if the call fails.
std::wstring SystemFolder()
{
    wchar_t folder[MAX_PATH] = L"";
    ::GetSystemDirectoryW(folder, MAX_PATH);
    return folder;
}

// The call fails, leaving the buffer empty, where there is no WOW64 folder; SetUp asserts the
// result is not empty.
std::wstring Wow64Folder()
{
    wchar_t folder[MAX_PATH] = L"";
    ::GetSystemWow64DirectoryW(folder, MAX_PATH);
    return folder;
}

// An unset variable leaves the empty string; SetUp asserts each Program Files entry is set.
std::wstring Environment(const wchar_t* name)
{
    wchar_t value[MAX_PATH] = L"";
    ::GetEnvironmentVariableW(name, value, MAX_PATH);
    return value;
}

// Files seen with redirection off, as the 64-bit system sees them.
void WriteUnredirected(const std::wstring& path, const std::string& bytes)
{
    // RedirectionOff is a scope guard, so redirection is off for this thread only while the write
    // runs and comes back at the closing brace.
    RedirectionOff redirection;
    WriteFileBytes(path, bytes);
}

std::string ReadUnredirected(const std::wstring& path)
{
    RedirectionOff redirection;
    return ReadFileBytes(path);
}

bool ExistsUnredirected(const std::wstring& path)
{
    RedirectionOff redirection;
    return PathExists(path);
}

void RemoveUnredirected(const std::wstring& path)
{
    RedirectionOff redirection;
    RemoveTree(path);
}

void MakeFolderUnredirected(const std::wstring& path)
{
    RedirectionOff redirection;
    ::CreateDirectoryW(path.c_str(), nullptr);
}

// Namesakes in System32 and SysWOW64, each holding the name of its folder,
// a file and a folder (with one inside) only in System32, and the same
// file under both Program Files folders and both Common Files folders; all
// removed again at the end.
class Wow64Test : public SortingTest {
protected:
    void SetUp() override
    {
        SortingTest::SetUp();
        // Each later step relies on the 32-bit view, so the whole fixture is skipped elsewhere.
        if (!RunsUnderWow64())
            GTEST_SKIP() << kNoWow64;
        // With an empty path, m_wow64 + "\\" + kBoth would name a file at the drive root.
        ASSERT_FALSE(m_wow64.empty());
        // The namesakes hold their folder's name, so reading one later shows whether a path
        // reached System32 or SysWOW64.
        WriteUnredirected(m_system + L"\\" + kBoth, "System32");
        WriteUnredirected(m_wow64 + L"\\" + kBoth, "SysWOW64");
        WriteUnredirected(m_system + L"\\" + kOnly, "System32");
        // A folder with a dot in its name, and one inside it, present only in the 64-bit view; the
        // main window test drops both.
        MakeFolderUnredirected(m_system + L"\\" + kOnlyFolder);
        MakeFolderUnredirected(m_system + L"\\" + kOnlyFolder + L"\\inner");
        // Each tool.txt holds the label paired with its folder, so a copied file shows the folder
        // it came from.
        for (const auto& folder : m_programFolders) {
            ASSERT_FALSE(folder.first.empty());
            ::CreateDirectoryW((folder.first + L"\\fenlow-wow64").c_str(), nullptr);
            WriteFileBytes(folder.first + L"\\fenlow-wow64\\tool.txt", folder.second);
        }
        ::CreateDirectoryA(m_classFolder.c_str(), nullptr);
    }

    // The namesakes are removed from both folders with redirection off, then read back; an empty
    // read is taken to mean they are gone.
    void TearDown() override
    {
        for (const std::wstring& folder : {m_system, m_wow64}) {
            RemoveUnredirected(folder + L"\\" + kBoth);
            RemoveUnredirected(folder + L"\\" + kOnly);
        }
        RemoveUnredirected(m_system + L"\\" + kOnlyFolder);
        for (const std::wstring& folder : {m_system, m_wow64}) {
            EXPECT_EQ("", ReadUnredirected(folder + L"\\" + kBoth));
            EXPECT_EQ("", ReadUnredirected(folder + L"\\" + kOnly));
        }
        EXPECT_FALSE(ExistsUnredirected(m_system + L"\\" + kOnlyFolder));
        for (const auto& folder : m_programFolders)
            RemoveTree(folder.first + L"\\fenlow-wow64");
        SortingTest::TearDown();
    }

    // SendMessageW returns after the first class window has handled the drop, so the tests can
    // check its results straight away.
    void DropOnDocs(const std::vector<std::wstring>& paths)
    {
        ::SendMessageW(ClassWindow(1), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(paths)), 0);
    }

    static constexpr const wchar_t* kBoth = L"fenlow-wow64-both.txt";
    static constexpr const wchar_t* kOnly = L"fenlow-wow64-only.txt";
    static constexpr const wchar_t* kOnlyFolder = L"fenlow-wow64-only.dir";
    std::wstring m_system = SystemFolder();
    std::wstring m_wow64 = Wow64Folder();
    // The docs subfolder of the class folder, where the class named docs puts what it sorts.
    std::wstring m_destination = Wide(m_classFolder + "\\docs");
    // Order matters: the Shift test indexes these by the Base enum, so kProgramFiles64 through
    // kCommonFiles32 must match the first four entries.
    std::pair<std::wstring, std::string> m_programFolders[4] = {
        {Environment(L"ProgramW6432"), "Program Files"},
        {Environment(L"ProgramFiles(x86)"), "Program Files (x86)"},
        {Environment(L"CommonProgramW6432"), "Common Files"},
        {Environment(L"CommonProgramFiles(x86)"), "Common Files (x86)"},
    };
};

// Nesting must restore the previous state: after the inner guard ends, redirection is still off
// (the read still sees System32's namesake), and the guard keeps the last error set inside it.
// Only after the outer guard ends does System32 map back to SysWOW64.
TEST_F(Wow64Test, RedirectionComesBackAsItWasAndLeavesTheLastError)
{
    {
        RedirectionOff outer;
        {
            RedirectionOff inner;
            ::SetLastError(ERROR_FILE_EXISTS);
        }
        EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_EXISTS), ::GetLastError());
        EXPECT_EQ("System32", ReadFileBytes(m_system + L"\\" + kBoth));
    }
    EXPECT_EQ("SysWOW64", ReadFileBytes(m_system + L"\\" + kBoth));
}

TEST_F(Wow64Test, CopyAndMoveActOnTheSystem32FileDropped)
{
    // What the test stands on: a 32-bit program's view of System32.
    ASSERT_EQ("SysWOW64", ReadFileBytes(m_system + L"\\" + kBoth));
    // kOnly exists only in the 64-bit view, so finding it later proves the drop handler looked
    // there.
    ASSERT_FALSE(PathExists(m_system + L"\\" + kOnly));
    // A destination on another volume means the move cannot be a rename within one volume.
    std::wstring otherVolume = MakeOtherVolumeFolder(L"fenlow-wow64");
    ASSERT_FALSE(otherVolume.empty()) << "no folder on another volume (Z:\\dev\\shm)";
    // ClassType 1 is the copy mode and 2 the move mode, as the case names show.
    struct {
        const char* what;
        DWORD type;
        std::wstring classFolder;
    } cases[] = {
        {"Copy", 1, Wide(m_classFolder)},
        {"Move", 2, Wide(m_classFolder)},
        {"Move across volumes", 2, otherVolume},
    };
    OpenDocsClass();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The wide path is narrowed one character at a time, which keeps only ASCII paths intact.
        Main().ClassWindow(1).SetFolderAndUpdate(std::string(c.classFolder.begin(), c.classFolder.end()).c_str());
        SetItemText(ClassWindow(1), IDC_CLASS_NAME, "docs");
        std::wstring destination = c.classFolder + L"\\docs";
        // Emptied so entries left by an earlier case cannot satisfy this one.
        RemoveTree(destination);
        SetSetting("ClassType", c.type);

        DropOnDocs({m_system + L"\\" + kBoth, m_system + L"\\" + kOnly});

        EXPECT_EQ("System32", ReadFileBytes(destination + L"\\" + kBoth));
        EXPECT_EQ("System32", ReadFileBytes(destination + L"\\" + kOnly));
        // Exactly these two entries: nothing from SysWOW64 was added.
        EXPECT_EQ((std::vector<std::wstring>{kBoth, kOnly}), FolderEntries(destination));
        // A copy leaves each System32 source in place; a move must take it away, so its content is
        // no longer System32.
        EXPECT_EQ(c.type == 1, ReadUnredirected(m_system + L"\\" + kBoth) == "System32");
        EXPECT_EQ(c.type == 1, ReadUnredirected(m_system + L"\\" + kOnly) == "System32");
        // The SysWOW64 namesake is never touched, in any mode.
        EXPECT_EQ("SysWOW64", ReadUnredirected(m_wow64 + L"\\" + kBoth));
        // Redirection is back on: this thread sees the 32-bit view again.
        EXPECT_EQ("SysWOW64", ReadFileBytes(m_system + L"\\" + kBoth));
        // Puts the sources back after a move so the next case starts the same.
        WriteUnredirected(m_system + L"\\" + kBoth, "System32");
        WriteUnredirected(m_system + L"\\" + kOnly, "System32");
    }
    RemoveTree(otherVolume);
}

// The main window looks a dropped path up as the class windows do: in the
// 64-bit system's view, where a file dropped from System32 is.
TEST_F(Wow64Test, ADropOnTheMainWindowFindsWhatOnlySystem32Holds)
{
    // What the test stands on: none of them is in a 32-bit program's view.
    ASSERT_FALSE(PathExists(m_system + L"\\" + kOnly));
    // The folder cases rely on the dotted folder being invisible in the redirected view as well.
    ASSERT_FALSE(PathExists(m_system + L"\\" + kOnlyFolder));
    const std::wstring folder = m_system + L"\\" + kOnlyFolder;
    // baseFolder is the parent of each dropped path, as the main window shows it.
    const struct {
        std::wstring dropped;
        std::wstring baseFolder;
    } cases[] = {
        {m_system + L"\\" + kOnly, m_system},  // a dotted file
        {folder, m_system},                     // a dot in the folder's own name
        {folder + L"\\inner", folder},          // a dot above the folder
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dropped);
        ::SendMessageW(MainWindow(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({c.dropped})), 0);
        // The main window fills the base folder field only if it finds the dropped path, which
        // only the 64-bit view holds.
        EXPECT_EQ(c.baseFolder, Wide(ItemText(MainWindow(), IDC_BASE_FOLDER)));
    }
}

// Wine's shell link writes the header flags of the parts it saves and drops
// those set through IShellLinkDataList (measured with Wine 8); it ties no
// target to a known folder either.
bool ShellLinkWritesTheFlagsSet()
{
    // Tells the platforms apart by whether ntdll exports wine_get_version; true when it does not.
    return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") == nullptr;
}

// A shortcut file taken apart and put together byte by byte, after the
// published shell link format: the 76-byte header with its flags at 20,
// the item ID list, the link-info block, the strings, then the extra
// blocks up to a terminal block of four zero bytes.
class CraftedLink {
public:
    explicit CraftedLink(std::string bytes) : m_bytes(std::move(bytes)) {}

    const std::string& Bytes() const { return m_bytes; }
    // The flags are the little-endian dword at offset 20 of the header.
    unsigned Flags() const { return Dword(20); }

    // The path of the ID list's first items (all of them with -1).
    std::wstring IdListPath(int items = -1) const
    {
        // Without the ID list flag there is no list to read.
        if ((Flags() & kHasIdList) == 0)
            return L"";
        // The list starts after the header with its 2-byte total size; each item begins with its
        // own 2-byte size, which counts those two bytes, and a zero size ends the list.
        std::string list = m_bytes.substr(kHeaderSize + 2, Word(kHeaderSize));
        size_t end = 0;
        // Walks until items are taken, the list runs out, or the zero terminator is reached. With
        // items of 0x14 and 0x0A bytes and items 1, end becomes 0x14.
        for (int item = 0; item != items && end + 2 <= list.size() && Word(kHeaderSize + 2 + end) != 0; ++item)
            end += Word(kHeaderSize + 2 + end);
        // Cutting after the chosen items and adding a 2-byte zero gives a shorter, valid list
        // whose path is the folder those items reach.
        list = list.substr(0, end) + std::string(2, '\0');
        wchar_t path[MAX_PATH] = L"";
        // Lists with no file system path give the empty string.
        if (!::SHGetPathFromIDListW(reinterpret_cast<LPCITEMIDLIST>(list.data()), path))
            return L"";
        return path;
    }

    // Where in the ID list the items below folder start.
    unsigned BelowFolder(const std::wstring& folder) const
    {
        size_t end = 0;
        // Grows the list one item at a time and returns the byte offset just past the item whose
        // path equals folder, compared case-insensitively. This is the offset that known and
        // special folder blocks store.
        for (int items = 1; end + 2 <= Word(kHeaderSize); ++items) {
            end += Word(kHeaderSize + 2 + end);
            if (::lstrcmpiW(IdListPath(items).c_str(), folder.c_str()) == 0)
                return static_cast<unsigned>(end);
        }
        // Records a non-fatal failure and returns offset 0.
        ADD_FAILURE() << "no item ends at the folder";
        return 0;
    }

    // The local path of the link-info block, in the ANSI code page.
    std::string LinkInfoPath() const
    {
        if ((Flags() & kHasLinkInfo) == 0)
            return "";
        size_t info = LinkInfoStart();
        // Bit 0 of the dword at 8 of the link info block says a local path is present; the dword
        // at 16 is its offset from the block start.
        if ((Dword(info + 8) & 1) == 0)
            return "";
        // Using c_str makes the string end at the path's own terminating zero.
        return m_bytes.c_str() + info + Dword(info + 16);
    }

    std::vector<unsigned> BlockSignatures() const
    {
        std::vector<unsigned> signatures;
        // Each extra block starts with its size dword and then its signature dword. A size under
        // 8, such as the 4-byte zero terminal block, ends the walk, and at + 8 keeps reads inside
        // the bytes.
        for (size_t at = ExtraStart(); at + 8 <= m_bytes.size() && Dword(at) >= 8; at += Dword(at))
            signatures.push_back(Dword(at + 4));
        return signatures;
    }

    // Only the header, the ID list, the link info and the strings.
    CraftedLink WithoutBlocks() const
    {
        // Keeps everything up to the first extra block, appends the terminal block, and clears the
        // flags of blocks that no longer exist.
        CraftedLink link(m_bytes.substr(0, ExtraStart()) + std::string(4, '\0'));
        link.SetDword(20, Flags() & ~(kHasExpString | kHasDarwinId));
        return link;
    }

    CraftedLink WithBlock(const std::string& block) const
    {
        CraftedLink link = *this;
        // Inserts before the final 4 bytes so the terminal block stays last; this needs the bytes
        // to end with that block, as WithoutBlocks ensures.
        link.m_bytes.insert(link.m_bytes.size() - 4, block);
        // An environment block also gets the matching flag set in the header.
        if (Dword(block, 4) == kEnvironmentBlock)
            link.SetDword(20, Flags() | kHasExpString);
        return link;
    }

    static std::string EnvironmentBlock(const std::string& ansi, const std::wstring& wide)
    {
        // 0x314 bytes: size and signature, then a 260-byte ANSI field at 8 and a 520-byte wide
        // field at 268, since 268 + 520 = 0x314. The zero fill terminates shorter strings.
        std::string block(0x314, '\0');
        SetDword(&block, 0, 0x314);
        SetDword(&block, 4, kEnvironmentBlock);
        block.replace(8, ansi.size(), ansi);
        block.replace(268, 2 * wide.size(), reinterpret_cast<const char*>(wide.data()), 2 * wide.size());
        return block;
    }

    static std::string KnownFolderBlock(const GUID& folder, unsigned below)
    {
        // 0x1C bytes: size, signature, the 16-byte GUID at 8, and at 24 the ID list offset of the
        // items below that folder.
        std::string block(0x1C, '\0');
        SetDword(&block, 0, 0x1C);
        SetDword(&block, 4, 0xA000000B);
        block.replace(8, 16, reinterpret_cast<const char*>(&folder), 16);
        SetDword(&block, 24, below);
        return block;
    }

    static std::string SpecialFolderBlock(unsigned csidl, unsigned below)
    {
        // 16 bytes: size, signature, the CSIDL at 8, and at 12 the ID list offset of the items
        // below it.
        std::string block(0x10, '\0');
        SetDword(&block, 0, 0x10);
        SetDword(&block, 4, 0xA0000005);
        SetDword(&block, 8, csidl);
        SetDword(&block, 12, below);
        return block;
    }

    static const unsigned kHasExpString = 0x200;
    static const unsigned kNoKnownFolderTracking = 0x200000;
    static const unsigned kEnvironmentBlock = 0xA0000001;

private:
    static const size_t kHeaderSize = 76;
    static const unsigned kHasIdList = 0x1;
    static const unsigned kHasLinkInfo = 0x2;
    static const unsigned kHasUnicode = 0x80;
    static const unsigned kHasDarwinId = 0x1000;

    static unsigned Word(const std::string& bytes, size_t at)
    {
        // Reads little-endian, whatever the host's byte order.
        return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
    }
    static unsigned Dword(const std::string& bytes, size_t at) { return Word(bytes, at) | Word(bytes, at + 2) << 16; }
    static void SetDword(std::string* bytes, size_t at, unsigned value)
    {
        for (int i = 0; i < 4; ++i)
            (*bytes)[at + static_cast<size_t>(i)] = static_cast<char>(value >> (8 * i));
    }
    unsigned Word(size_t at) const { return Word(m_bytes, at); }
    unsigned Dword(size_t at) const { return Dword(m_bytes, at); }
    void SetDword(size_t at, unsigned value) { SetDword(&m_bytes, at, value); }

    // The link info follows the header plus, if present, the ID list with its 2-byte size field.
    size_t LinkInfoStart() const { return kHeaderSize + ((Flags() & kHasIdList) ? 2 + Word(kHeaderSize) : 0); }
    size_t ExtraStart() const
    {
        // Skips the link info by its leading size dword, then each string whose flag bit 0x4
        // through 0x40 is set. Each string is a 2-byte character count followed by that many
        // characters; a Unicode string of 10 characters takes 2 + 20 = 22 bytes.
        size_t at = LinkInfoStart() + ((Flags() & kHasLinkInfo) ? Dword(LinkInfoStart()) : 0);
        for (unsigned field = 0x4; field <= 0x40; field <<= 1) {
            if (Flags() & field)
                at += 2 + Word(at) * ((Flags() & kHasUnicode) ? 2 : 1);
        }
        return at;
    }

    std::string m_bytes;
};

// {7C5A40EF-A0FB-4BFC-874A-C0F2E0B9FA8E}, the 32-bit Program Files in both views.
const GUID kProgramFilesX86 = {0x7c5a40ef, 0xa0fb, 0x4bfc, {0x87, 0x4a, 0xc0, 0xf2, 0xe0, 0xb9, 0xfa, 0x8e}};
const GUID kProgramFiles = {0x905e63b6, 0xc1bf, 0x494e, {0xb2, 0x9c, 0x65, 0xb7, 0x32, 0xd3, 0xd2, 0x1a}};
const GUID kProgramFilesCommon = {0xf7f1ed05, 0x9f6d, 0x47a2, {0xaa, 0xae, 0x29, 0xd3, 0x17, 0xc6, 0xf0, 0x66}};
const GUID kSystem = {0x1ac14e77, 0x02e7, 0x4e5d, {0xb7, 0x44, 0x2e, 0xb1, 0xae, 0x51, 0x98, 0xb7}};

// The file each shortcut is first written to: under which folder.
enum Base { kProgramFiles64, kProgramFiles32, kCommonFiles64, kCommonFiles32, kSystem32, kSysWow64 };
// Which extra block, if any, is added to the shortcut before it is dropped.
enum Tie { kNoTie, kEnvironment, kEnvironmentAnsi, kKnownFolder, kKnownFolderInsideAnItem, kSpecialFolder };

// environmentPath is used only by the environment ties, knownFolder only by the known folder ties,
// and csidl only by the special folder tie.
struct ShiftCase {
    const char* what;
    Base base;
    Tie tie;
    const wchar_t* environmentPath;
    const GUID* knownFolder;
    unsigned csidl;
    // The folder whose file a Shift-drop in Copy mode copies.
    const char* copied;
};

// A tie to a folder or variable names the target's place; the ID list is
// written for another folder wherever that tells the two apart.
const ShiftCase kShiftCases[] = {
    {"plain, Program Files", kProgramFiles64, kNoTie, nullptr, nullptr, 0, "Program Files"},
    {"plain, Program Files (x86)", kProgramFiles32, kNoTie, nullptr, nullptr, 0, "Program Files (x86)"},
    {"plain, System32", kSystem32, kNoTie, nullptr, nullptr, 0, "System32"},
    {"plain, SysWOW64", kSysWow64, kNoTie, nullptr, nullptr, 0, "SysWOW64"},
    {"%ProgramFiles%", kProgramFiles32, kEnvironment, L"%ProgramFiles%\\fenlow-wow64\\tool.txt", nullptr, 0,
     "Program Files"},
    {"%ProgramFiles(x86)%", kProgramFiles64, kEnvironment, L"%ProgramFiles(x86)%\\fenlow-wow64\\tool.txt", nullptr, 0,
     "Program Files (x86)"},
    {"%CommonProgramFiles%", kCommonFiles32, kEnvironment, L"%CommonProgramFiles%\\fenlow-wow64\\tool.txt", nullptr,
     0, "Common Files"},
    {"%SystemRoot%\\System32", kSysWow64, kEnvironment, L"%SystemRoot%\\System32\\fenlow-wow64-both.txt", nullptr, 0,
     "System32"},
    {"%programfiles% in ANSI only", kProgramFiles32, kEnvironmentAnsi, L"%programfiles%\\fenlow-wow64\\tool.txt",
     nullptr, 0, "Program Files"},
    {"known folder Program Files", kProgramFiles32, kKnownFolder, nullptr, &kProgramFiles, 0, "Program Files"},
    {"known folder Program Files (x86)", kProgramFiles32, kKnownFolder, nullptr, &kProgramFilesX86, 0,
     "Program Files (x86)"},
    {"known folder Common Files", kCommonFiles32, kKnownFolder, nullptr, &kProgramFilesCommon, 0, "Common Files"},
    {"known folder System32", kSysWow64, kKnownFolder, nullptr, &kSystem, 0, "System32"},
    {"known folder offset inside an item", kProgramFiles32, kKnownFolderInsideAnItem, nullptr, &kProgramFiles, 0,
     "Program Files (x86)"},
    {"special folder Program Files", kProgramFiles32, kSpecialFolder, nullptr, nullptr, 0x26, "Program Files"},
    {"special folder Common Files", kCommonFiles32, kSpecialFolder, nullptr, nullptr, 0x2B, "Common Files"},
    {"special folder System32", kSysWow64, kSpecialFolder, nullptr, nullptr, 0x25, "System32"},
};

TEST_F(Wow64Test, AShiftDroppedShortcutSortsTheTargetThe64BitSystemMeans)
{
    // For each Base, the folder whose item offset a block stores and the file the shortcut is
    // first written to.
    const std::pair<std::wstring, std::wstring> bases[] = {
        {m_programFolders[0].first, m_programFolders[0].first + L"\\fenlow-wow64\\tool.txt"},
        {m_programFolders[1].first, m_programFolders[1].first + L"\\fenlow-wow64\\tool.txt"},
        {m_programFolders[2].first, m_programFolders[2].first + L"\\fenlow-wow64\\tool.txt"},
        {m_programFolders[3].first, m_programFolders[3].first + L"\\fenlow-wow64\\tool.txt"},
        {m_system, m_system + L"\\" + kBoth},
        {m_wow64, m_wow64 + L"\\" + kBoth},
    };
    std::wstring links = Wide(m_temp / "links");
    ::CreateDirectoryW(links.c_str(), nullptr);
    OpenDocsClass();
    SetSetting("ClassType", 1);
    for (const ShiftCase& c : kShiftCases) {
        SCOPED_TRACE(c.what);
        const auto& base = bases[c.base];
        ASSERT_TRUE(WriteShortcut(links + L"\\base.lnk", base.second));
        // Stripping the blocks leaves only the ID list and link info pointing at the base file, so
        // any other target can come only from the tie added below.
        CraftedLink link = CraftedLink(ReadFileBytes(links + L"\\base.lnk")).WithoutBlocks();
        ASSERT_EQ(base.second, link.IdListPath());
        // For example, if the items up to Program Files (x86) take 0x60 bytes, below is 0x60.
        unsigned below = link.BelowFolder(base.first);
        switch (c.tie) {
        case kNoTie:
            break;
        case kEnvironment:
            link = link.WithBlock(CraftedLink::EnvironmentBlock("", c.environmentPath));
            break;
        case kEnvironmentAnsi: {
            std::wstring wide = c.environmentPath;
            // The path is narrowed character by character into the ANSI field only, which works
            // for ASCII paths; the wide field is left empty.
            link = link.WithBlock(CraftedLink::EnvironmentBlock(std::string(wide.begin(), wide.end()), L""));
            break;
        }
        case kKnownFolder:
            link = link.WithBlock(CraftedLink::KnownFolderBlock(*c.knownFolder, below));
            break;
        case kKnownFolderInsideAnItem:
            // Adding 2 puts the offset inside an item instead of at an item boundary; for this
            // case the expected copy is the ID list's own target.
            link = link.WithBlock(CraftedLink::KnownFolderBlock(*c.knownFolder, below + 2));
            break;
        case kSpecialFolder:
            link = link.WithBlock(CraftedLink::SpecialFolderBlock(c.csidl, below));
            break;
        }
        WriteFileBytes(links + L"\\crafted.lnk", link.Bytes());
        RemoveTree(m_destination);

        // With Shift held, the drop sorts the shortcut's target; Shift is released before the
        // checks.
        SetShiftKey(true);
        DropOnDocs({links + L"\\crafted.lnk"});
        SetShiftKey(false);

        std::wstring name = c.base == kSystem32 || c.base == kSysWow64 ? kBoth : L"tool.txt";
        EXPECT_EQ(std::vector<std::wstring>{name}, FolderEntries(m_destination));
        // The copied text names the folder the file came from, which shows the view that was
        // followed.
        EXPECT_EQ(c.copied, ReadFileBytes(m_destination + L"\\" + name));
    }
}

TEST_F(Wow64Test, ShortcutsWrittenNameTheTargetDroppedAndTieItToNothing)
{
    OpenDocsClass();
    // ClassType 0 makes the docs class write shortcuts, named after each dropped file with .lnk,
    // as the cases below expect.
    SetSetting("ClassType", 0);
    DropOnDocs({m_system + L"\\" + kBoth, m_system + L"\\" + kOnly});
    std::wstring made = Wide(m_temp / "made");
    ::CreateDirectoryW(made.c_str(), nullptr);
    std::wstring programFiles64 = m_programFolders[0].first + L"\\fenlow-wow64\\tool.txt";
    std::wstring programFiles32 = m_programFolders[1].first + L"\\fenlow-wow64\\tool.txt";
    // CreateShortcut returns 1 on success; these two shortcuts point into both Program Files
    // folders.
    ASSERT_EQ(1, CClassDlg::CreateShortcut((made + L"\\64.lnk").c_str(), programFiles64.c_str()));
    ASSERT_EQ(1, CClassDlg::CreateShortcut((made + L"\\32.lnk").c_str(), programFiles32.c_str()));

    struct {
        std::wstring link;
        std::wstring target;
    } cases[] = {
        {m_destination + L"\\fenlow-wow64-both.lnk", m_system + L"\\" + kBoth},
        {m_destination + L"\\fenlow-wow64-only.lnk", m_system + L"\\" + kOnly},
        {made + L"\\64.lnk", programFiles64},
        {made + L"\\32.lnk", programFiles32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.link);
        CraftedLink link(ReadFileBytes(c.link));
        ASSERT_FALSE(link.Bytes().empty());
        // The no-tracking flag is checked only where the shell link keeps the flags set on it.
        if (ShellLinkWritesTheFlagsSet()) {
            EXPECT_TRUE(link.Flags() & CraftedLink::kNoKnownFolderTracking);
        }
        // None of the three ways to tie a target to a variable or folder may appear, so the ID
        // list alone names the target.
        EXPECT_FALSE(link.Flags() & CraftedLink::kHasExpString);
        for (unsigned signature : link.BlockSignatures()) {
            EXPECT_NE(0xA0000001u, signature);  // environment variables
            EXPECT_NE(0xA0000005u, signature);  // special folder
            EXPECT_NE(0xA000000Bu, signature);  // known folder
        }
        EXPECT_EQ(c.target, link.IdListPath());
        std::string linkInfoPath = link.LinkInfoPath();
        // The link info is optional; when it holds a local path, that path must agree with the ID
        // list.
        if (!linkInfoPath.empty()) {
            EXPECT_EQ(c.target, Wide(linkInfoPath));
        }
        // Resolving the written shortcut must give back the dropped path itself.
        EXPECT_STREQ(c.target.c_str(), CClassDlg::ResolveShortcut(c.link.c_str()));
    }
}

}  // namespace
