#pragma once
// The main window: class buttons, base folder, context and system menus.

#include "../classify/ClassDlg.h"
#include "../common/ClassLayout.h"
#include "../framework/afxwin.h"

class CMainDlg : public CDialog {
public:
    CMainDlg();
    ~CMainDlg() override;

    // Enables or disables class button n (1 to 8); FALSE for any other n.
    BOOL EnableClassButton(int nNumber, BOOL bEnable);
    void ShowClassWindow(int nNumber, int nCmdShow);
    BOOL CreateClassWindows();

    // The folder browser rooted at My Computer (framework/FolderBrowser).
    static CString BrowseForFolder(HWND hOwner) { return ::BrowseForFolder(hOwner); }

    void SaveClassFile();
    void LoadClassFile();

    CClassDlg& ClassWindow(int nNumber) { return m_dlgClass[nNumber - 1]; }
    // The drop a class window is placing, or null: one runs at a time.
    DropSession* RunningDrop();
    // The shell has made the taskbar button, which may show progress now.
    bool HasTaskbarButton() const { return m_bTaskbarButton; }

    CStatic m_ctlPicture;
    CString m_strBaseFolder;
    HICON m_hIcon;
    // The caption's icon and the title picture, both at the window's DPI.
    HICON m_hSmallIcon;
    HBITMAP m_hTitleBitmap;
    CString m_strStartDir;
    CClassDlg m_dlgClass[kClassCount];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PostNcDestroy() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnDpiChanged(UINT nDpi, const RECT* pSuggested);
    void ShowAtDpi(UINT nDpi);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnDropFiles(HDROP hDropInfo);
    void OnEndSession(BOOL bEnding, UINT nFlags);
    LRESULT OnTaskbarButtonCreated(WPARAM wParam, LPARAM lParam);
    // The folder a dropped path gives, cut in place.
    static const wchar_t* BaseFolderOfDroppedPath(wchar_t* dropped);
    void OnContextMenu(HWND hWnd, CPoint point);
    void OnClassButton(UINT nID);
    void OnBrowseBaseFolder();
    void OnOption();
    void OnVersionInfo();
    void OnOpenAll();
    void OnCloseAll();
    void OnReadme();

    DECLARE_MESSAGE_MAP()

private:
    void ShowAllClassWindows(int nCmdShow);
    static bool IsAutoSaveOn();

    bool m_bTaskbarButton;
};
