#pragma once
// A class window: a class name and a class folder, and files dropped on it
// placed into <folder>\<name>.

#include "DropSession.h"

#include "../framework/afxwin.h"

class FileCalls;
class PlacementRun;

class CClassDlg : public CDialog {
public:
    explicit CClassDlg(CWnd* pParent = nullptr);

    void SetNumber(int nNumber) { m_nNumber = nNumber; }
    int GetNumber() const { return m_nNumber; }
    void SetName(CString strName) { m_strName = strName; }
    CString GetName() const { return m_strName; }
    void SetFolder(CString strFolder) { m_strFolder = strFolder; }
    CString GetFolder() const { return m_strFolder; }
    // Stores the folder, then shows both stored values in the fields.
    void SetFolderAndUpdate(CString strFolder);

    // The drop this window is placing, or null.
    DropSession* RunningDrop() const { return m_pDrop; }
    // What its drops are made of: the system's file calls and clock, unless
    // a test gives its own (null for the system's).
    void SetDropSeams(FileCalls* pCalls, DropClock clock);

    // Places one file or folder into <strFolder>\<strName> by the class type
    // setting (link, copy or move); nonzero when it was placed. The source
    // travels in UTF-16 from the drop list to the file system, so any name
    // is placed exactly; the class name and folder are the code page's.
    static int Classify(CStringW strSource, CString strName, CString strFolder);
    // The same as one of the placements of a run (a drop): through its file
    // calls and staging folders, and nothing begun once it is cancelled.
    static int Classify(CStringW strSource, CString strName, CString strFolder, PlacementRun& run);
    // Nonzero when an entry of that exact path exists or, with bCreate, was
    // made (one level deep).
    static BOOL EnsureFolder(CStringW strFolder, BOOL bCreate);
    // Writes a shortcut to strTarget at strLinkPath, never over an existing
    // file; nonzero when it was written.
    static int CreateShortcut(CStringW strLinkPath, CStringW strTarget);
    // The target stored in a shortcut file; empty when it can't be read or
    // is no file-system path.
    static CStringW ResolveShortcut(const wchar_t* pszLinkPath);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;
    void OnBrowse();
    void OnDropFiles(HDROP hDropInfo);
    void OnTimer(UINT_PTR nIDEvent);
    LRESULT OnDropEnded(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // The worker's word that a drop has ended.
    static const UINT kDropEnded = WM_APP + 1;

    // Places the drop's paths on a thread of their own while the windows
    // wait, answering.
    void PlaceDrop(HDROP hDropInfo);

    CString m_strName;
    CString m_strFolder;
    int m_nNumber;
    DropSession* m_pDrop;
    FileCalls* m_pDropCalls;
    DropClock m_dropClock;
};
