#include "MainDlg.h"

#include "../about/VersionDlg.h"
#include "../classify/FileOperations.h"
#include "../common/Settings.h"
#include "../framework/TaskbarProgress.h"
#include "../res/resource.h"
#include "../store/OptionDlg.h"
#include "TitleBitmap.h"

#include <shellapi.h>

#include <cwchar>

CMainDlg::CMainDlg()
    : CDialog(IDD_MAIN), m_hIcon(nullptr), m_hSmallIcon(nullptr), m_hTitleBitmap(nullptr), m_bTaskbarButton(false)
{
    m_hIcon = ::LoadIconA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(IDR_MAINFRAME));
    // A directory the code page cannot hold, even in its short form, leaves
    // the start directory empty: the class file and the readme are then
    // nowhere, rather than in a folder of another name.
    wchar_t directory[MAX_PATH] = L"";
    DWORD length = ::GetCurrentDirectoryW(MAX_PATH, directory);
    if (length > 0 && length < MAX_PATH)
        AnsiPathOrShortForm(directory, &m_strStartDir);
}

CMainDlg::~CMainDlg()
{
    // A static control leaves the bitmaps it is given to their owner.
    if (m_hTitleBitmap != nullptr)
        ::DeleteObject(m_hTitleBitmap);
    if (m_hSmallIcon != nullptr)
        ::DestroyIcon(m_hSmallIcon);
}

BEGIN_MESSAGE_MAP(CMainDlg, CDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_DPICHANGED()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_WM_DROPFILES()
    ON_WM_ENDSESSION()
    ON_REGISTERED_MESSAGE(TaskbarButtonCreatedMessage(), OnTaskbarButtonCreated)
    ON_COMMAND_RANGE(IDC_CLASS_BUTTON1, IDC_CLASS_BUTTON8, OnClassButton)
    ON_COMMAND(IDC_BROWSE, OnBrowseBaseFolder)
    ON_COMMAND(IDC_SAVE, SaveClassFile)
    ON_COMMAND(ID_SAVE, SaveClassFile)
    ON_COMMAND(IDC_LOAD, LoadClassFile)
    ON_COMMAND(ID_LOAD, LoadClassFile)
    ON_COMMAND(IDC_OPTION, OnOption)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_CLOSE_ALL, OnCloseAll)
    ON_COMMAND(ID_OPEN_ALL, OnOpenAll)
    ON_COMMAND(ID_README, OnReadme)
    ON_COMMAND(ID_VERSION_INFO, OnVersionInfo)
END_MESSAGE_MAP()

void CMainDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_PICTURE, m_ctlPicture);
    DDX_Text(pDX, IDC_BASE_FOLDER, m_strBaseFolder);
}

void CMainDlg::PostNcDestroy()
{
    delete this;
}

BOOL CMainDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    HMENU systemMenu = ::GetSystemMenu(m_hWnd, FALSE);
    if (systemMenu != nullptr) {
        // In UTF-16 all the way: the item's Japanese reads right on any code page.
        wchar_t text[256];
        AfxLoadStringW(IDS_VERSION_MENU, text, 256);
        if (text[0] != L'\0') {
            ::AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
            ::AppendMenuW(systemMenu, MF_STRING, IDM_ABOUTBOX, text);
        }
    }
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    LetTaskbarButtonMessageThrough(m_hWnd);
    ShowAtDpi(GetWindowDpi(m_hWnd));
    CreateClassWindows();
    return TRUE;
}

void CMainDlg::OnDpiChanged(UINT nDpi, const RECT*)
{
    // The dialog manager resizes the window and rescales its font and
    // controls; the picture and the small icon are the program's own.
    Default();
    ShowAtDpi(nDpi);
}

