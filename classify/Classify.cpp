#include "ClassDlg.h"
#include "Placement.h"
#include "ShortcutText.h"

#include "../common/Settings.h"

int CClassDlg::Classify(CStringW strSource, CString strName, CString strFolder)
{
    // Alone, the call is a run of its own: its staging folder goes with it.
    FileCalls systemCalls;
    PlacementProgress progress;
    PlacementRun run(systemCalls, progress);
    return Classify(strSource, strName, strFolder, run);
}

int CClassDlg::Classify(CStringW strSource, CString strName, CString strFolder, PlacementRun& run)
{
    // Read for every file, so a change in the options applies at once.
    int nClassType = static_cast<int>(AfxGetApp()->GetProfileInt(kOptionSection, kClassTypeEntry, kClassTypeDefault));
    // Converted as the ...A functions would, so every name the code page
    // holds gives the folder it always gave.
    CStringW destination = WideFromAnsi(strFolder + "\\" + strName);
    EnsureFolder(destination, TRUE);

    FoundEntry entry;
    if (!run.Calls().FindEntry(strSource, &entry) || run.Progress().IsCancelled())
        return 0;

    switch (nClassType) {
    case kClassTypeLink:
        // Points at the source as dropped, not at the entry's own spelling.
        return CreateShortcut(destination + L"\\" + LinkTitleOf(entry.strName, ExactAnsiSize) + L".lnk", strSource);
    case kClassTypeCopy:
        return CopyNewFile(run, strSource, entry, destination + L"\\" + entry.strName) ? 1 : 0;
    case kClassTypeMove:
        return MoveEntry(run, strSource, entry, destination + L"\\" + entry.strName) ? 1 : 0;
    default:
        return 0;
    }
}

BOOL CClassDlg::EnsureFolder(CStringW strFolder, BOOL bCreate)
{
    // A file of that name counts as well.
    return EntryExists(strFolder) || (bCreate && MakeFolder(strFolder));
}
