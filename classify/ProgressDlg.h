#pragma once
// The progress window of a long drop, owned by its class window: the class
// name as its caption, the file being placed, "n of N", how far the drop
// has come and, for a large copy, how far that copy has come. Cancel (its
// button, Esc, its close box) stops the drop; the window stays until what
// had begun has ended.

#include "PlacementProgress.h"

#include "../framework/afxwin.h"

class CProgressDlg : public CDialog {
public:
    CProgressDlg(PlacementProgress& progress, const CString& strClassName);

    // Made over the class window and shown, taking the activation.
    BOOL Show(CWnd* pClassWindow);
    // The figures of the moment; only what changed is drawn again.
    void Update(const PlacementProgress::Snapshot& snapshot);

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;

private:
    PlacementProgress& m_progress;
    CString m_strClassName;
    PlacementProgress::Snapshot m_shown;
};
