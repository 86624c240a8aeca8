/*
 * Checks that leaving the program while a modal window is up ends the process cleanly. Each case
 * opens a modal from class window 3 or the main window, and once a dialog-class window activates,
 * the watcher sends the case's leave route. The test then runs the program's real message loop,
 * bounded by a give-up timer. Afterwards it checks the exit code, that the main, class and modal
 * windows are gone, and that the main window object was deleted once and not while a class handler
 * ran. It also checks that auto save wrote the base folder first.
 */
#include "tests/windows/ProgramEnd.h"
#include "tests/windows/SessionEnd.h"
#include "tests/windows/Support.h"
#include "tests/windows/WindowWatcher.h"

#include <memory>

namespace {

// The program as started, with a main window object whose end the test
// can see; the process's message loop is run for real. A case's modal is
// what class window 3 shows when the user leaves.
class LeaveFromModalTest : public ProgramTest, public testing::WithParamInterface<LeaveCase> {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        StartProbedMainWindow();
        ASSERT_NE(nullptr, AfxGetMainWnd());
        PumpPending();
    }

    // Every posted route arrives through whichever modal loop is pumping at the time. The Restart
    // Manager route instead builds a SessionEnd aimed at this thread. A route name not listed here
    // does nothing, so only the give-up timer would end that run.
    void Leave(HWND main)
    {
        std::string route = GetParam().route;
        if (route == "close box")
            ::PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);
        else if (route == "Esc")
            ::PostMessageA(::GetDlgItem(main, IDC_CLASS_BUTTON1), WM_KEYDOWN, VK_ESCAPE, 0x00010001);
        else if (route == "Exit")
            ::PostMessageA(main, WM_COMMAND, IDCANCEL, 0);
        else if (route == "Alt+F4")
            ::PostMessageA(main, WM_SYSKEYDOWN, VK_F4, 0x203E0001);  // the Alt bit set
        else if (route == "WM_CLOSE")
            ::PostMessageA(main, WM_CLOSE, 0, 0);
        else if (route == "Restart Manager")  // sent from outside, arriving inside the modal loop's get
            m_sessionEnd = std::make_unique<SessionEnd>(::GetCurrentThreadId(), TRUE, ENDSESSION_CLOSEAPP);
    }

    // Set only by the Restart Manager route; null for the posted routes, which is how the checks
    // below know whether to ask it if all agreed.
    std::unique_ptr<SessionEnd> m_sessionEnd;
};

TEST_P(LeaveFromModalTest, EndsTheProcessAfterEveryHandlerHasReturned)
{
    SetSetting("AutoSave", 1);
    SetItemText(MainWindow(), IDC_BASE_FOLDER, "C:\\base");
    Command(MainWindow(), IDC_CLASS_BUTTON_BASE + 3);
    HWND classWindow = ClassWindow(3);
    WatchClassHandlers(classWindow);

    HWND main = MainWindow();
    HWND modalWindow = nullptr;
    // Fires on the modal's activation, so the leave reaches a modal loop rather than the main one;
    // the window is kept to check afterwards that it went too.
    ActivationWatcher watcher("#32770", [&](HWND window) {
        modalWindow = window;
        Leave(main);
    });
    std::string modal = GetParam().modal;
    // Each opening step is posted, so it happens only once theApp.Run starts pumping below; any
    // modal name not matched here gets the version box.
    if (modal == "folder browser") {
        ::PostMessageA(classWindow, WM_COMMAND, MAKEWPARAM(IDC_BROWSE, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(classWindow, IDC_BROWSE)));
    } else if (modal == "refusal box") {
        // The name is emptied before the drop, so the drop meets the refusal box this case waits
        // for.
        SetItemText(classWindow, IDC_CLASS_NAME, "");
        ::PostMessageA(classWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({"C:\\any.txt"})), 0);
    } else if (modal == "option dialog") {
        ::PostMessageA(main, WM_COMMAND, IDC_OPTION, 0);  // the main window is disabled under it
    } else {
        ::PostMessageA(main, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    }
    // A thread timer of 20000 ms; it is killed as soon as Run returns.
    UINT_PTR giveUp = GiveUpAfter(20000);

    // The program's own run loop; what it returns is the process's exit code, expected to be 0 for
    // every route.
    int exitCode = theApp.Run();
    ::KillTimer(nullptr, giveUp);

    EXPECT_TRUE(watcher.Fired()) << "the " << GetParam().modal << " never came up";
    if (m_sessionEnd != nullptr) {
        EXPECT_TRUE(m_sessionEnd->AllAgreed());
    }
    EXPECT_EQ(0, exitCode);
    EXPECT_EQ(nullptr, AfxGetMainWnd());
    EXPECT_FALSE(::IsWindow(main));
    EXPECT_FALSE(::IsWindow(classWindow));
    // Passes when no modal was recorded; a recorded modal must also be destroyed.
    EXPECT_FALSE(modalWindow != nullptr && ::IsWindow(modalWindow));
    EXPECT_EQ(1, g_ends.nMainDeleted);
    EXPECT_FALSE(g_ends.bDeletedWhileClassHandlerRan);
    // Auto save ran before the windows went.
    EXPECT_EQ(std::string("C:\\base") + '\0', ReadFileBytes(m_startDir / "tova.cls").substr(0, 8));
}

INSTANTIATE_TEST_SUITE_P(
    Routes, LeaveFromModalTest,
    testing::Values(LeaveCase{"folder browser", "close box"}, LeaveCase{"folder browser", "Esc"},
                    LeaveCase{"folder browser", "Exit"}, LeaveCase{"folder browser", "Alt+F4"},
                    LeaveCase{"folder browser", "WM_CLOSE"}, LeaveCase{"refusal box", "close box"},
                    LeaveCase{"refusal box", "Esc"}, LeaveCase{"refusal box", "Exit"},
                    LeaveCase{"refusal box", "Alt+F4"}, LeaveCase{"refusal box", "WM_CLOSE"},
                    LeaveCase{"option dialog", "WM_CLOSE"}, LeaveCase{"version box", "WM_CLOSE"},
                    LeaveCase{"folder browser", "Restart Manager"}, LeaveCase{"refusal box", "Restart Manager"},
                    LeaveCase{"option dialog", "Restart Manager"}, LeaveCase{"version box", "Restart Manager"}),
    LeaveCaseName);

}  // namespace
