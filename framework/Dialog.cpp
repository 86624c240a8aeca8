#include "Dialog.h"

#include "DialogTemplate.h"
#include "MessageFilter.h"
#include "Placement.h"
#include "WinApp.h"

namespace {

// Marks the program's dialogs for look-ups from outside their procedure.
// The dialog procedure's address is no mark: asked for in the other form
// than it was set in, the system hands back a handle standing for it.
const wchar_t kBoundObject[] = L"CDialog object";

// Files dropped from an ordinary Explorer on a program run as administrator
// would vanish with no sign: a dialog that takes drops lets the drop's own
// messages through, the drop itself and the two that carry its data across
// (0x0049 is WM_COPYGLOBALDATA, which no header names).
void LetDropsThroughPrivilegeIsolation(HWND hWnd)
{
    const UINT kDropMessages[] = {WM_DROPFILES, WM_COPYDATA, 0x0049};
    for (UINT message : kDropMessages)
        LetMessageThroughPrivilegeIsolation(hWnd, message);
}

}  // namespace

CDialog* CDialog::FromBoundHandle(HWND hWnd)
{
    return static_cast<CDialog*>(::GetPropW(hWnd, kBoundObject));
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate),
      m_pParentWnd(pParentWnd),
      m_bModal(false),
      m_bEndModal(false),
      m_bSkipNextDialogProc(false),
      m_nModalResult(-1)
{
}

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_WM_INITDIALOG(HandleInitDialog)
    ON_WM_ACTIVATE(NoteActivation)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

BOOL CDialog::HandleInitDialog(HWND, LPARAM)
{
    if (::GetWindowLongA(m_hWnd, GWL_EXSTYLE) & WS_EX_ACCEPTFILES)
        LetDropsThroughPrivilegeIsolation(m_hWnd);
    BOOL result = OnInitDialog();
    DialogTemplateHeader header;
    if (ReadDialogTemplateHeader(AfxGetApp()->m_hInstance, m_nIDTemplate, &header))
        CenterOverOwnerWhenUnplaced(header);
    return result;
}

// The help command asks for the dialog the user was last in.
void CDialog::NoteActivation(UINT nState, HWND, BOOL)
{
    if (nState != WA_INACTIVE && AfxGetApp() != nullptr)
        AfxGetApp()->m_nLastActiveDialogId = m_nIDTemplate;
}

HWND CDialog::OwnerWindow() const
{
    HWND owner = m_pParentWnd != nullptr ? m_pParentWnd->m_hWnd : nullptr;
    if (owner == nullptr && AfxGetMainWnd() != nullptr && AfxGetMainWnd() != this)
        owner = AfxGetMainWnd()->m_hWnd;
    // A pop-up cannot be owned by a child window.
    while (owner != nullptr && (::GetWindowLongA(owner, GWL_STYLE) & WS_CHILD))
        owner = ::GetParent(owner);
    return owner;
}

// The window from the template, bound to this object from its first message.
HWND CDialog::CreateBound(HWND hOwner)
{
    CWinApp* app = AfxGetApp();
    app->m_pWndInit = this;
    HWND hWnd = ::CreateDialogParamW(app->m_hInstance, MAKEINTRESOURCEW(m_nIDTemplate), hOwner, DialogProc, 0);
    app->m_pWndInit = nullptr;
    return hWnd;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_nIDTemplate = nIDTemplate;
    m_pParentWnd = pParentWnd;
    return CreateBound(OwnerWindow()) != nullptr;
}

INT_PTR CDialog::DoModal()
{
    CWinApp* app = AfxGetApp();
    HWND owner = OwnerWindow();
    bool ownerDisabled = owner != nullptr && ::IsWindowEnabled(owner);
    if (ownerDisabled)
        ::EnableWindow(owner, FALSE);

    m_bModal = true;
    m_bEndModal = false;
    m_nModalResult = -1;
    HWND hWnd = CreateBound(owner);
    if (hWnd != nullptr) {
        if (!m_bEndModal)
            ::ShowWindow(hWnd, SW_SHOWNORMAL);
        app->RunModalLoop(&m_bEndModal);
    }

    // Enable the owner before this window goes, so activation returns to it.
    if (ownerDisabled)
        ::EnableWindow(owner, TRUE);
    if (m_hWnd != nullptr) {
        if (owner != nullptr && ::GetActiveWindow() == m_hWnd)
            ::SetActiveWindow(owner);
        ::DestroyWindow(m_hWnd);
    }
    m_bModal = false;
    // Every handler of this dialog ran inside the loop that has ended, and
    // its holder is the code running this call: it is finished now rather
    // than after the object may already be gone.
    app->m_finishQueue.FinishNow(this);
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult)
{
    if (m_bModal) {
        m_nModalResult = nResult;
        m_bEndModal = true;
    } else {
        // A modeless dialog is not destroyed by ending it: it only hides.
        ::ShowWindow(m_hWnd, SW_HIDE);
    }
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange exchange(this, bSaveAndValidate);
    DoDataExchange(&exchange);
    return TRUE;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST)
        return AfxGetApp()->WalkDialogMessage(m_hWnd, pMsg);
    return FALSE;
}

