#pragma once
// How far a run of placements has come, and whether it was asked to stop:
// written by the thread that places the files, read and cancelled from the
// windows' thread.

#include "../framework/CriticalSection.h"
#include "../framework/WideString.h"

class PlacementProgress {
public:
    PlacementProgress();
    PlacementProgress(const PlacementProgress&) = delete;
    PlacementProgress& operator=(const PlacementProgress&) = delete;

    struct Snapshot {
        int nPlace;        // the path being placed, from 1; 0 before the first
        int nCount;        // every path of the run, skipped ones too
        CStringW strName;  // the name of the file being placed
        // A large copy under way: its size and how far it has come.
        ULONGLONG nCopySize;
        ULONGLONG nCopied;

        // How far the run has come, in parts of a path: the paths before
        // this one, and what a large copy has of this one.
        ULONGLONG Done(ULONGLONG partsPerPath) const;
    };
    // Where the copy has not said how far it has come (Wine's never does),
    // the size of its temporary file tells.
    Snapshot Read() const;

    // No path is begun after this, and a copy not yet in place never takes
    // its real name. From any thread.
    void Cancel();
    bool IsCancelled() const;

    // The placing thread's side.
    void BeginPath(int nPlace, int nCount, const CStringW& name);
    void BeginLargeCopy(const CStringW& temporary, ULONGLONG size);
    // From CopyFileExW's progress routine, which Windows calls between chunks.
    void CopyReported(ULONGLONG copied);
    void EndLargeCopy();
    // CopyFileExW reads it while it copies.
    BOOL* CancelFlag() { return &m_bCancel; }

private:
    mutable CriticalSection m_lock;
    BOOL m_bCancel;
    int m_nPlace;
    int m_nCount;
    CStringW m_strName;
    CStringW m_strTemporary;
    ULONGLONG m_nCopySize;
    ULONGLONG m_nCopied;
    bool m_bCopyReported;
};
