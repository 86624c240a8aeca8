// Names the ANSI code page cannot hold exactly, each with the file that its
// best-fit spelling would name lying beside it. A dropped file travels in
// UTF-16 and is placed under its exact name; nothing the user did not drop
// may be touched, and the rest of the drop goes on. Names the program keeps
// in the code page (the base folder, the start directory) still enter it
// only when it holds them exactly.

#include "res/resource.h"
#include "tests/windows/Shortcuts.h"
#include "tests/windows/Support.h"

#include <algorithm>

#include <objbase.h>
#include <shlobj.h>

namespace {

struct BestFitName {
    UINT codePage;
    const wchar_t* name;  // what the user has
    const wchar_t* twin;  // what its best-fit spelling names, beside it
};

const BestFitName kBestFitNames[] = {
    {932, L"caf\u00e9.txt", L"cafe.txt"},
    {932, L"a\u00a5b.txt", L"a\\b.txt"},                // the yen sign becomes the backslash
    {932, L"\u00b5.txt", L"\u03bc.txt"},                // the micro sign becomes a Greek mu
    {932, L"\xD83D\xDE00.txt", L"xy.txt"},              // no best fit: "??", a wildcard
    {932, L"1\u6708\u301c3\u6708.txt", L"1\u6708x3\u6708.txt"},  // the wave dash: 932 has only U+FF5E
    {932, L".caf\u00e9", L".cafe"},                    // its only "." leads: an empty title
    {1252, L"x\u2215y.txt", L"x\\y.txt"},               // division slash: "/"
    {1252, L"x\uff3cy.txt", L"x\\y.txt"},               // full-width backslash
    {1252, L"\uff43\uff41\uff54.txt", L"cat.txt"},      // full-width letters
    {1252, L"\u221e.txt", L"8.txt"},
    {1252, L"\xD83D\xDE00.txt", L"xy.txt"},
    {1252, L"1\u6708\u301c3\u6708.txt", L"1xx3x.txt"},
    {1252, L".\uff43\uff41\uff54", L".cat"},
    {936, L"\u00aa.txt", L"a.txt"},
    {936, L"x\u00b2y.txt", L"x2y.txt"},
    {936, L"a\u00a5b.txt", L"a\uffe5b.txt"},            // the yen sign becomes the full-width one
    {936, L"\xD83D\xDE00.txt", L"xy.txt"},
    {936, L"1\u6708\u301c3\u6708.txt", L"1\u6708x3\u6708.txt"},
    {936, L".\u00aa", L".a"},
};

std::vector<BestFitName> NamesOfThisCodePage()
{
    std::vector<BestFitName> names;
    for (const BestFitName& name : kBestFitNames)
        if (name.codePage == ::GetACP())
            names.push_back(name);
    return names;
}

#define SKIP_WITHOUT_TABLED_NAMES(names) \
    if ((names).empty())                 \
    GTEST_SKIP() << "no best-fit names are tabled for code page " << ::GetACP()

std::string Narrow(const std::wstring& wide)
{
    char text[1024] = "";
    ::WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, text, sizeof text, nullptr, nullptr);
    return text;
}

std::wstring FolderOf(const std::wstring& path)
{
    return path.substr(0, path.rfind(L'\\'));
}

TEST(ExactText, TakesOnlyWhatTheCodePageHoldsExactly)
{
    std::vector<BestFitName> names = NamesOfThisCodePage();
    SKIP_WITHOUT_TABLED_NAMES(names);
    for (const BestFitName& entry : names) {
        SCOPED_TRACE(Narrow(entry.name));
        CString ansi = "untouched";
        EXPECT_FALSE(AnsiFromWideExact(entry.name, &ansi));
        EXPECT_STREQ("untouched", ansi);
        EXPECT_TRUE(AnsiFromWideExact(entry.twin, &ansi));
    }
    CString ansi;
    EXPECT_FALSE(AnsiFromWideExact(L"half \xD83D pair", &ansi));  // an unpaired surrogate
    EXPECT_TRUE(AnsiFromWideExact(L"", &ansi));
    EXPECT_STREQ("", ansi);
    // A path must also fit the program's buffers.
    std::wstring longest(MAX_PATH - 1, L'p');
    EXPECT_TRUE(AnsiPathFromWide(longest.c_str(), &ansi));
    EXPECT_FALSE(AnsiPathFromWide((longest + L"p").c_str(), &ansi));
}

