#pragma once
// The about box: program name and version, and the author and maker links.

#include "../framework/afxwin.h"
#include "LinkLabel.h"

class CVersionDlg : public CDialog {
public:
    CVersionDlg();
    ~CVersionDlg() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnDpiChanged(UINT nDpi, const RECT* pSuggested);

    DECLARE_MESSAGE_MAP()

    CLinkLabel m_ctlAuthorLink;
    CLinkLabel m_ctlMakerLink;

private:
    // The icon at the scale the box has moved to; until it moves, the icon
    // control shows the one it loaded itself.
    HICON m_hIcon;
};
