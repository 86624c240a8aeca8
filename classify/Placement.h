#pragma once
// Copies and moves, made so that a copy cut short at any moment leaves no
// part of a file under its real name: it is written in the staging folder
// (CopyStaging), checked to be whole and renamed into place without
// replacing anything.

#include "CopyStaging.h"
#include "FileOperations.h"
#include "PlacementProgress.h"

// One run of placements (a drop, or one Classify called alone): the calls
// they are made of, how far they have come, and the staging folders of
// their copies, removed when the run ends. Made and used on one thread,
// whose copies it names.
class PlacementRun {
public:
    PlacementRun(FileCalls& calls, PlacementProgress& progress) : m_calls(calls), m_progress(progress), m_staging(calls)
    {
    }
    PlacementRun(const PlacementRun&) = delete;
    PlacementRun& operator=(const PlacementRun&) = delete;

    FileCalls& Calls() { return m_calls; }
    PlacementProgress& Progress() { return m_progress; }
    CopyStaging& Staging() { return m_staging; }

private:
    FileCalls& m_calls;
    PlacementProgress& m_progress;
    CopyStaging m_staging;
};

// From this size a copy is large: a file already in place is looked for
// first, so a file sorted before costs no copy; the copy reaches the disk
// before the rename; and the windows show how far it has come. Measured
// under Wine, either check costs a large copy 1 % at most, and a smaller
// one several times that.
const ULONGLONG kLargeCopyFrom = 64 * 1024 * 1024;

// Copies a file, found at source as entry, never over an existing one.
bool CopyNewFile(PlacementRun& run, const CStringW& source, const FoundEntry& entry, const CStringW& target);

// Moves a file or folder to a name that is free. Across volumes a file is
// copied as above and its source then deleted; when the source cannot be
// deleted, the copy goes again and nothing has changed.
bool MoveEntry(PlacementRun& run, const CStringW& source, const FoundEntry& entry, const CStringW& target);