// Into a buffer, the plain conversion gives the text whole or the empty
// text: cut short, a name would read as another.
TEST(ExactText, WideFromAnsiIntoABufferGivesTheTextWholeOrNothing)
{
    struct Case {
        int capacity;
        bool fits;
        const wchar_t* expected;
    };
    const Case cases[] = {{8, true, L"abc"}, {4, true, L"abc"}, {3, false, L""}, {1, false, L""}};
    for (const Case& c : cases) {
        wchar_t buffer[8] = {L'x', L'x', L'x', L'x', L'x', L'x', L'x', L'\0'};
        EXPECT_EQ(c.fits, WideFromAnsi("abc", buffer, c.capacity)) << c.capacity;
        EXPECT_STREQ(c.expected, buffer) << c.capacity;
    }
}

struct PlaceCase {
    const char* how;
    DWORD classType;
    bool folder;           // the name is a folder's, holding a file
    bool shiftedShortcut;  // the name reached through a shortcut dropped with Shift
    const wchar_t* placedAfter;
};

std::wstring TitleOf(const std::wstring& name)
{
    return name.substr(0, name.rfind(L'.'));
}

class ExactDropTest : public SortingTest, public testing::WithParamInterface<PlaceCase> {
protected:
    void SetUp() override
    {
        SortingTest::SetUp();
        OpenDocsClass();
        PumpPending();
    }

    void TearDown() override
    {
        SetShiftKey(false);
        SortingTest::TearDown();
    }

    // What the drop leaves in the destination for the dropped name.
    std::vector<std::wstring> Placed(const std::wstring& name)
    {
        const PlaceCase& c = GetParam();
        std::vector<std::wstring> placed = {c.placedAfter};
        if (c.classType == 0)
            placed.push_back(TitleOf(name) + L".lnk");
        else if (c.classType == 2 || !c.folder)
            placed.push_back(name);
        std::sort(placed.begin(), placed.end());
        return placed;
    }

    std::wstring m_wideSources = Wide(m_sources);
    std::wstring m_destination = Wide(m_classFolder) + L"\\docs";
};

