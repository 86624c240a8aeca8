#include "ClassDlg.h"

#include "../app/MainDlg.h"  // EnableClassButton
#include "../res/resource.h"

CClassDlg::CClassDlg(CWnd* pParent)
    : CDialog(IDD_CLASS, pParent), m_nNumber(0), m_pDrop(nullptr), m_pDropCalls(nullptr), m_dropClock(::GetTickCount)
{
}

BEGIN_MESSAGE_MAP(CClassDlg, CDialog)
    ON_WM_DROPFILES()
    ON_COMMAND(IDC_BROWSE, OnBrowse)
    ON_WM_TIMER()
    ON_MESSAGE(kDropEnded, OnDropEnded)
END_MESSAGE_MAP()

void CClassDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_CLASS_NAME, m_strName);
    DDX_Text(pDX, IDC_CLASS_FOLDER, m_strFolder);
}

void CClassDlg::SetFolderAndUpdate(CString strFolder)
{
    m_strFolder = strFolder;
    UpdateData(FALSE);
}

void CClassDlg::SetDropSeams(FileCalls* pCalls, DropClock clock)
{
    m_pDropCalls = pCalls;
    m_dropClock = clock != nullptr ? clock : ::GetTickCount;
}

void CClassDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == DropSession::kTimerId && m_pDrop != nullptr)
        m_pDrop->Tick();
}

LRESULT CClassDlg::OnDropEnded(WPARAM, LPARAM)
{
    if (m_pDrop != nullptr)
        m_pDrop->Ended();
    return 0;
}

void CClassDlg::OnBrowse()
{
    UpdateData(TRUE);  // keeps a name being typed
    m_strFolder = BrowseForFolder(m_hWnd);
    UpdateData(FALSE);
}

void CClassDlg::OnCancel()
{
    CMainDlg* mainDlg = static_cast<CMainDlg*>(AfxGetMainWnd());
    if (mainDlg != nullptr)
        mainDlg->EnableClassButton(m_nNumber, TRUE);
    UpdateData(TRUE);
    ShowWindow(SW_HIDE);
}
