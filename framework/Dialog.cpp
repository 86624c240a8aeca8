#include "Dialog.h"

#include "DialogTemplate.h"
#include "DropMessageFilter.h"
#include "Placement.h"
#include "WinApp.h"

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
    if (message == WM_INITDIALOG) {
        if (::GetWindowLongA(m_hWnd, GWL_EXSTYLE) & WS_EX_ACCEPTFILES)
            LetDropsThroughPrivilegeIsolation(m_hWnd);
        DialogTemplateHeader header;
        bool fromTemplate = ReadDialogTemplateHeader(AfxGetApp()->m_hInstance, m_nIDTemplate, &header);
        if (fromTemplate)
            TakeCaptionFromTemplate(header);
        *pResult = OnInitDialog();
        if (fromTemplate)
            CenterOverOwnerWhenUnplaced(header);
        return TRUE;
    }
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE && AfxGetApp() != nullptr)
        AfxGetApp()->m_nLastActiveDialogId = m_nIDTemplate;  // noted only; activation goes on
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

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

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_nIDTemplate = nIDTemplate;
    m_pParentWnd = pParentWnd;
    CWinApp* app = AfxGetApp();
    app->m_pWndInit = this;
    HWND hWnd = ::CreateDialogParamA(app->m_hInstance, MAKEINTRESOURCEA(nIDTemplate), OwnerWindow(), DialogProc, 0);
    app->m_pWndInit = nullptr;
    return hWnd != nullptr;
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
    app->m_pWndInit = this;
    HWND hWnd = ::CreateDialogParamA(app->m_hInstance, MAKEINTRESOURCEA(m_nIDTemplate), owner, DialogProc, 0);
    app->m_pWndInit = nullptr;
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
        return ::IsDialogMessageA(m_hWnd, pMsg);
    return FALSE;
}

// The dialog manager hands an ANSI dialog its caption through the code page,
// which turns every character the code page lacks into a question mark; the
// template holds it in UTF-16, and the default procedure's Unicode side
// stores that as it is. Text messages to an ANSI window procedure go through
// the code page too, so a standard dialog still running its class procedure
// gets that procedure's Unicode form, and the caption reads back as stored.
// The dialog procedure is not the window procedure: it stays ANSI.
void CDialog::TakeCaptionFromTemplate(const DialogTemplateHeader& header)
{
    ULONG_PTR dialogAtom = reinterpret_cast<ULONG_PTR>(WC_DIALOG);
    ULONG_PTR windowProc = static_cast<ULONG_PTR>(::GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC));
    ULONG_PTR classProc = static_cast<ULONG_PTR>(::GetClassLongPtrA(m_hWnd, GCLP_WNDPROC));
    if (::GetClassLongW(m_hWnd, GCW_ATOM) == dialogAtom && windowProc == classProc)
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(::DefDlgProcW));

    if (header.caption[0] != L'\0')
        ::DefWindowProcW(m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(header.caption));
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
    m_bSkipNextDialogProc = true;
    LRESULT result = ::DefDlgProcA(m_hWnd, message, wParam, lParam);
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
    CDialog* dialog = reinterpret_cast<CDialog*>(::GetWindowLongPtrA(hWnd, DWLP_USER));
    if (dialog == nullptr) {
        // The first message binds the object waiting in the creation slot.
        CWinApp* app = AfxGetApp();
        if (app == nullptr || app->m_pWndInit == nullptr)
            return FALSE;
        dialog = static_cast<CDialog*>(app->m_pWndInit);
        app->m_pWndInit = nullptr;
        dialog->m_hWnd = hWnd;
        ::SetWindowLongPtrA(hWnd, DWLP_USER, reinterpret_cast<LONG_PTR>(dialog));
    }
    if (dialog->m_bSkipNextDialogProc) {
        dialog->m_bSkipNextDialogProc = false;
        return FALSE;
    }

    LRESULT result = 0;
    BOOL handled = FALSE;
    {
        MessageScope scope(dialog, message, wParam, lParam);
        if (!CallGuarded([&] { handled = dialog->Dispatch(message, wParam, lParam, &result); }))
            handled = TRUE;  // reported: the message counts as done
        if (message == WM_NCDESTROY) {
            ::SetWindowLongPtrA(hWnd, DWLP_USER, 0);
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
    ::SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, result);
    return TRUE;
}