void CDialog::CenterOverOwnerWhenUnplaced(const DialogTemplateHeader& header)
{
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    if (owner == nullptr)
        return;
    if (header.x != 0 || header.y != 0 || (header.style & DS_CENTER) != 0)
        return;
    RECT ownerRect, rect;
    ::GetWindowRect(owner, &ownerRect);
    ::GetWindowRect(m_hWnd, &rect);
    // The owner's monitor, not the primary one: with the owner on a second
    // screen the dialog opens there.
    MONITORINFO monitor;
    monitor.cbSize = sizeof monitor;
    if (!::GetMonitorInfoA(::MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    ScreenPoint corner = CentreInWorkArea({ownerRect.left, ownerRect.top, ownerRect.right, ownerRect.bottom},
                                          rect.right - rect.left, rect.bottom - rect.top,
                                          {monitor.rcWork.left, monitor.rcWork.top, monitor.rcWork.right,
                                           monitor.rcWork.bottom});
    ::SetWindowPos(m_hWnd, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CDialog::DefWindowProcNow(UINT message, WPARAM wParam, LPARAM lParam)
{
    // DefDlgProc calls the dialog procedure first; that one call is skipped
    // so the default handling runs now, inside the handler that asked for it.
    // The message is in the window's own form, as the dialog procedure got it.
    m_bSkipNextDialogProc = true;
    LRESULT result = ::IsWindowUnicode(m_hWnd) ? ::DefDlgProcW(m_hWnd, message, wParam, lParam)
                                               : ::DefDlgProcA(m_hWnd, message, wParam, lParam);
    m_bSkipNextDialogProc = false;
    return result;
}

bool CDialog::ReturnsValueDirectly(UINT message)
{
    switch (message) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_INITDIALOG:
    case WM_QUERYDRAGICON:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
        return true;
    default:
        return false;
    }
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CDialog* dialog = reinterpret_cast<CDialog*>(::GetWindowLongPtrW(hWnd, DWLP_USER));
    if (dialog == nullptr) {
        // The first message binds the object waiting in the creation slot.
        CWinApp* app = AfxGetApp();
        if (app == nullptr || app->m_pWndInit == nullptr)
            return FALSE;
        dialog = static_cast<CDialog*>(app->m_pWndInit);
        app->m_pWndInit = nullptr;
        dialog->m_hWnd = hWnd;
        ::SetWindowLongPtrW(hWnd, DWLP_USER, reinterpret_cast<LONG_PTR>(dialog));
        ::SetPropW(hWnd, kBoundObject, dialog);
    }
    if (dialog->m_bSkipNextDialogProc) {
        dialog->m_bSkipNextDialogProc = false;
        return FALSE;
    }

    LRESULT result = 0;
    BOOL handled = FALSE;
    {
        MessageScope scope(dialog, message, wParam, lParam);
        handled = dialog->DispatchGuarded(message, wParam, lParam, &result);
        if (message == WM_NCDESTROY) {
            ::SetWindowLongPtrW(hWnd, DWLP_USER, 0);
            ::RemovePropW(hWnd, kBoundObject);
            if (dialog->m_bModal)
                dialog->m_bEndModal = true;
            dialog->OnWindowGone();
            handled = FALSE;
        }
    }  // the object may be gone from here on
    if (!handled)
        return FALSE;
    if (ReturnsValueDirectly(message))
        return static_cast<INT_PTR>(result);
    ::SetWindowLongPtrW(hWnd, DWLP_MSGRESULT, result);
    return TRUE;
}
