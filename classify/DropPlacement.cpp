#include "DropPlacement.h"
#include "ClassDlg.h"
#include "PathChecks.h"
#include "Placement.h"

#include "../framework/Holders.h"

DropPlacement::DropPlacement(std::unique_ptr<CStringW[]> paths, int nCount, const CString& strName,
                             const CString& strFolder, bool bShift, FileCalls& calls)
    : m_paths(std::move(paths)),
      m_nCount(nCount),
      m_strName(strName),
      m_strFolder(strFolder),
      m_bShift(bShift),
      m_calls(calls),
      m_hNotify(nullptr),
      m_nEndMessage(0)
{
}

void DropPlacement::SetEndNotice(HWND hNotify, UINT nEndMessage)
{
    m_hNotify = hNotify;
    m_nEndMessage = nEndMessage;
}

void DropPlacement::Run()
{
    PlaceAll();
    ::PostMessageW(m_hNotify, m_nEndMessage, 0, 0);
}

void DropPlacement::PlaceAll()
{
    // One apartment for the whole drop: the shortcuts' own scopes then only
    // count up and down.
    ComScope com;
    PlacementRun run(m_calls, m_progress);
    for (int nIndex = 0; nIndex < m_nCount && !m_progress.IsCancelled(); ++nIndex) {
        CStringW path = m_paths[nIndex];
        m_progress.BeginPath(nIndex + 1, m_nCount, path.Right(path.GetLength() - 1 - path.ReverseFind(L'\\')));
        // A path cut short could name another file: it is skipped, like one
        // that is not found.
        if (path.IsEmpty())
            continue;
        if (m_bShift && EndsWithLinkExtension(path))
            path = CClassDlg::ResolveShortcut(path);
        CClassDlg::Classify(path, m_strName, m_strFolder, run);
    }
}