// The title picture and the caption's icon at the scale of the window: the
// picture control takes the size of its bitmap. Loaded once more from the
// resources each time, so no scale is ever made from another.
void CMainDlg::ShowAtDpi(UINT nDpi)
{
    if (HBITMAP title = LoadTitleBitmap(nDpi)) {
        HGDIOBJ shown = reinterpret_cast<HGDIOBJ>(
            m_ctlPicture.SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(title)));
        // The one the control loaded from the template at first, ours after.
        if (shown != nullptr)
            ::DeleteObject(shown);
        m_hTitleBitmap = title;
    }
    HICON smallIcon = LoadIconForDpi(AfxGetInstanceHandle(), IDR_MAINFRAME, true, nDpi);
    if (smallIcon != nullptr) {
        SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
        if (m_hSmallIcon != nullptr)
            ::DestroyIcon(m_hSmallIcon);
        m_hSmallIcon = smallIcon;
    }
}

BOOL CMainDlg::CreateClassWindows()
{
    for (int number = 1; number <= kClassCount; ++number) {
        ClassWindow(number).Create(IDD_CLASS);
        ClassWindow(number).SetNumber(number);
    }
    return TRUE;
}

BOOL CMainDlg::EnableClassButton(int nNumber, BOOL bEnable)
{
    if (nNumber < 1 || nNumber > kClassCount)
        return FALSE;
    ::EnableWindow(GetDlgItem(IDC_CLASS_BUTTON_BASE + nNumber), bEnable);
    return TRUE;
}

void CMainDlg::ShowClassWindow(int nNumber, int nCmdShow)
{
    UpdateData(TRUE);
    ClassWindow(nNumber).ShowWindow(nCmdShow);
    ClassWindow(nNumber).SetFolderAndUpdate(m_strBaseFolder);
    EnableClassButton(nNumber, FALSE);
}

void CMainDlg::OnClassButton(UINT nID)
{
    ShowClassWindow(static_cast<int>(nID) - IDC_CLASS_BUTTON_BASE, SW_SHOW);
}

void CMainDlg::OnOpenAll()
{
    ShowAllClassWindows(SW_SHOW);
}

void CMainDlg::OnCloseAll()
{
    ShowAllClassWindows(SW_HIDE);
}

void CMainDlg::ShowAllClassWindows(int nCmdShow)
{
    for (int number = 1; number <= kClassCount; ++number)
        ShowClassWindow(number, nCmdShow);
}

// Enter would end this modeless dialog, hiding the whole program with no
// way back; it does nothing here.
void CMainDlg::OnOK() {}

bool CMainDlg::IsAutoSaveOn()
{
    return AfxGetApp()->GetProfileInt(kOptionSection, kAutoSaveEntry, kAutoSaveDefault) != 0;
}

DropSession* CMainDlg::RunningDrop()
{
    for (int number = 1; number <= kClassCount; ++number) {
        if (DropSession* drop = ClassWindow(number).RunningDrop())
            return drop;
    }
    return nullptr;
}

LRESULT CMainDlg::OnTaskbarButtonCreated(WPARAM, LPARAM)
{
    m_bTaskbarButton = true;
    return 0;
}

void CMainDlg::OnCancel()
{
    // Leaving during a drop: it is cancelled, and what has begun ends
    // first, the windows answering meanwhile.
    if (DropSession* drop = RunningDrop()) {
        drop->CancelAndWait();
        if (m_hWnd == nullptr)
            return;  // left meanwhile, by another way out
    }
    if (IsAutoSaveOn())
        SaveClassFile();  // a file error leaves here, and the window stays
    DestroyWindow();
}

