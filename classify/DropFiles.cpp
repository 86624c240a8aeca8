#include "ClassDlg.h"

#include "../app/MainDlg.h"  // the windows a drop disables, and the one drop at a time
#include "../res/resource.h"

void CClassDlg::OnDropFiles(HDROP hDropInfo)
{
    // One drop at a time: Wine hands drops to the windows a running drop
    // has disabled too.
    CMainDlg* mainDlg = static_cast<CMainDlg*>(AfxGetMainWnd());
    if (mainDlg != nullptr && mainDlg->RunningDrop() != nullptr) {
        ::DragFinish(hDropInfo);
        return;
    }

    ::SetForegroundWindow(m_hWnd);
    UpdateData(TRUE);
    // The fields keep showing what was typed; only the stored values are trimmed.
    m_strName.TrimLeft();
    m_strName.TrimRight();
    m_strFolder.TrimLeft();
    m_strFolder.TrimRight();

    if (m_strName.IsEmpty()) {
        AfxMessageBox("error : enter class name");
        ::SetFocus(GetDlgItem(IDC_CLASS_NAME));
    } else if (m_strFolder.IsEmpty()) {
        AfxMessageBox("error : enter class path");
        ::SetFocus(GetDlgItem(IDC_CLASS_FOLDER));
    } else {
        PlaceDrop(hDropInfo);
    }
    ::DragFinish(hDropInfo);
}

void CClassDlg::PlaceDrop(HDROP hDropInfo)
{
    int nCount = static_cast<int>(::DragQueryFileW(hDropInfo, 0xFFFFFFFF, nullptr, 0));
    if (nCount <= 0)
        return;
    std::unique_ptr<CStringW[]> paths(new CStringW[nCount]);
    for (int nIndex = 0; nIndex < nCount; ++nIndex) {
        // A path cut short could name another file: it stays empty, and is
        // skipped like one that is not found.
        wchar_t path[MAX_PATH];
        if (DragQueryWidePath(hDropInfo, static_cast<UINT>(nIndex), path))
            paths[nIndex] = path;
    }
    // The key state that came with the drop, for every path of it.
    bool bShift = (::GetKeyState(VK_SHIFT) & 0x100) != 0;

    FileCalls systemCalls;
    DropPlacement placement(std::move(paths), nCount, m_strName, m_strFolder, bShift,
                            m_pDropCalls != nullptr ? *m_pDropCalls : systemCalls);
    DropSession session(*this, placement, m_dropClock);
    CMainDlg* mainDlg = static_cast<CMainDlg*>(AfxGetMainWnd());
    if (mainDlg != nullptr) {
        session.Disable(mainDlg->m_hWnd);
        for (int number = 1; number <= kClassCount; ++number)
            session.Disable(mainDlg->ClassWindow(number).m_hWnd);
        if (mainDlg->HasTaskbarButton())
            session.ShowOnTaskbarOf(mainDlg->m_hWnd);
    }
    m_pDrop = &session;
    session.Run(kDropEnded);
    m_pDrop = nullptr;
}
