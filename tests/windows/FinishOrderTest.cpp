#include "tests/windows/Support.h"
#include "tests/windows/WindowWatcher.h"

#include <string>
#include <vector>

namespace {

// What happened, in order; kept outside the objects, which may be gone.
std::vector<std::string> g_events;

// A modeless dialog whose handler runs a modal loop: a message box it owns.
class InnerDialog : public CDialog {
public:
    InnerDialog() : CDialog(IDD_CLASS) {}

protected:
    void OnBrowse()
    {
        g_events.push_back("inner handler starts");
        ::MessageBoxA(m_hWnd, "inside", "test", MB_OK);
        g_events.push_back("inner handler returns");  // no member is touched here
    }
    void PostNcDestroy() override { g_events.push_back("inner finished"); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(InnerDialog, CDialog)
    ON_COMMAND(IDC_BROWSE, OnBrowse)
END_MESSAGE_MAP()

// Holds the inner dialog as a member, owns its window and deletes itself
// once its own window is gone.
class OuterDialog : public CDialog {
public:
    OuterDialog() : CDialog(IDD_OPTION) {}
    ~OuterDialog() override { g_events.push_back("outer deleted"); }

    InnerDialog m_inner;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_inner.Create(IDD_CLASS, this);
        return TRUE;
    }
    void PostNcDestroy() override
    {
        g_events.push_back("outer finished");
        delete this;
    }
};

TEST_F(ProgramTest, AHolderIsFinishedOnlyAfterTheHandlerOfWhatItHoldsHasReturned)
{
    g_events.clear();
    auto* outer = new OuterDialog;
    ASSERT_TRUE(outer->Create(IDD_OPTION, &Main()));
    HWND outerWindow = outer->m_hWnd;
    HWND innerWindow = outer->m_inner.m_hWnd;

    // Inside the inner dialog's message box, the holder's window is
    // destroyed: the inner window and its box go with it.
    ActivationWatcher watcher("#32770", [&](HWND) {
        ::DestroyWindow(outerWindow);
        g_events.push_back("holder destroyed");
    });
    ::SendMessageA(innerWindow, WM_COMMAND, MAKEWPARAM(IDC_BROWSE, BN_CLICKED), 0);

    EXPECT_TRUE(watcher.Fired());
    EXPECT_FALSE(::IsWindow(innerWindow));
    std::vector<std::string> expected = {"inner handler starts", "holder destroyed", "inner handler returns",
                                         "inner finished",       "outer finished",   "outer deleted"};
    EXPECT_EQ(expected, g_events);
}

}  // namespace
