// A long drop: its placements run on a thread of their own, held here at a
// file of the test's choice through the file calls, while the windows go on
// answering; the progress window after a second by a clock the test sets;
// Cancel keeps what is done; no second drop meanwhile.

#include "classify/DropSession.h"
#include "framework/TaskbarProgress.h"
#include "tests/windows/HoldingCalls.h"
#include "tests/windows/Support.h"

#include <atomic>
#include <functional>
#include <thread>

namespace {

std::atomic<DWORD> g_now(0);

DWORD WINAPI TestClock()
{
    return g_now;
}

struct FindOwned {
    HWND owner;
    HWND found;
};

BOOL CALLBACK FindOwnedWindow(HWND window, LPARAM lParam)
{
    auto* search = reinterpret_cast<FindOwned*>(lParam);
    if (::GetWindow(window, GW_OWNER) != search->owner || !::IsWindowVisible(window))
        return TRUE;
    search->found = window;
    return FALSE;
}

// The visible window the class window owns: its progress window.
HWND ProgressWindowOf(HWND classWindow)
{
    FindOwned search = {classWindow, nullptr};
    ::EnumThreadWindows(::GetWindowThreadProcessId(classWindow, nullptr), FindOwnedWindow,
                        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring TextOf(HWND window)
{
    wchar_t text[512] = L"";
    ::SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 5000, nullptr);
    return text;
}

// The class window's timer, sent now rather than waited for.
void Tick(HWND classWindow)
{
    DWORD_PTR result = 0;
    ::SendMessageTimeoutW(classWindow, WM_TIMER, DropSession::kTimerId, 0, SMTO_NORMAL, 5000, &result);
}

const int kFiles = 5;
const int kHeld = 3;  // the file the worker is held at

// Five files dropped on class window 1, "docs", held at the third.
class LongDropTest : public SortingTest {
protected:
    void SetUp() override
    {
        SortingTest::SetUp();
        g_now = 1000;
        OpenDocsClass();
    }

    void TearDown() override
    {
        if (AfxGetMainWnd() != nullptr)
            Main().ClassWindow(1).SetDropSeams(nullptr, nullptr);
        if (!m_otherVolume.empty())
            RemoveTree(m_otherVolume);
        SortingTest::TearDown();
    }

    // file1.txt to file5.txt, on another volume where asked.
    void MakeSources(bool otherVolume = false, size_t size = 64)
    {
        std::wstring folder = Wide(m_sources);
        if (otherVolume) {
            m_otherVolume = MakeOtherVolumeFolder(L"fenlow-drop");
            ASSERT_FALSE(m_otherVolume.empty()) << "no folder on another volume (Z:\\dev\\shm)";
            folder = m_otherVolume;
        }
        m_paths.clear();
        for (int i = 1; i <= kFiles; ++i) {
            m_paths.push_back(folder + L"\\file" + std::to_wstring(i) + L".txt");
            WriteFileBytes(m_paths.back(), std::string(size, static_cast<char>('0' + i)));
        }
    }

    std::wstring Held() const { return m_paths[kHeld - 1]; }
    std::wstring Destination() const { return Wide(m_classFolder) + L"\\docs"; }

    // Drops the sources on class window 1 through calls held as given, and
    // runs whileHeld on a thread of its own once the worker is held there;
    // the worker goes on when it returns.
    void DropHeld(Hold where, std::function<void()> whileHeld)
    {
        HoldingCalls calls(where, Held());
        Main().ClassWindow(1).SetDropSeams(&calls, TestClock);
        m_bHeld = false;
        std::thread driver([&] {
            m_bHeld = calls.WaitUntilHeld();
            if (m_bHeld)
                whileHeld();
            calls.Release();
        });
        ::SendMessageW(ClassWindow(1), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(m_paths)), 0);
        driver.join();
        Main().ClassWindow(1).SetDropSeams(nullptr, nullptr);
        EXPECT_TRUE(m_bHeld) << "the worker never reached the file it is held at";
    }

    std::vector<std::wstring> m_paths;
    std::wstring m_otherVolume;
    bool m_bHeld = false;
};

// The windows answer while a file is being placed, and a second drop then,
// on any window, places nothing, says nothing and gives its list back.
TEST_F(LongDropTest, TheWindowsAnswerAndRefuseASecondDrop)
{
    SetSetting("ClassType", 1);
    MakeSources();
    WriteFileBytes(m_sources + "\\second.txt", "second");
    HWND main = MainWindow(), classWindow = ClassWindow(1), otherClass = ClassWindow(2);
    // The taskbar button takes progress from now on, where the system has one.
    ::SendMessageW(main, TaskbarButtonCreatedMessage(), 0, 0);
    EXPECT_TRUE(Main().HasTaskbarButton());
    struct Seen {
        bool mainAnswers, classAnswers, progressAnswers, mainEnabled, classEnabled;
        std::vector<bool> listsGiveBack;
    } seen = {};
    MessageBoxWatcher boxes;
    DropHeld(Hold::Lookup, [&] {
        seen.mainAnswers = Answers(main);
        seen.classAnswers = Answers(classWindow);
        g_now = 2000;
        Tick(classWindow);
        seen.progressAnswers = Answers(ProgressWindowOf(classWindow));
        seen.mainEnabled = ::IsWindowEnabled(main) != FALSE;
        seen.classEnabled = ::IsWindowEnabled(classWindow) != FALSE;
        for (HWND target : {classWindow, otherClass, main}) {
            HDROP second = MakeDrop(std::vector<std::string>{m_sources + "\\second.txt"});
            DWORD_PTR result = 0;
            ::SendMessageTimeoutW(target, WM_DROPFILES, reinterpret_cast<WPARAM>(second), 0, SMTO_NORMAL, 5000, &result);
            seen.listsGiveBack.push_back(::GlobalSize(second) == 0);
        }
    });

    EXPECT_TRUE(seen.mainAnswers);
    EXPECT_TRUE(seen.classAnswers);
    EXPECT_TRUE(seen.progressAnswers);
    EXPECT_FALSE(seen.mainEnabled);
    EXPECT_FALSE(seen.classEnabled);
    EXPECT_EQ(std::vector<bool>(3, true), seen.listsGiveBack);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ((std::vector<std::wstring>{L"file1.txt", L"file2.txt", L"file3.txt", L"file4.txt", L"file5.txt"}),
              FolderEntries(Destination()));
    EXPECT_EQ(std::vector<std::string>{"docs"}, FolderEntries(m_classFolder));
    EXPECT_EQ("", ItemText(main, IDC_BASE_FOLDER));
    EXPECT_TRUE(::IsWindowEnabled(main));
    EXPECT_TRUE(::IsWindowEnabled(classWindow));
    EXPECT_EQ(nullptr, ProgressWindowOf(classWindow));
}

// Shown once the drop has run a second by its clock, not before; it tells
// the class, the file, how many and how far.
TEST_F(LongDropTest, TheProgressWindowComesAfterASecondAndTellsWhere)
{
    SetSetting("ClassType", 1);
    MakeSources();
    m_paths[kHeld - 1] = Wide(m_sources) + L"\\caf\u00e9 \u2603 & co.txt";
    WriteFileBytes(m_paths[kHeld - 1], "held");
    HWND classWindow = ClassWindow(1);
    struct Seen {
        HWND before = nullptr, after = nullptr;
        std::wstring caption, file, count;
        LRESULT position = -1;
        bool copyBarShown = true;
    } seen;
    DropHeld(Hold::Lookup, [&] {
        g_now = 1999;
        Tick(classWindow);
        seen.before = ProgressWindowOf(classWindow);
        g_now = 2000;
        Tick(classWindow);
        seen.after = ProgressWindowOf(classWindow);
        seen.caption = TextOf(seen.after);
        seen.file = TextOf(::GetDlgItem(seen.after, IDC_PROGRESS_FILE));
        seen.count = TextOf(::GetDlgItem(seen.after, IDC_PROGRESS_COUNT));
        seen.position = ::SendDlgItemMessageW(seen.after, IDC_PROGRESS_BAR, PBM_GETPOS, 0, 0);
        seen.copyBarShown = ::IsWindowVisible(::GetDlgItem(seen.after, IDC_PROGRESS_COPY)) != FALSE;
    });

    EXPECT_EQ(nullptr, seen.before);
    ASSERT_NE(nullptr, seen.after);
    EXPECT_EQ(L"docs", seen.caption);
    EXPECT_EQ(L"caf\u00e9 \u2603 & co.txt", seen.file);
    EXPECT_EQ(L"3 of 5", seen.count);
    EXPECT_EQ(400, seen.position);  // two of five done
    EXPECT_FALSE(seen.copyBarShown);
    EXPECT_FALSE(::IsWindow(seen.after));
}

// A copy of 64 MB or more shows how far it has come: the size of its
// temporary file tells, where the system's copy says nothing (Wine's).
TEST_F(LongDropTest, ALargeCopyShowsHowFarItHasCome)
{
    SetSetting("ClassType", 1);
    MakeSources();
    WriteFileBytes(m_paths[kHeld - 1], std::string(64u << 20, 'x'));
    HWND classWindow = ClassWindow(1);
    struct Seen {
        bool copyBarShown = false;
        LRESULT copied = -1, overall = -1;
    } seen;
    DropHeld(Hold::HalfCopied, [&] {
        g_now = 2000;
        Tick(classWindow);
        HWND progress = ProgressWindowOf(classWindow);
        seen.copyBarShown = ::IsWindowVisible(::GetDlgItem(progress, IDC_PROGRESS_COPY)) != FALSE;
        seen.copied = ::SendDlgItemMessageW(progress, IDC_PROGRESS_COPY, PBM_GETPOS, 0, 0);
        seen.overall = ::SendDlgItemMessageW(progress, IDC_PROGRESS_BAR, PBM_GETPOS, 0, 0);
    });
    EXPECT_TRUE(seen.copyBarShown);
    EXPECT_EQ(500, seen.copied);
    EXPECT_EQ(500, seen.overall);  // two and a half of five
    EXPECT_EQ(std::string(64u << 20, 'x'), ReadFileBytes(Destination() + L"\\file3.txt"));
}

struct CancelCase {
    const char* what;
    DWORD classType;
    bool otherVolume;
    Hold hold;
    bool heldPlaced;  // the held file ends placed whole: it could not be stopped
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.what; }

class CancelTest : public LongDropTest, public testing::WithParamInterface<CancelCase> {};

// Files placed before stay, the held one is placed whole or not at all,
// the ones after are untouched, and nothing else is left behind.
TEST_P(CancelTest, KeepsWhatIsDoneAndLeavesTheRestUntouched)
{
    const CancelCase& c = GetParam();
    SetSetting("ClassType", c.classType);
    MakeSources(c.otherVolume);
    HWND classWindow = ClassWindow(1);
    DropHeld(c.hold, [&] {
        g_now = 2000;
        Tick(classWindow);
        HWND progress = ProgressWindowOf(classWindow);
        DWORD_PTR result = 0;
        ::SendMessageTimeoutW(::GetDlgItem(progress, IDCANCEL), BM_CLICK, 0, 0, SMTO_NORMAL, 5000, &result);
    });

    bool link = c.classType == 0;
    bool move = c.classType == 2;
    std::vector<std::wstring> placed;
    for (int i = 1; i <= kFiles; ++i) {
        std::wstring name = L"file" + std::to_wstring(i) + (link ? L".lnk" : L".txt");
        bool expected = i < kHeld || (i == kHeld && c.heldPlaced);
        if (expected)
            placed.push_back(name);
        SCOPED_TRACE(i);
        if (!link && expected) {
            EXPECT_EQ(std::string(64, static_cast<char>('0' + i)), ReadFileBytes(Destination() + L"\\" + name));
        }
        EXPECT_EQ(!(move && expected), PathExists(m_paths[static_cast<size_t>(i - 1)]));
    }
    EXPECT_EQ(placed, FolderEntries(Destination()));
    EXPECT_TRUE(::IsWindowEnabled(MainWindow()));
    EXPECT_TRUE(::IsWindowEnabled(classWindow));
}

const CancelCase kCancels[] = {
    {"LinkBeforeTheShortcut", 0, false, Hold::Lookup, false},
    {"CopyBeforeTheCopy", 1, false, Hold::Lookup, false},
    {"CopyDuringTheCopy", 1, false, Hold::HalfCopied, false},
    {"MoveBeforeTheMove", 2, false, Hold::Lookup, false},
    {"MoveDuringTheMove", 2, false, Hold::Move, true},
    {"MoveAcrossVolumesDuringTheCopy", 2, true, Hold::HalfCopied, false},
    {"MoveAcrossVolumesDeletingTheSource", 2, true, Hold::SourceDeletion, true},
};

INSTANTIATE_TEST_SUITE_P(Steps, CancelTest, testing::ValuesIn(kCancels),
                         [](const testing::TestParamInfo<CancelCase>& info) { return info.param.what; });

struct CancelWay {
    const char* what;
    std::function<void(HWND progress)> give;
};

class CancelWayTest : public LongDropTest, public testing::WithParamInterface<CancelWay> {};

// The button, Esc and the close box all cancel.
TEST_P(CancelWayTest, Cancels)
{
    SetSetting("ClassType", 1);
    MakeSources();
    HWND classWindow = ClassWindow(1);
    DropHeld(Hold::Lookup, [&] {
        g_now = 2000;
        Tick(classWindow);
        HWND progress = ProgressWindowOf(classWindow);
        GetParam().give(progress);
        // Taken once the button is off; the worker goes on after that.
        for (int waited = 0; waited < 5000 && ::IsWindowEnabled(::GetDlgItem(progress, IDCANCEL)); waited += 10)
            ::Sleep(10);
    });
    EXPECT_EQ((std::vector<std::wstring>{L"file1.txt", L"file2.txt"}), FolderEntries(Destination()));
}

const CancelWay kCancelWays[] = {
    {"Button", [](HWND progress) { ::PostMessageW(::GetDlgItem(progress, IDCANCEL), BM_CLICK, 0, 0); }},
    {"Esc", [](HWND progress) { ::PostMessageW(::GetDlgItem(progress, IDCANCEL), WM_KEYDOWN, VK_ESCAPE, 0x00010001); }},
    {"CloseBox", [](HWND progress) { ::PostMessageW(progress, WM_SYSCOMMAND, SC_CLOSE, 0); }},
};

INSTANTIATE_TEST_SUITE_P(Ways, CancelWayTest, testing::ValuesIn(kCancelWays),
                         [](const testing::TestParamInfo<CancelWay>& info) { return info.param.what; });

}  // namespace
