/*
 * Shares one run's progress between the placing thread and the windows' thread. Every field but
 * the cancel flag is written and read under m_lock; the flag uses interlocked calls because
 * CopyFileExW also reads it directly. BeginLargeCopy and EndLargeCopy bracket each large copy,
 * with CopyReported in between.
 */
#include "PlacementProgress.h"
#include "FileOperations.h"

PlacementProgress::PlacementProgress()
    : m_bCancel(FALSE), m_nPlace(0), m_nCount(0), m_nCopySize(0), m_nCopied(0), m_bCopyReported(false)
{
}

ULONGLONG PlacementProgress::Snapshot::Done(ULONGLONG partsPerPath) const
{
    // Paths before the current one count whole: nPlace 3 with 1000 parts, and 50 of 200 bytes
    // copied, gives 2000 + 250 = 2250.
    ULONGLONG before = static_cast<ULONGLONG>(nPlace > 0 ? nPlace - 1 : 0) * partsPerPath;
    return before + (nCopySize != 0 ? nCopied * partsPerPath / nCopySize : 0);
}

PlacementProgress::Snapshot PlacementProgress::Read() const
{
    Snapshot snapshot;
    CStringW temporary;
    {
        CriticalSection::Lock lock(m_lock);
        snapshot.nPlace = m_nPlace;
        snapshot.nCount = m_nCount;
        snapshot.strName = m_strName;
        snapshot.nCopySize = m_nCopySize;
        snapshot.nCopied = m_nCopied;
        if (!m_bCopyReported)
            temporary = m_strTemporary;
    }
    // The file's size is asked after the lock is released, so the placing thread never waits on a
    // file-system call. The answer is capped at the copy's size.
    FileCalls system;
    ULONGLONG written = 0;
    if (!temporary.IsEmpty() && system.SizeOf(temporary, &written))
        snapshot.nCopied = written < snapshot.nCopySize ? written : snapshot.nCopySize;
    return snapshot;
}

void PlacementProgress::Cancel()
{
    ::InterlockedExchange(reinterpret_cast<volatile LONG*>(&m_bCancel), TRUE);
}

bool PlacementProgress::IsCancelled() const
{
    // Comparing with 0 and writing 0 changes nothing, which makes this an atomic read.
    return ::InterlockedCompareExchange(reinterpret_cast<volatile LONG*>(const_cast<BOOL*>(&m_bCancel)), 0, 0) != 0;
}

void PlacementProgress::BeginPath(int nPlace, int nCount, const CStringW& name)
{
    CriticalSection::Lock lock(m_lock);
    m_nPlace = nPlace;
    m_nCount = nCount;
    m_strName = name;
}

void PlacementProgress::BeginLargeCopy(const CStringW& temporary, ULONGLONG size)
{
    CriticalSection::Lock lock(m_lock);
    m_strTemporary = temporary;
    m_nCopySize = size;
    m_nCopied = 0;
    m_bCopyReported = false;
}

void PlacementProgress::CopyReported(ULONGLONG copied)
{
    CriticalSection::Lock lock(m_lock);
    m_nCopied = copied;
    m_bCopyReported = true;
}

void PlacementProgress::EndLargeCopy()
{
    CriticalSection::Lock lock(m_lock);
    m_strTemporary = CStringW();
    m_nCopySize = 0;
    m_nCopied = 0;
    m_bCopyReported = false;
}
