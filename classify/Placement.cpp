#include "Placement.h"

namespace {

// A copy into the staging folder; made again where it is the leftover of
// this thread's own copy cut short, or where another Fenlow removed the
// folder between two copies.
bool CopyToStaging(PlacementRun& run, const CStringW& source, const CStringW& temporary)
{
    FileCalls& calls = run.Calls();
    if (calls.CopyData(source, temporary, run.Progress()))
        return true;
    DWORD error = ::GetLastError();
    if (error == ERROR_FILE_EXISTS)
        RemoveCopy(calls, temporary);
    else if (error != ERROR_PATH_NOT_FOUND || !run.Staging().MakeFolderAgain())
        return false;
    return calls.CopyData(source, temporary, run.Progress());
}

// A copy can report success over a short file (Wine's does after a read
// error): only a copy of the source's size is whole. The folder's listing
// may give a file in use at an older size (NTFS): the source itself is
// asked before a copy is taken for short.
bool IsWhole(FileCalls& calls, const CStringW& source, ULONGLONG listedSize, const CStringW& copy)
{
    ULONGLONG copySize = 0;
    ULONGLONG sourceSize = listedSize;
    return calls.SizeOf(copy, &copySize) &&
           (copySize == sourceSize || (calls.SizeOf(source, &sourceSize) && copySize == sourceSize));
}

}  // namespace

bool CopyNewFile(PlacementRun& run, const CStringW& source, const FoundEntry& entry, const CStringW& target)
{
    FileCalls& calls = run.Calls();
    // A longer target is no path the system takes in its plain form, and
    // the copy takes single files only.
    if (target.GetLength() >= MAX_PATH || entry.bFolder)
        return false;
    ULONGLONG size = entry.nSize;
    bool large = size >= kLargeCopyFrom;
    if (large && calls.Exists(target))
        return false;
    CStringW temporary;
    if (!run.Staging().TemporaryPathFor(target.Left(target.ReverseFind(L'\\')), &temporary))
        return false;
    if (large)
        run.Progress().BeginLargeCopy(temporary, size);

    bool whole = CopyToStaging(run, source, temporary) && IsWhole(calls, source, size, temporary);
    if (whole && large)
        whole = calls.Flush(temporary);
    // After Cancel a copy never takes its real name.
    bool placed = whole && !run.Progress().IsCancelled() && calls.Rename(temporary, target);
    if (!placed)
        RemoveCopy(calls, temporary);
    if (large)
        run.Progress().EndLargeCopy();
    return placed;
}

bool MoveEntry(PlacementRun& run, const CStringW& source, const FoundEntry& entry, const CStringW& target)
{
    FileCalls& calls = run.Calls();
    if (calls.Move(source, target))
        return true;
    // Across volumes the system would copy under the real name and then
    // delete: cut short, that leaves a part there. Folders stay where they
    // are.
    if (::GetLastError() != ERROR_NOT_SAME_DEVICE)
        return false;
    if (!CopyNewFile(run, source, entry, target))
        return false;
    if (calls.Delete(source))
        return true;
    RemoveCopy(calls, target);
    return false;
}
