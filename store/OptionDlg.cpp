/*
 * OnInitDialog reads the class type and auto save from the profile, DoDataExchange moves them
 * between the members and the radio group and check box, and OnOK writes them back.
 */
#include "OptionDlg.h"

#include "../common/Settings.h"
#include "../res/resource.h"

COptionDlg::COptionDlg(CWnd* pParent) : CDialog(IDD_OPTION, pParent), m_bAutoSave(0), m_nClassType(0) {}

void COptionDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_AUTO_SAVE, m_bAutoSave);
    DDX_Radio(pDX, IDC_TYPE_LINK, m_nClassType);
}

BOOL COptionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // These are read after CDialog::OnInitDialog, so only the UpdateData(FALSE) below puts them
    // into the controls.
    m_nClassType = static_cast<int>(AfxGetApp()->GetProfileInt(kOptionSection, kClassTypeEntry, kClassTypeDefault));
    m_bAutoSave = static_cast<int>(AfxGetApp()->GetProfileInt(kOptionSection, kAutoSaveEntry, kAutoSaveDefault));
    UpdateData(FALSE);
    return TRUE;
}

// Both values are written every time, changed or not; -1 means no class
// type was chosen.
void COptionDlg::OnOK()
{
    // Pulls the controls' states into the members before they are written.
    UpdateData(TRUE);
    AfxGetApp()->WriteProfileInt(kOptionSection, kClassTypeEntry, m_nClassType);
    AfxGetApp()->WriteProfileInt(kOptionSection, kAutoSaveEntry, m_bAutoSave);
    CDialog::OnOK();
}
