#pragma once
// A drop's placements, made on a thread of their own so the windows keep
// answering: every dropped path in turn, as the drop handler placed them,
// until the drop is cancelled. Nothing here touches a window; the end is
// posted to one.

#include "FileOperations.h"
#include "PlacementProgress.h"

#include "../framework/AfxString.h"
#include "../framework/WorkerThread.h"

class DropPlacement : public CWorkerTask {
public:
    // paths holds every dropped path, an empty one where the drop list's
    // was too long to read whole.
    DropPlacement(std::unique_ptr<CStringW[]> paths, int nCount, const CString& strName, const CString& strFolder,
                  bool bShift, FileCalls& calls);

    // On the worker: places every path, then posts nEndMessage to hNotify.
    void Run() override;
    // The same on the calling thread, with nothing posted.
    void PlaceAll();
    void SetEndNotice(HWND hNotify, UINT nEndMessage);

    PlacementProgress& Progress() { return m_progress; }
    const CString& ClassName() const { return m_strName; }
    int Count() const { return m_nCount; }

private:
    std::unique_ptr<CStringW[]> m_paths;
    int m_nCount;
    CString m_strName;
    CString m_strFolder;
    bool m_bShift;
    FileCalls& m_calls;
    PlacementProgress m_progress;
    HWND m_hNotify;
    UINT m_nEndMessage;
};
