// Windows ends the session (log-off, shutdown, a restart for updates) with
// no close: the process may be ended as soon as the end message returns.
// With auto save on, the class file is saved then, quietly; the Restart
// Manager's end also makes the program leave.

#include "tests/windows/SessionEnd.h"
#include "tests/windows/Support.h"
#include "tests/windows/WindowWatcher.h"

#include <memory>

namespace {

const int kStayed = 77;  // the exit code of the quit the test posts itself

enum class Obstacle { None, FolderInPlace, HeldOpen };
enum class Modal { None, OptionDialog, FolderBrowser };

struct EndCase {
    const char* name;
    DWORD autoSave;
    BOOL bEnding;
    UINT flags;  // the ENDSESSION_ bits
    Obstacle obstacle;
    Modal modal;
};

void CALLBACK GiveUp(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    ::PostQuitMessage(99);
}

class SessionEnds : public ProgramTest {
protected:
    std::string ClassFile() { return m_startDir / "tova.cls"; }

    // Base folder C:\base, class window 2 "letters", taken in by both windows.
    void SetLayout()
    {
        SetItemText(MainWindow(), IDC_BASE_FOLDER, "C:\\base");
        Command(MainWindow(), IDC_CLASS_BUTTON_BASE + 2);
        SetItemText(ClassWindow(2), IDC_CLASS_NAME, "letters");
        Main().ClassWindow(2).UpdateData(TRUE);
    }

    // Runs the program's own loop while the session ends: at once, or from
    // inside the modal loop the case opens. Where the program stays, the
    // sender then closes the modal window and ends the loop with kStayed.
    int RunThroughTheSessionEnd(const EndCase& row)
    {
        DWORD thread = ::GetCurrentThreadId();
        HWND main = MainWindow();
        HWND modal = nullptr;
        auto endSession = [&] {
            m_sessionEnd = std::make_unique<SessionEnd>(thread, row.bEnding, row.flags, [&, main] {
                m_bMainStayedThrough = ::IsWindow(main) != FALSE;
                m_bModalStayedThrough = modal != nullptr && ::IsWindow(modal);
                if (!::IsWindow(main))
                    return;
                if (modal != nullptr)
                    ::PostMessageA(modal, WM_COMMAND, IDCANCEL, 0);
                ::PostThreadMessageA(thread, WM_QUIT, kStayed, 0);
            });
        };
        ActivationWatcher watcher("#32770", [&](HWND window) {
            modal = window;
            endSession();
        });
        if (row.modal == Modal::OptionDialog)
            ::PostMessageA(main, WM_COMMAND, IDC_OPTION, 0);
        else if (row.modal == Modal::FolderBrowser)
            ::PostMessageA(ClassWindow(2), WM_COMMAND, MAKEWPARAM(IDC_BROWSE, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(ClassWindow(2), IDC_BROWSE)));
        else
            endSession();
        UINT_PTR giveUp = ::SetTimer(nullptr, 0, 20000, GiveUp);
        int exitCode = theApp.Run();
        ::KillTimer(nullptr, giveUp);
        EXPECT_EQ(row.modal != Modal::None, watcher.Fired());
        // The sender may still be on its way out, reading this call's locals.
        m_bAllAgreed = m_sessionEnd != nullptr && m_sessionEnd->AllAgreed();
        return exitCode;
    }

