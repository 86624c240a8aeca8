// Names the ANSI code page cannot hold exactly, each with the file that its
// best-fit spelling would name lying beside it: nothing the user did not
// drop may be touched, and the rest of the drop goes on.

#include "res/resource.h"
#include "tests/windows/Support.h"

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
    {1252, L"x\u2215y.txt", L"x\\y.txt"},               // division slash: "/"
    {1252, L"x\uff3cy.txt", L"x\\y.txt"},               // full-width backslash
    {1252, L"\uff43\uff41\uff54.txt", L"cat.txt"},      // full-width letters
    {1252, L"\u221e.txt", L"8.txt"},
    {1252, L"\xD83D\xDE00.txt", L"xy.txt"},
    {936, L"\u00aa.txt", L"a.txt"},
    {936, L"x\u00b2y.txt", L"x2y.txt"},
    {936, L"a\u00a5b.txt", L"a\uffe5b.txt"},            // the yen sign becomes the full-width one
    {936, L"\xD83D\xDE00.txt", L"xy.txt"},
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

// Writes a shortcut to target and gives back the target as the shell
// link object then reads it, in UTF-16.
std::wstring WriteShortcutTo(const std::wstring& linkPath, const std::wstring& target)
{
    wchar_t stored[MAX_PATH] = L"";
    for (bool reading : {false, true}) {
        IShellLinkW* link = nullptr;
        IPersistFile* file = nullptr;
        if (SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                         reinterpret_cast<void**>(&link))) &&
            SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            if (!reading && SUCCEEDED(link->SetPath(target.c_str())))
                file->Save(linkPath.c_str(), TRUE);
            if (reading && SUCCEEDED(file->Load(linkPath.c_str(), STGM_READ)))
                link->GetPath(stored, MAX_PATH, nullptr, SLGP_UNCPRIORITY);
        }
        if (file != nullptr)
            file->Release();
        if (link != nullptr)
            link->Release();
    }
    return stored;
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

struct PlaceCase {
    const char* how;
    DWORD classType;
    bool shiftedShortcut;  // the name reached through a shortcut dropped with Shift
    const wchar_t* placedAfter;
};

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

    std::wstring m_wideSources = Wide(m_sources);
    std::wstring m_destination = Wide(m_classFolder) + L"\\docs";
};

TEST_P(ExactDropTest, TouchesNeitherTheTwinNorTheNameAndPlacesTheRest)
{
    std::vector<BestFitName> names = NamesOfThisCodePage();
    SKIP_WITHOUT_TABLED_NAMES(names);
    SetSetting("ClassType", GetParam().classType);
    int tested = 0;
    for (const BestFitName& entry : names) {
        SCOPED_TRACE(Narrow(entry.name));
        RemoveTree(m_sources);
        RemoveTree(m_classFolder + "\\docs");
        ::CreateDirectoryA(m_sources.c_str(), nullptr);
        std::wstring name = m_wideSources + L"\\" + entry.name;
        std::wstring twin = m_wideSources + L"\\" + entry.twin;
        ::CreateDirectoryW(FolderOf(twin).c_str(), nullptr);
        WriteFileBytes(name, "dropped");
        WriteFileBytes(twin, "twin");
        // What else is dropped lies apart, so the twin's folder holds only what the test made.
        std::wstring others = m_wideSources + L"\\others";
        ::CreateDirectoryW(others.c_str(), nullptr);
        WriteFileBytes(others + L"\\after.txt", "after");
        std::vector<std::wstring> twinFolderBefore = FolderEntries(FolderOf(twin));

        std::wstring first = name;
        if (GetParam().shiftedShortcut) {
            first = others + L"\\to it.lnk";
            // Windows keeps a shortcut's target in UTF-16; where the shell
            // link itself hands back another spelling, it points elsewhere.
            if (WriteShortcutTo(first, name) != name)
                continue;
            SetShiftKey(true);
        }
        ++tested;
        ::SendMessageA(ClassWindow(1), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({first, others + L"\\after.txt"})),
                       0);
        SetShiftKey(false);

        EXPECT_EQ(std::vector<std::wstring>{GetParam().placedAfter}, FolderEntries(m_destination));
        EXPECT_EQ("twin", ReadFileBytes(twin));
        EXPECT_EQ(twinFolderBefore, FolderEntries(FolderOf(twin)));
        EXPECT_EQ("dropped", ReadFileBytes(name));
    }
    if (tested == 0)
        GTEST_SKIP() << "this system's shell link reads every such target back in another spelling "
                        "(Wine keeps a shortcut's path in the ANSI code page)";
}

INSTANTIATE_TEST_SUITE_P(Types, ExactDropTest,
                         testing::Values(PlaceCase{"Link", 0, false, L"after.lnk"},
                                         PlaceCase{"Copy", 1, false, L"after.txt"},
                                         PlaceCase{"Move", 2, false, L"after.txt"},
                                         PlaceCase{"ShiftedShortcut", 0, true, L"after.lnk"}),
                         [](const testing::TestParamInfo<PlaceCase>& info) { return info.param.how; });

// The file system's own spelling decides, not the dropped one: a short
// name that the code page holds still names an entry it does not.
TEST_F(SortingTest, AShortNameOfAnInexactEntryIsSkipped)
{
    std::vector<BestFitName> names = NamesOfThisCodePage();
    SKIP_WITHOUT_TABLED_NAMES(names);
    OpenDocsClass();
    SetSetting("ClassType", 1);
    std::wstring name = Wide(m_sources) + L"\\long " + names[0].name;
    WriteFileBytes(name, "dropped");
    wchar_t shortForm[MAX_PATH] = L"";
    ASSERT_NE(0u, ::GetShortPathNameW(name.c_str(), shortForm, MAX_PATH));
    CString exact;
    if (!AnsiFromWideExact(shortForm, &exact))
        GTEST_SKIP() << "the volume gives no short name the code page holds: " << Narrow(shortForm);

    ::SendMessageA(ClassWindow(1), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({std::wstring(shortForm)})), 0);

    EXPECT_TRUE(FolderEntries(Wide(m_classFolder) + L"\\docs").empty());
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
        Main().m_strBaseFolder = "C:\\before";
        Main().UpdateData(FALSE);
        EXPECT_EQ(m_wideFiles, Drop(m_wideFiles + L"\\" + entry.name));
        EXPECT_STREQ(m_files.Path().c_str(), Main().m_strBaseFolder);
    }
}

TEST_F(ExactMainDropTest, AnInexactFolderLeavesTheBaseFolder)
{
    std::vector<BestFitName> names = NamesOfThisCodePage();
    SKIP_WITHOUT_TABLED_NAMES(names);
    for (const BestFitName& entry : names) {
        SCOPED_TRACE(Narrow(entry.name));
        std::wstring folder = m_wideFiles + L"\\in " + std::wstring(entry.name).substr(0, wcslen(entry.name) - 4);
        ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
        WriteFileBytes(folder + L"\\inner.txt", "x");
        Main().m_strBaseFolder = "C:\\before";
        Main().UpdateData(FALSE);
        EXPECT_EQ(L"C:\\before", Drop(folder + L"\\inner.txt"));  // its folder is the inexact one
        EXPECT_EQ(L"C:\\before", Drop(folder));                   // no dot: the folder itself
        EXPECT_STREQ("C:\\before", Main().m_strBaseFolder);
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
    CString expected;
    ASSERT_TRUE(AnsiFromWideExact(shortForm, &expected));
    EXPECT_STREQ(expected, Main().m_strStartDir);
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