TEST_P(ExactDropTest, PlacesTheExactNameAndTouchesNeitherTheTwinNorAnythingElse)
{
    std::vector<BestFitName> names = NamesOfThisCodePage();
    SKIP_WITHOUT_TABLED_NAMES(names);
    const PlaceCase& c = GetParam();
    SetSetting("ClassType", c.classType);
    for (const BestFitName& entry : names) {
        SCOPED_TRACE(Narrow(entry.name));
        RemoveTree(m_sources);
        RemoveTree(m_classFolder + "\\docs");
        ::CreateDirectoryA(m_sources.c_str(), nullptr);
        std::wstring name = m_wideSources + L"\\" + entry.name;
        std::wstring twin = m_wideSources + L"\\" + entry.twin;
        ::CreateDirectoryW(FolderOf(twin).c_str(), nullptr);
        std::wstring content = name;
        if (c.folder) {
            ASSERT_TRUE(::CreateDirectoryW(name.c_str(), nullptr));
            ::CreateDirectoryW(twin.c_str(), nullptr);
            content = name + L"\\inside.txt";
            twin += L"\\inside.txt";
        }
        WriteFileBytes(content, "dropped");
        WriteFileBytes(twin, "twin");
        // What else is dropped lies apart, so the twin's folder holds only what the test made.
        std::wstring others = m_wideSources + L"\\others";
        ::CreateDirectoryW(others.c_str(), nullptr);
        WriteFileBytes(others + L"\\after.txt", "after");
        std::vector<std::wstring> twinFolderBefore = FolderEntries(FolderOf(twin));

        std::wstring first = name;
        if (c.shiftedShortcut) {
            first = others + L"\\to it.lnk";
            ASSERT_TRUE(WriteShortcut(first, name));
            SetShiftKey(true);
        }
        ::SendMessageA(ClassWindow(1), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({first, others + L"\\after.txt"})),
                       0);
        SetShiftKey(false);

        EXPECT_EQ(Placed(entry.name), FolderEntries(m_destination));
        EXPECT_EQ("twin", ReadFileBytes(twin));
        bool moved = c.classType == 2;
        if (moved && FolderOf(name) == FolderOf(twin))
            twinFolderBefore.erase(std::find(twinFolderBefore.begin(), twinFolderBefore.end(), std::wstring(entry.name)));
        EXPECT_EQ(twinFolderBefore, FolderEntries(FolderOf(twin)));
        std::wstring placedContent = m_destination + L"\\" + entry.name + (c.folder ? L"\\inside.txt" : L"");
        if (c.classType == 0) {
            EXPECT_EQ(name, TargetThroughIdList(m_destination + L"\\" + TitleOf(entry.name) + L".lnk"));
            EXPECT_EQ("dropped", ReadFileBytes(content));
        } else if (moved) {
            EXPECT_FALSE(PathExists(name));
            EXPECT_EQ("dropped", ReadFileBytes(placedContent));
        } else {
            EXPECT_EQ("dropped", ReadFileBytes(content));
            if (!c.folder) {
                EXPECT_EQ("dropped", ReadFileBytes(placedContent));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Types, ExactDropTest,
                         testing::Values(PlaceCase{"Link", 0, false, false, L"after.lnk"},
                                         PlaceCase{"Copy", 1, false, false, L"after.txt"},
                                         PlaceCase{"Move", 2, false, false, L"after.txt"},
                                         PlaceCase{"FolderLink", 0, true, false, L"after.lnk"},
                                         PlaceCase{"FolderCopy", 1, true, false, L"after.txt"},
                                         PlaceCase{"FolderMove", 2, true, false, L"after.txt"},
                                         PlaceCase{"ShiftedShortcut", 0, false, true, L"after.lnk"},
                                         PlaceCase{"ShiftedShortcutMove", 2, false, true, L"after.txt"}),
                         [](const testing::TestParamInfo<PlaceCase>& info) { return info.param.how; });

// The file system's own spelling decides, not the dropped one: a short
// name dropped places the entry under its own long name.
TEST_F(SortingTest, AShortNameDroppedPlacesTheEntryUnderItsLongName)
{
    std::vector<BestFitName> names = NamesOfThisCodePage();
    SKIP_WITHOUT_TABLED_NAMES(names);
    OpenDocsClass();
    SetSetting("ClassType", 1);
    std::wstring longName = std::wstring(L"long ") + names[0].name;
    std::wstring name = Wide(m_sources) + L"\\" + longName;
    WriteFileBytes(name, "dropped");
    wchar_t shortForm[MAX_PATH] = L"";
    ASSERT_NE(0u, ::GetShortPathNameW(name.c_str(), shortForm, MAX_PATH));
    if (std::wstring(shortForm) == name)
        GTEST_SKIP() << "the volume gives no short name";

    ::SendMessageA(ClassWindow(1), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({std::wstring(shortForm)})), 0);

    EXPECT_EQ(std::vector<std::wstring>{longName}, FolderEntries(Wide(m_classFolder) + L"\\docs"));
    EXPECT_EQ("dropped", ReadFileBytes(name));
}

class ExactMainDropTest : public ProgramTest {
protected:
    std::wstring Drop(const std::wstring& path)
    {
        ::SendMessageA(MainWindow(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({path})), 0);
        wchar_t shown[MAX_PATH] = L"";
        ::GetDlgItemTextW(MainWindow(), IDC_BASE_FOLDER, shown, MAX_PATH);
        return shown;
    }

    TempDir m_files;
    std::wstring m_wideFiles = Wide(m_files.Path());
};

TEST_F(ExactMainDropTest, AnInexactNameInAnExactFolderGivesThatFolder)
{
    std::vector<BestFitName> names = NamesOfThisCodePage();
    SKIP_WITHOUT_TABLED_NAMES(names);
    for (const BestFitName& entry : names) {
        SCOPED_TRACE(Narrow(entry.name));
        WriteFileBytes(m_wideFiles + L"\\" + entry.name, "x");
        ASSERT_EQ(L"C:\\before", Drop(L"C:\\before"));
        EXPECT_EQ(m_wideFiles, Drop(m_wideFiles + L"\\" + entry.name));
    }
}

TEST_F(ExactMainDropTest, AnInexactFolderLeavesTheBaseFolder)
{
    std::vector<BestFitName> names = NamesOfThisCodePage();
    SKIP_WITHOUT_TABLED_NAMES(names);
    for (const BestFitName& entry : names) {
        SCOPED_TRACE(Narrow(entry.name));
        std::wstring stem = entry.name;
        if (stem.size() <= 4 || stem.compare(stem.size() - 4, 4, L".txt") != 0)
            continue;  // the main window takes a dotted name for a file's, and its folder for the base
        std::wstring folder = m_wideFiles + L"\\in " + stem.substr(0, stem.size() - 4);
        ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
        WriteFileBytes(folder + L"\\inner.txt", "x");
        ASSERT_EQ(L"C:\\before", Drop(L"C:\\before"));
        EXPECT_EQ(L"C:\\before", Drop(folder + L"\\inner.txt"));  // its folder is the inexact one
        EXPECT_EQ(L"C:\\before", Drop(folder));                   // no dot: the folder itself
    }
}

// Started from a folder the code page cannot hold, the program keeps the
// folder's short form, and the class file goes there, not into the twin.
TEST_F(ProgramTest, AnInexactStartDirectoryIsKeptInItsShortForm)
{
    std::vector<BestFitName> names = NamesOfThisCodePage();
    SKIP_WITHOUT_TABLED_NAMES(names);
    std::wstring start = Wide(m_startDir.Path()) + L"\\" + names[0].name;
    std::wstring twin = Wide(m_startDir.Path()) + L"\\" + names[0].twin;
    ASSERT_TRUE(::CreateDirectoryW(start.c_str(), nullptr));
    // Many volumes keep no 8.3 names (switched off, ReFS, network shares);
    // there the program has no start directory at all.
    WIN32_FIND_DATAW found;
    HANDLE find = ::FindFirstFileW(start.c_str(), &found);
    ASSERT_NE(INVALID_HANDLE_VALUE, find);
    ::FindClose(find);
    if (found.cAlternateFileName[0] == L'\0')
        GTEST_SKIP() << "the volume gave the folder no 8.3 short name";
    ::CreateDirectoryW(FolderOf(twin).c_str(), nullptr);
    ::CreateDirectoryW(twin.c_str(), nullptr);
    ::DestroyWindow(MainWindow());
    PumpPending();
    ASSERT_TRUE(::SetCurrentDirectoryW(start.c_str()));
    ASSERT_TRUE(theApp.InitInstance());

    wchar_t shortForm[MAX_PATH] = L"";
    ::GetShortPathNameW(start.c_str(), shortForm, MAX_PATH);
    CString exact;
    ASSERT_TRUE(AnsiFromWideExact(shortForm, &exact));
    // A report names the class file as the program spells its path.
    MessageBoxWatcher boxes;
    Command(MainWindow(), IDC_LOAD);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ(std::wstring(shortForm) + L"\\tova.cls が見つかりませんでした。", boxes.Boxes()[0].text);
    Command(MainWindow(), IDC_SAVE);
    EXPECT_EQ(2628u, ReadFileBytes(start + L"\\tova.cls").size());
    EXPECT_TRUE(FolderEntries(twin).empty());
}

// With no start directory at all, the class file is nowhere: the built
// path would name the drive's root.
TEST_F(ProgramTest, NoStartDirectoryReportsABadPathAndTouchesNothing)
{
    ::DeleteFileA("C:\\tova.cls");
    Main().m_strStartDir = "";
    for (int command : {IDC_SAVE, IDC_LOAD}) {
        MessageBoxWatcher boxes;
        Command(MainWindow(), command);
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ(L"\\tova.cls には無効なﾊﾟｽが含まれています。", boxes.Boxes()[0].text);
        EXPECT_EQ(BoxIcon::Stop, boxes.Boxes()[0].icon);
    }
    EXPECT_FALSE(PathExists(std::string("C:\\tova.cls")));
}

}  // namespace
