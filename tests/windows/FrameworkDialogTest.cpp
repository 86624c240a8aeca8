#include "framework/DialogTemplate.h"
#include "tests/windows/DialogResource.h"
#include "tests/windows/Support.h"
#include "tests/windows/TestDialogs.h"
#include "tests/windows/WindowWatcher.h"

namespace {

// A modal dialog on the option template that counts how it is finished.
class CountingDialog : public CDialog {
public:
    CountingDialog() : CDialog(IDD_OPTION) {}

    int m_nPostNcDestroy = 0;
    int m_nDepthAtFinish = -1;
    bool m_bCancelInsideHandler = false;

protected:
    void OnCancel() override
    {
        if (m_bCancelInsideHandler) {
            // Destroying from inside a handler must not finish the object
            // before this handler returns.
            ::DestroyWindow(m_hWnd);
            m_nDepthAtFinish = m_nPostNcDestroy;  // still 0 here
            return;
        }
        CDialog::OnCancel();
    }
    void PostNcDestroy() override { ++m_nPostNcDestroy; }
};

// Passes WM_SETTEXT on to the platform's default processing from a handler.
class DefaultTextDialog : public CDialog {
public:
    DefaultTextDialog() : CDialog(IDD_CLASS) {}
    int m_nSetText = 0;

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DefaultTextDialog, CDialog)
    if (message == WM_SETTEXT) {
        ++m_nSetText;
        *pResult = Default();
        return TRUE;
    }
END_MESSAGE_MAP()

// The message reaches the handler in the window's own form, and Default
// hands it on in that form: text of any script is stored as it was sent.
TEST_F(ProgramTest, DefaultProcessingTakesTheMessageInTheWindowsOwnForm)
{
    DefaultTextDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_CLASS));
    for (const wchar_t* text : {L"ｱ表€é归 ∞", L"plain"}) {
        ::SetWindowTextW(dialog.m_hWnd, text);
        wchar_t stored[64] = L"";
        ::GetWindowTextW(dialog.m_hWnd, stored, 64);
        EXPECT_STREQ(text, stored);
    }
    ::SetWindowTextA(dialog.m_hWnd, "abc");
    wchar_t stored[64] = L"";
    ::GetWindowTextW(dialog.m_hWnd, stored, 64);
    EXPECT_STREQ(L"abc", stored);
    EXPECT_EQ(3, dialog.m_nSetText);
    ::DestroyWindow(dialog.m_hWnd);
}

INT_PTR CALLBACK ForeignDialogProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

// The key-handling walk, the message filter and reflection find the
// program's dialogs by their windows, modeless and modal alike; a dialog of
// the same template that is not the program's is not taken for one.
TEST_F(ProgramTest, EveryDialogIsKnownByItsWindowAndNoOtherIs)
{
    EXPECT_EQ(AfxGetMainWnd(), CWnd::FromHandlePermanent(MainWindow()));
    for (int number = 1; number <= kClassCount; ++number)
        EXPECT_EQ(&Main().ClassWindow(number), CWnd::FromHandlePermanent(ClassWindow(number))) << number;

    CountingDialog modal;
    CWnd* found = nullptr;
    RunSoon([&] {
        found = CWnd::FromHandlePermanent(modal.m_hWnd);
        ::PostMessageW(modal.m_hWnd, WM_COMMAND, IDCANCEL, 0);
    });
    modal.DoModal();
    EXPECT_EQ(&modal, found);

    for (bool unicode : {true, false}) {
        HWND foreign = unicode ? ::CreateDialogParamW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(IDD_CLASS), nullptr,
                                                      ForeignDialogProc, 0)
                               : ::CreateDialogParamA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(IDD_CLASS), nullptr,
                                                      ForeignDialogProc, 0);
        ASSERT_NE(nullptr, foreign);
        ::SetWindowLongPtrW(foreign, DWLP_USER, reinterpret_cast<LONG_PTR>(AfxGetMainWnd()));
        EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(foreign)) << (unicode ? "UTF-16" : "ANSI");
        ::DestroyWindow(foreign);
    }
}

struct EndCase {
    const char* how;
    INT_PTR result;
};

class DialogEndTest : public ProgramTest, public testing::WithParamInterface<EndCase> {};

