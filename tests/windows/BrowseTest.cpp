/*
 * Tests the browse commands of the main window and of a class window by answering the shell's
 * folder browser automatically. A BrowserDriver is made before the command that opens the browser;
 * its watcher reacts when a window of the standard dialog class becomes active, and then cancels
 * it or selects the given folder and presses OK from a timer. Each test checks Ran() so that a
 * browser that never came up cannot pass silently.
 */
#include "tests/windows/Support.h"
#include "tests/windows/WindowWatcher.h"

#include <shlobj.h>

namespace {

// Drives the shell's folder browser when it comes up: selects the folder
// (or cancels when none is given) and closes it.
class BrowserDriver {
public:
    explicit BrowserDriver(const std::string& folder) : BrowserDriver(Wide(folder)) {}
    explicit BrowserDriver(std::wstring folder)
        : m_folder(std::move(folder)),
          m_watcher("#32770", [this](HWND browser) {
              // An empty folder means cancel; it is posted, not sent, so the browser handles it
              // after this activation callback has returned.
              if (m_folder.empty()) {
                  ::PostMessageA(browser, WM_COMMAND, IDCANCEL, 0);
              } else {
                  // The browser may still be filling its tree: select again just
                  // before pressing OK, so a late default selection cannot win.
                  ::SendMessageW(browser, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(m_folder.c_str()));
                  // The timer callback has no context argument, so it reaches the folder through
                  // this static; the driver must outlive the timer, and only one driver's folder
                  // can be pending at a time.
                  s_pFolder = &m_folder;
                  ::SetTimer(browser, 1, 300, SelectAndPressOk);
              }
          })
    {
    }
    bool Ran() const { return m_watcher.Fired(); }

private:
    // Killing the timer first makes this run only once; the selection is sent, so it is in place
    // before the posted OK is handled.
    static void CALLBACK SelectAndPressOk(HWND browser, UINT, UINT_PTR id, DWORD)
    {
        ::KillTimer(browser, id);
        ::SendMessageW(browser, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(s_pFolder->c_str()));
        ::PostMessageA(browser, WM_COMMAND, IDOK, 0);
    }
    static const std::wstring* s_pFolder;

    std::wstring m_folder;
    ActivationWatcher m_watcher;
};

const std::wstring* BrowserDriver::s_pFolder = nullptr;

TEST_F(ProgramTest, BrowsingForTheBaseFolderReturnsTheChosenPath)
{
    TempDir chosen;
    BrowserDriver driver(chosen.Path());
    Command(MainWindow(), IDC_BROWSE);
    ASSERT_TRUE(driver.Ran());
    EXPECT_EQ(chosen.Path(), ItemText(MainWindow(), IDC_BASE_FOLDER));
}

TEST_F(ProgramTest, CancellingTheBrowserEmptiesTheBaseFolder)
{
    // A value already in the field shows that cancelling clears it rather than leaving it as it
    // was.
    SetItemText(MainWindow(), IDC_BASE_FOLDER, "C:\\before");
    BrowserDriver driver("");
    Command(MainWindow(), IDC_BROWSE);
    ASSERT_TRUE(driver.Ran());
    EXPECT_EQ("", ItemText(MainWindow(), IDC_BASE_FOLDER));
}

TEST_F(ProgramTest, ClassWindowBrowseKeepsTheTypedNameAndTakesTheFolder)
{
    Command(MainWindow(), IDC_CLASS_BUTTON_BASE + 6);
    SetItemText(ClassWindow(6), IDC_CLASS_NAME, "music");
    TempDir chosen;
    {
        // Scoped, so the first driver is destroyed before the cancelling one is made and only one
        // watcher answers the second browser.
        BrowserDriver driver(chosen.Path());
        Command(ClassWindow(6), IDC_BROWSE);
        ASSERT_TRUE(driver.Ran());
    }
    EXPECT_EQ("music", ItemText(ClassWindow(6), IDC_CLASS_NAME));
    EXPECT_EQ(chosen.Path(), ItemText(ClassWindow(6), IDC_CLASS_FOLDER));
    EXPECT_EQ(Main().ClassWindow(6).GetName(), "music");

    BrowserDriver cancel("");
    Command(ClassWindow(6), IDC_BROWSE);
    ASSERT_TRUE(cancel.Ran());
    EXPECT_EQ("", ItemText(ClassWindow(6), IDC_CLASS_FOLDER));
    EXPECT_EQ("music", ItemText(ClassWindow(6), IDC_CLASS_NAME));
}

// A folder the code page cannot hold gives no folder, as a virtual one
// does: its best-fit spelling would name another (here, one that exists).
TEST_F(ProgramTest, AFolderTheCodePageCannotHoldGivesNoFolder)
{
    struct Pair {
        const wchar_t* folder;
        const wchar_t* twin;
    };
    std::wstring inexact, twin;
    // Keeps the last pair whose name does not convert exactly to the ANSI code page.
    for (const Pair& pair : {Pair{L"caf\u00e9", L"cafe"}, Pair{L"\uff43at", L"cat"}, Pair{L"\u00aa", L"a"}}) {
        CString exact;
        if (!AnsiFromWideExact(pair.folder, &exact)) {
            inexact = pair.folder;
            twin = pair.twin;
        }
    }
    if (inexact.empty())
        GTEST_SKIP() << "code page " << ::GetACP() << " holds every tabled name";
    TempDir chosen;
    std::wstring folder = Wide(chosen.Path()) + L"\\" + inexact;
    ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
    // The twin is made as well, so a best-fit conversion would name a folder that exists, and the
    // test cannot pass just because the folder was not found.
    ASSERT_TRUE(::CreateDirectoryW((Wide(chosen.Path()) + L"\\" + twin).c_str(), nullptr));
    Command(MainWindow(), IDC_CLASS_BUTTON_BASE + 2);
    // A non-empty start value, so an empty field afterwards shows the browse replaced it.
    Main().ClassWindow(2).SetFolderAndUpdate("C:\\before");

    BrowserDriver driver(folder);
    Command(ClassWindow(2), IDC_BROWSE);

    ASSERT_TRUE(driver.Ran());
    EXPECT_EQ("", ItemText(ClassWindow(2), IDC_CLASS_FOLDER));
    EXPECT_STREQ("", Main().ClassWindow(2).GetFolder());
}

}  // namespace