// Log-off, shutdown or a restart for updates: no close comes, and the
// process may be ended as soon as this returns, so auto save happens here or
// never, before a running drop is cancelled. The query before it keeps the
// default answer, which never holds the session up. Nobody is there to
// answer a report now: a failed save stays quiet and has left the previous
// class file as it was.
void CMainDlg::OnEndSession(BOOL bEnding, UINT nFlags)
{
    if (!bEnding)
        return;
    bool saved = true;
    if (IsAutoSaveOn()) {
        try {
            SaveClassFile();
        } catch (const CFileException&) {
            saved = false;
        }
    }
    DropSession* drop = RunningDrop();
    if (drop != nullptr)
        drop->Cancel();
    // The Restart Manager (an installer replacing files in use) asks the
    // program to leave while the session goes on. It leaves as Exit would,
    // and stays where Exit would stay: the close the Restart Manager sends
    // next then shows the report to the user. The windows go only once the
    // drop's worker has ended.
    if (saved && (nFlags & ENDSESSION_CLOSEAPP) != 0) {
        if (drop != nullptr)
            drop->CancelAndWait();
        if (m_hWnd != nullptr)
            DestroyWindow();
    }
}

void CMainDlg::OnDropFiles(HDROP hDropInfo)
{
    // No second drop while one runs: Wine hands drops to disabled windows.
    if (RunningDrop() != nullptr) {
        ::DragFinish(hDropInfo);
        return;
    }
    // The path is read in UTF-16 and the folder it gives is taken only when
    // the code page holds it exactly. Otherwise, or when the path does not
    // fit, the base folder stays as it was.
    wchar_t path[MAX_PATH];
    if (DragQueryWidePath(hDropInfo, 0, path) && AnsiPathFromWide(BaseFolderOfDroppedPath(path), &m_strBaseFolder))
        UpdateData(FALSE);
    ::DragFinish(hDropInfo);
}

const wchar_t* CMainDlg::BaseFolderOfDroppedPath(wchar_t* dropped)
{
    // Looked up as the class windows look up their drops, in the 64-bit
    // system's view: a file dropped from System32 is found where it is.
    if (std::wcschr(dropped, L'.') == nullptr || !EntryExists(dropped))
        return dropped;
    // The found item's folder: its name and the backslash before it come
    // off. The cut is made at the last backslash of the path as dropped, not
    // by the length of the found name, which differs where the file system
    // spells the item otherwise (a short name, trailing dots or spaces).
    if (wchar_t* backslash = std::wcsrchr(dropped, L'\\'))
        *backslash = L'\0';
    return dropped;
}

void CMainDlg::OnBrowseBaseFolder()
{
    UpdateData(TRUE);
    m_strBaseFolder = BrowseForFolder(m_hWnd);
    UpdateData(FALSE);
}

void CMainDlg::OnOption()
{
    COptionDlg dialog;
    dialog.DoModal();
}

void CMainDlg::OnContextMenu(HWND, CPoint point)
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_CONTEXT_MENU))
        return;
    ::TrackPopupMenu(menu.GetSubMenu(0), TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, 0, m_hWnd, nullptr);
}

void CMainDlg::OnSysCommand(UINT nID, LPARAM)
{
    if ((nID & 0xFFF0) == IDM_ABOUTBOX)
        OnVersionInfo();
    // The taskbar's Close during a drop: the system ignores it for a window
    // a drop has disabled, and the user could not leave.
    else if ((nID & 0xFFF0) == SC_CLOSE && RunningDrop() != nullptr)
        OnCancel();
    else
        Default();
}

void CMainDlg::OnPaint()
{
    if (!IsIconic()) {
        Default();
        return;
    }
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    RECT client;
    GetClientRect(&client);
    int x = (client.right - client.left - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
    int y = (client.bottom - client.top - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
    ::DrawIcon(dc, x, y, m_hIcon);
    ::EndPaint(m_hWnd, &paint);
}

void CMainDlg::OnVersionInfo()
{
    CVersionDlg dlg;
    dlg.DoModal();
}

HCURSOR CMainDlg::OnQueryDragIcon()
{
    return static_cast<HCURSOR>(m_hIcon);
}

void CMainDlg::OnReadme()
{
    // With no start directory the path would name the drive's root.
    if (m_strStartDir.IsEmpty())
        return;
    CString readme = m_strStartDir + "\\readme.txt";
    ::ShellExecuteA(m_hWnd, "open", readme, nullptr, nullptr, SW_SHOWNORMAL);
}