    std::unique_ptr<SessionEnd> m_sessionEnd;
    bool m_bAllAgreed = false;
    bool m_bMainStayedThrough = false;
    bool m_bModalStayedThrough = false;
};

class SessionEndTest : public SessionEnds, public testing::WithParamInterface<EndCase> {};

TEST_P(SessionEndTest, SavesAsLeavingDoesAndShowsNothing)
{
    const EndCase& row = GetParam();
    SetSetting("AutoSave", row.autoSave);
    SetLayout();
    const std::string old(2628, 'o');
    HANDLE held = INVALID_HANDLE_VALUE;
    if (row.obstacle == Obstacle::FolderInPlace) {
        ASSERT_TRUE(::CreateDirectoryA(ClassFile().c_str(), nullptr));
    } else if (row.obstacle == Obstacle::HeldOpen) {
        WriteFileBytes(ClassFile(), old);
        held = ::CreateFileA(ClassFile().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, held);
    }

    MessageBoxWatcher boxes;
    int exitCode = RunThroughTheSessionEnd(row);
    if (held != INVALID_HANDLE_VALUE)
        ::CloseHandle(held);

    EXPECT_TRUE(m_bAllAgreed) << "a window refused to let the session end";
    EXPECT_TRUE(boxes.Boxes().empty()) << "nobody is there to answer a box";

    bool saved = row.bEnding && row.autoSave != 0 && row.obstacle == Obstacle::None;
    if (saved) {
        std::string file = ReadFileBytes(ClassFile());
        ASSERT_EQ(2628u, file.size());
        EXPECT_EQ(std::string("C:\\base") + '\0', file.substr(0, 8));
        EXPECT_EQ(std::string("\x02\0\0\0letters\0", 12), file.substr(556, 12));
    } else if (row.obstacle == Obstacle::FolderInPlace) {
        EXPECT_TRUE(IsFolder(ClassFile()));
    } else if (row.obstacle == Obstacle::HeldOpen) {
        EXPECT_EQ(old, ReadFileBytes(ClassFile()));
    } else {
        EXPECT_FALSE(PathExists(ClassFile()));
    }
    EXPECT_FALSE(PathExists(ClassFile() + ".tmp"));

    // The Restart Manager's end makes the program leave as Exit does, unless
    // the save failed; every other end leaves it for Windows to end.
    bool leaves = row.bEnding && (row.flags & ENDSESSION_CLOSEAPP) != 0 && (row.autoSave == 0 || saved);
    if (leaves) {
        EXPECT_EQ(0, exitCode);
        EXPECT_EQ(nullptr, AfxGetMainWnd());
    } else {
        EXPECT_EQ(kStayed, exitCode);
        EXPECT_TRUE(m_bMainStayedThrough);
        EXPECT_EQ(row.modal != Modal::None, m_bModalStayedThrough);
        ASSERT_NE(nullptr, AfxGetMainWnd());
        EXPECT_TRUE(::IsWindowVisible(MainWindow()));
        EXPECT_TRUE(::IsWindowEnabled(MainWindow()));
    }
}

const UINT kShutdown = 0;

INSTANTIATE_TEST_SUITE_P(
    Ends, SessionEndTest,
    testing::Values(
        EndCase{"Shutdown", 1, TRUE, kShutdown, Obstacle::None, Modal::None},
        EndCase{"LogOff", 1, TRUE, ENDSESSION_LOGOFF, Obstacle::None, Modal::None},
        EndCase{"AutoSaveOff", 0, TRUE, kShutdown, Obstacle::None, Modal::None},
        EndCase{"SessionGoesOn", 1, FALSE, ENDSESSION_LOGOFF, Obstacle::None, Modal::None},
        EndCase{"FolderInPlace", 1, TRUE, ENDSESSION_LOGOFF, Obstacle::FolderInPlace, Modal::None},
        EndCase{"ClassFileHeldOpen", 1, TRUE, ENDSESSION_LOGOFF, Obstacle::HeldOpen, Modal::None},
        EndCase{"OptionDialogOpen", 1, TRUE, ENDSESSION_LOGOFF, Obstacle::None, Modal::OptionDialog},
        EndCase{"OptionDialogOpenAutoSaveOff", 0, TRUE, ENDSESSION_LOGOFF, Obstacle::None, Modal::OptionDialog},
        EndCase{"FolderBrowserOpen", 1, TRUE, kShutdown, Obstacle::None, Modal::FolderBrowser},
        EndCase{"FolderBrowserOpenSaveFails", 1, TRUE, kShutdown, Obstacle::FolderInPlace, Modal::FolderBrowser},
        EndCase{"RestartManager", 1, TRUE, ENDSESSION_CLOSEAPP, Obstacle::None, Modal::None},
        EndCase{"RestartManagerAutoSaveOff", 0, TRUE, ENDSESSION_CLOSEAPP, Obstacle::None, Modal::None},
        EndCase{"RestartManagerFolderInPlace", 1, TRUE, ENDSESSION_CLOSEAPP, Obstacle::FolderInPlace, Modal::None},
        EndCase{"RestartManagerClassFileHeldOpen", 1, TRUE, ENDSESSION_CLOSEAPP, Obstacle::HeldOpen, Modal::None},
        EndCase{"RestartManagerFolderBrowserOpenSaveFails", 1, TRUE, ENDSESSION_CLOSEAPP, Obstacle::FolderInPlace,
                Modal::FolderBrowser}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// After a failed save the program stays, and the close the Restart Manager
// sends next is an ordinary leave: the report comes up for the user, who is
// still there, and the program stays open.
TEST_F(SessionEnds, TheRestartManagersCloseAfterAFailedSaveShowsTheReport)
{
    SetSetting("AutoSave", 1);
    ASSERT_TRUE(::CreateDirectoryA(ClassFile().c_str(), nullptr));
    {
        MessageBoxWatcher boxes;
        EXPECT_EQ(kStayed, RunThroughTheSessionEnd({"", 1, TRUE, ENDSESSION_CLOSEAPP, Obstacle::FolderInPlace,
                                                    Modal::None}));
        EXPECT_TRUE(boxes.Boxes().empty());
    }
    MessageBoxWatcher boxes;
    ::SendMessageA(MainWindow(), WM_CLOSE, 0, 0);  // the dialog's close posts its cancel command
    PumpPending();
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ(Wide(ClassFile()) + L" へのｱｸｾｽは拒否されました。", boxes.Boxes()[0].text);
    EXPECT_EQ(BoxIcon::Stop, boxes.Boxes()[0].icon);
    ASSERT_NE(nullptr, AfxGetMainWnd());
    EXPECT_TRUE(::IsWindowVisible(MainWindow()));
}

}  // namespace
