/*
 * Drives the progress dialog as a modeless window. Show creates it, each Update takes a
 * PlacementProgress snapshot and redraws only what differs from the last one kept in m_shown, and
 * OnCancel passes the user's cancel on to the shared progress.
 */
#include "ProgressDlg.h"

#include "../res/resource.h"

namespace {

const int kBarRange = 1000;

int BarPosition(ULONGLONG done, ULONGLONG total)
{
    // Scales to 0..1000, and a zero total gives 0 instead of a division. The whole-drop bar passes
    // Done(1000) over nCount*1000: place 3 of 4 with half a large copy gives 2500 of 4000, so the
    // position is 625.
    return total == 0 ? 0 : static_cast<int>(done * kBarRange / total);
}

}  // namespace

CProgressDlg::CProgressDlg(PlacementProgress& progress, const CString& strClassName)
    : CDialog(IDD_PROGRESS), m_progress(progress), m_strClassName(strClassName), m_shown()
{
    // A place of -1 never occurs, so the first Update writes every text.
    m_shown.nPlace = -1;
}

BOOL CProgressDlg::Show(CWnd* pClassWindow)
{
    // Registers the progress bar class before the dialog template needs it.
    INITCOMMONCONTROLSEX init = {sizeof init, ICC_PROGRESS_CLASS};
    ::InitCommonControlsEx(&init);
    if (!Create(IDD_PROGRESS, pClassWindow))
        return FALSE;
    ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The class name as it was typed, in any script.
    ::SetWindowTextW(m_hWnd, WideFromAnsi(m_strClassName));
    ::SendDlgItemMessageW(m_hWnd, IDC_PROGRESS_BAR, PBM_SETRANGE32, 0, kBarRange);
    ::SendDlgItemMessageW(m_hWnd, IDC_PROGRESS_COPY, PBM_SETRANGE32, 0, kBarRange);
    return TRUE;
}

void CProgressDlg::Update(const PlacementProgress::Snapshot& snapshot)
{
    if (snapshot.strName != m_shown.strName || m_shown.nPlace < 0)
        ::SetDlgItemTextW(m_hWnd, IDC_PROGRESS_FILE, snapshot.strName);
    if (snapshot.nPlace != m_shown.nPlace || snapshot.nCount != m_shown.nCount) {
        // 32 units hold "%d of %d" for any two ints: at most 27 units with the terminator.
        wchar_t count[32];
        ::wsprintfW(count, L"%d of %d", snapshot.nPlace, snapshot.nCount);
        ::SetDlgItemTextW(m_hWnd, IDC_PROGRESS_COUNT, count);
    }
    ::SendDlgItemMessageW(m_hWnd, IDC_PROGRESS_BAR, PBM_SETPOS,
                          static_cast<WPARAM>(BarPosition(snapshot.Done(kBarRange),
                                                          static_cast<ULONGLONG>(snapshot.nCount) * kBarRange)),
                          0);
    HWND copyBar = GetDlgItem(IDC_PROGRESS_COPY);
    if (snapshot.nCopySize != 0)
        ::SendMessageW(copyBar, PBM_SETPOS, static_cast<WPARAM>(BarPosition(snapshot.nCopied, snapshot.nCopySize)), 0);
    // The copy bar is shown or hidden only when a large copy starts or ends.
    if ((snapshot.nCopySize != 0) != (m_shown.nCopySize != 0))
        ::ShowWindow(copyBar, snapshot.nCopySize != 0 ? SW_SHOW : SW_HIDE);
    m_shown = snapshot;
}

void CProgressDlg::OnCancel()
{
    // The base OnCancel is not called, so the dialog stays open until the drop ends. The button is
    // disabled after the first press.
    m_progress.Cancel();
    ::EnableWindow(GetDlgItem(IDCANCEL), FALSE);
}
