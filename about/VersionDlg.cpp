#include "VersionDlg.h"

#include "../res/resource.h"

namespace {

HWND IconControlOf(HWND dialog)
{
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if ((::GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
            return child;
    }
    return nullptr;
}

}  // namespace

CVersionDlg::CVersionDlg() : CDialog(IDD_VERSION), m_hIcon(nullptr) {}

CVersionDlg::~CVersionDlg()
{
    // A static control leaves the icons it is given to their owner.
    if (m_hIcon != nullptr)
        ::DestroyIcon(m_hIcon);
}

BEGIN_MESSAGE_MAP(CVersionDlg, CDialog)
    ON_WM_DPICHANGED()
END_MESSAGE_MAP()

void CVersionDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_AUTHOR_LINK, m_ctlAuthorLink);
    DDX_Control(pDX, IDC_MAKER_LINK, m_ctlMakerLink);
}

BOOL CVersionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    m_ctlMakerLink.SetLinkURL("http://www.orvane.example/");
    m_ctlMakerLink.EnableUnderline(FALSE);

    m_ctlAuthorLink.SetLinkURL("mailto:morik@orvane.example");
    m_ctlAuthorLink.EnableUnderline(FALSE);

    return TRUE;
}

void CVersionDlg::OnDpiChanged(UINT nDpi, const RECT*)
{
    // The dialog manager resizes the box, places its controls and gives them
    // its font anew; the links then take their own fonts at the new scale,
    // and the icon its size there.
    Default();
    m_ctlAuthorLink.ScaleToDpi(nDpi);
    m_ctlMakerLink.ScaleToDpi(nDpi);

    // The icon control loaded its icon at the size of the scale it opened at.
    HICON icon = LoadIconForDpi(AfxGetInstanceHandle(), IDR_MAINFRAME, false, nDpi);
    if (icon == nullptr)
        return;
    ::SendMessageA(IconControlOf(m_hWnd), STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    if (m_hIcon != nullptr)
        ::DestroyIcon(m_hIcon);
    m_hIcon = icon;
}