TEST_P(DialogEndTest, EndsOnceAndGivesBackTheOwner)
{
    CountingDialog dialog;
    std::string how = GetParam().how;
    if (how == "inside handler")
        dialog.m_bCancelInsideHandler = true;
    HWND shown = nullptr;
    bool ownerDisabled = false;
    RunSoon([&] {
        shown = dialog.m_hWnd;
        ownerDisabled = !::IsWindowEnabled(MainWindow());
        if (how == "ok")
            ::PostMessageA(shown, WM_COMMAND, IDOK, 0);
        else if (how == "cancel" || how == "inside handler")
            ::PostMessageA(shown, WM_COMMAND, IDCANCEL, 0);
        else if (how == "posted close")
            ::PostMessageA(shown, WM_CLOSE, 0, 0);
        else if (how == "destroyed")
            ::DestroyWindow(shown);
    });
    INT_PTR result = dialog.DoModal();
    EXPECT_NE(nullptr, shown);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(::IsWindowEnabled(MainWindow()));
    EXPECT_FALSE(::IsWindow(shown));
    EXPECT_EQ(nullptr, dialog.m_hWnd);
    EXPECT_EQ(1, dialog.m_nPostNcDestroy);
    EXPECT_EQ(GetParam().result, result);
    if (dialog.m_bCancelInsideHandler) {
        EXPECT_EQ(0, dialog.m_nDepthAtFinish);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, DialogEndTest,
                         testing::Values(EndCase{"ok", IDOK}, EndCase{"cancel", IDCANCEL},
                                         EndCase{"posted close", IDCANCEL}, EndCase{"destroyed", -1},
                                         EndCase{"inside handler", -1}),
                         [](const testing::TestParamInfo<EndCase>& info) {
                             std::string name = info.param.how;
                             for (char& ch : name)
                                 if (ch == ' ')
                                     ch = '_';
                             return name;
                         });

TEST_F(ProgramTest, AnUnplacedModalDialogOpensCentredOverItsOwner)
{
    CountingDialog dialog;
    RECT owner = {}, placed = {};
    RunSoon([&] {
        ::GetWindowRect(dialog.m_hWnd, &placed);
        ::PostMessageA(dialog.m_hWnd, WM_COMMAND, IDCANCEL, 0);
    });
    ::GetWindowRect(MainWindow(), &owner);
    dialog.DoModal();
    EXPECT_NEAR((owner.left + owner.right) / 2, (placed.left + placed.right) / 2, 1);
    EXPECT_NEAR((owner.top + owner.bottom) / 2, (placed.top + placed.bottom) / 2, 1);
}

// Each of the program's dialogs shows its template's caption exactly,
// whatever the code page makes of it.
class TemplateCaptionTest : public ProgramTest, public testing::WithParamInterface<UINT> {};

TEST_P(TemplateCaptionTest, ReadsBackExactly)
{
    DialogResource resource;
    ASSERT_TRUE(ReadDialogResource(GetParam(), &resource));
    CDialog dialog(GetParam());
    ASSERT_TRUE(dialog.Create(GetParam()));
    wchar_t caption[128] = L"";
    ::GetWindowTextW(dialog.m_hWnd, caption, 128);
    ::DestroyWindow(dialog.m_hWnd);
    EXPECT_EQ(resource.caption, caption) << "code page " << ::GetACP();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, TemplateCaptionTest, testing::Values(IDD_VERSION, IDD_MAIN, IDD_CLASS, IDD_OPTION));

struct HeaderCase {
    UINT id;
    const wchar_t* caption;
    bool extended;
};

// Templates whose menu and class fields come before the caption in each
// of their forms: none, an ordinal, a name.
TEST(DialogTemplateHeader, CaptionFollowsTheMenuAndClassFields)
{
    for (const HeaderCase& c : {HeaderCase{IDD_TEST_MENU_ORDINAL, L"番号のメニュー ÿ", true},
                                HeaderCase{IDD_TEST_NAMED_CLASS_AND_MENU, L"名前のクラス", false},
                                HeaderCase{IDD_TEST_NO_CAPTION, L"", false},
                                HeaderCase{IDD_VERSION, L"Fenlowのﾊﾞｰｼﾞｮﾝ情報", true}}) {
        SCOPED_TRACE(c.id);
        DialogTemplateHeader header = {};
        ASSERT_TRUE(ReadDialogTemplateHeader(::GetModuleHandleA(nullptr), c.id, &header));
        EXPECT_EQ(c.extended, header.extended);
        ASSERT_NE(nullptr, header.caption);
        EXPECT_STREQ(c.caption, header.caption);
    }
}

struct BoxCase {
    UINT type;
    BoxIcon icon;
};

class MessageBoxTest : public ProgramTest, public testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxTest, CaptionIsTheApplicationNameAndAMissingIconIsAdded)
{
    MessageBoxWatcher boxes;
    AfxMessageBox("text", GetParam().type);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ(L"Fenlow", boxes.Boxes()[0].caption);
    EXPECT_EQ(L"text", boxes.Boxes()[0].text);
    EXPECT_EQ(GetParam().icon, boxes.Boxes()[0].icon);
}

INSTANTIATE_TEST_SUITE_P(Types, MessageBoxTest,
                         testing::Values(BoxCase{MB_OK, BoxIcon::Exclamation},
                                         BoxCase{MB_OKCANCEL, BoxIcon::Exclamation},
                                         BoxCase{MB_YESNOCANCEL, BoxIcon::Exclamation},
                                         BoxCase{MB_YESNO, BoxIcon::Exclamation},
                                         BoxCase{MB_RETRYCANCEL, BoxIcon::None},
                                         BoxCase{MB_OK | MB_ICONSTOP, BoxIcon::Stop},
                                         BoxCase{MB_OK | MB_ICONINFORMATION, BoxIcon::Information}));

TEST_F(ProgramTest, TheBoxIsOwnedByTheLastActiveWindowOfTheProgram)
{
    Command(MainWindow(), IDC_CLASS_BUTTON_BASE + 1);
    ::SetForegroundWindow(ClassWindow(1));
    ::SetActiveWindow(ClassWindow(1));
    MessageBoxWatcher boxes;
    AfxMessageBox("text");
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ(ClassWindow(1), boxes.Boxes()[0].owner);
}

}  // namespace
