// Leaving, and the end of the session, while a drop runs, also from under a
// message box or the option dialog: the drop is cancelled, what has begun
// ends with the windows answering meanwhile, and then the leave goes on as
// it always did. No window or object goes while the worker can reach it.

#include "tests/windows/HoldingCalls.h"
#include "tests/windows/ProgramEnd.h"
#include "tests/windows/SessionEnd.h"
#include "tests/windows/Support.h"
#include "tests/windows/WindowWatcher.h"

#include <atomic>
#include <memory>
#include <thread>

namespace {

const int kStayed = 77;  // the exit code of the quit the test posts itself

// The progress window never comes: its watcher watches for the modal windows.
DWORD WINAPI FrozenClock()
{
    return 0;
}

// A case's modal is what is open when the drop comes; its route is
// "WM_CLOSE", "close box", "Restart Manager" or "sign-out".
class LeaveDuringDropTest : public SortingTest, public testing::WithParamInterface<LeaveCase> {
protected:
    void SetUp() override
    {
        SortingTest::SetUp();
        StartProbedMainWindow();
        ASSERT_NE(nullptr, AfxGetMainWnd());
        PumpPending();
    }

    void TearDown() override
    {
        g_ends.workRunning = nullptr;
        SortingTest::TearDown();
    }

    bool SignOut() const { return std::string(GetParam().route) == "sign-out"; }

    // The leave the case names, from another program; the sender of a
    // session's end waits for the answers and so runs on a thread of its own.
    void Leave(HWND main)
    {
        std::string route = GetParam().route;
        if (route == "WM_CLOSE")
            ::PostMessageW(main, WM_CLOSE, 0, 0);
        else if (route == "close box")
            ::PostMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0);
        else
            m_sessionEnd = std::make_unique<SessionEnd>(m_uiThread, TRUE, SignOut() ? 0 : ENDSESSION_CLOSEAPP);
    }

    DWORD m_uiThread = ::GetCurrentThreadId();
    std::unique_ptr<SessionEnd> m_sessionEnd;
};

TEST_P(LeaveDuringDropTest, CancelsWaitsForTheWorkerAndLeavesAsAlways)
{
    SetSetting("AutoSave", 1);
    SetSetting("ClassType", 1);
    SetItemText(MainWindow(), IDC_BASE_FOLDER, m_classFolder);
    Command(MainWindow(), IDC_CLASS_BUTTON_BASE + 1);
    Command(MainWindow(), IDC_CLASS_BUTTON_BASE + 2);
    HWND main = MainWindow(), classWindow = ClassWindow(1);
    SetItemText(classWindow, IDC_CLASS_NAME, "docs");
    WatchClassHandlers(classWindow);
    std::vector<std::wstring> paths;
    for (int i = 1; i <= 5; ++i) {
        paths.push_back(Wide(m_sources) + L"\\file" + std::to_wstring(i) + L".txt");
        WriteFileBytes(paths.back(), "data");
    }
    HoldingCalls calls(Hold::HalfCopied, paths[2]);
    g_ends.workRunning = [&calls] { return !calls.WorkerEnded(); };
    Main().ClassWindow(1).SetDropSeams(&calls, FrozenClock);

    std::string modal = GetParam().modal;
    auto drop = [&] { ::PostMessageW(classWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(paths)), 0); };
    // The drop comes once the modal window is up (where there is none, the
    // class window's own activation posts it again, and it is refused).
    ActivationWatcher watcher("#32770", [&](HWND) { drop(); });
    if (modal == "option dialog") {
        ::PostMessageW(main, WM_COMMAND, IDC_OPTION, 0);
    } else if (modal == "refusal box") {
        ::PostMessageW(ClassWindow(2), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({"C:\\any.txt"})), 0);
    } else {
        drop();
    }

    bool cancelled = false, answeredWhileWaiting = false, savedBeforeTheEndReturned = false;
    std::thread driver([&] {
        if (calls.WaitUntilHeld()) {
            Leave(main);
            cancelled = calls.WaitUntilCancelled();
            if (m_sessionEnd != nullptr && SignOut()) {
                m_sessionEnd->AllAgreed();  // the end has returned
                savedBeforeTheEndReturned = PathExists(m_startDir / "tova.cls");
            }
            answeredWhileWaiting = Answers(main) && Answers(classWindow);
        }
        calls.Release();
        // Windows would end the process after a sign-out; here the program
        // stays, and the quit waits for the drop's end.
        if (SignOut())
            ::PostThreadMessageW(m_uiThread, WM_QUIT, kStayed, 0);
    });
    UINT_PTR giveUp = GiveUpAfter(30000);
    int exitCode = theApp.Run();
    ::KillTimer(nullptr, giveUp);
    driver.join();
    bool allAgreed = m_sessionEnd == nullptr || m_sessionEnd->AllAgreed();

    if (modal != "none") {
        EXPECT_TRUE(watcher.Fired()) << "the " << modal << " never came up";
    }
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(answeredWhileWaiting);
    EXPECT_TRUE(allAgreed);
    // The two files before the held one stay; its copy never took its name,
    // and the rest were not begun.
    EXPECT_EQ((std::vector<std::wstring>{L"file1.txt", L"file2.txt"}), FolderEntries(Wide(m_classFolder) + L"\\docs"));
    for (const std::wstring& path : paths)
        EXPECT_TRUE(PathExists(path));
    std::string classFile = ReadFileBytes(m_startDir / "tova.cls");
    EXPECT_EQ(m_classFolder + '\0', classFile.substr(0, m_classFolder.size() + 1));
    if (SignOut()) {
        EXPECT_TRUE(savedBeforeTheEndReturned);
        EXPECT_TRUE(::IsWindow(main));
        EXPECT_EQ(kStayed, exitCode);
        Main().ClassWindow(1).SetDropSeams(nullptr, nullptr);
        return;
    }
    EXPECT_EQ(0, exitCode);
    EXPECT_EQ(nullptr, AfxGetMainWnd());
    EXPECT_FALSE(::IsWindow(main));
    EXPECT_EQ(1, g_ends.nMainDeleted);
    EXPECT_FALSE(g_ends.bDeletedWhileClassHandlerRan);
    EXPECT_FALSE(g_ends.bDeletedWhileWorkRan);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, LeaveDuringDropTest,
    testing::Values(LeaveCase{"none", "WM_CLOSE"}, LeaveCase{"none", "close box"},
                    LeaveCase{"none", "Restart Manager"}, LeaveCase{"none", "sign-out"},
                    LeaveCase{"refusal box", "WM_CLOSE"}, LeaveCase{"refusal box", "Restart Manager"},
                    LeaveCase{"refusal box", "sign-out"}, LeaveCase{"option dialog", "WM_CLOSE"},
                    LeaveCase{"option dialog", "Restart Manager"}, LeaveCase{"option dialog", "sign-out"}),
    LeaveCaseName);

}  // namespace
