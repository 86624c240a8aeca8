#pragma once
// CDialog: modeless (Create) and modal (DoModal) dialogs from the program's
// templates, with data exchange told when to run (UpdateData).

#include "DataExchange.h"
#include "Wnd.h"

struct DialogTemplateHeader;

class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Modeless: owned by the parent, or by the application's main window
    // when no parent was given.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Modal, in the program's own loop so PreTranslateMessage keeps running;
    // the owner is disabled while the dialog is open.
    INT_PTR DoModal();
    void EndDialog(int nResult);

    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // May be overridden; an override calls this one, which gives a dialog
    // its keyboard (Tab, Esc, Enter).
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // May be overridden. OnInitDialog fills the controls (UpdateData(FALSE));
    // OnOK takes them back and ends the dialog, OnCancel only ends it.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange*) {}

    DECLARE_MESSAGE_MAP()

private:
    // Internal. The dialog is made and served in UTF-16, so the templates'
    // texts arrive exactly and the controls hold whatever the user types;
    // the program's strings stay ANSI, converted where they meet a window
    // (data exchange).
    static INT_PTR CALLBACK DialogProc(HWND, UINT, WPARAM, LPARAM);
    // The object bound to one of the program's dialogs, or null.
    static CDialog* FromBoundHandle(HWND hWnd);
    static bool ReturnsValueDirectly(UINT message);
    HWND CreateBound(HWND hOwner);
    HWND OwnerWindow() const;
    BOOL HandleInitDialog(HWND hWndFocus, LPARAM lInitParam);
    void NoteActivation(UINT nState, HWND hWndOther, BOOL bMinimized);
    void CenterOverOwnerWhenUnplaced(const DialogTemplateHeader& header);
    LRESULT DefWindowProcNow(UINT message, WPARAM wParam, LPARAM lParam) override;

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    bool m_bModal;
    bool m_bEndModal;
    bool m_bSkipNextDialogProc;
    int m_nModalResult;

    friend class CWnd;
};
