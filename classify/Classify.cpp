#include "ClassDlg.h"
#include "FileOperations.h"
#include "ShortcutText.h"

#include "../common/Settings.h"

int CClassDlg::Classify(CStringW strSource, CString strName, CString strFolder)
{
    // Read for every file, so a change in the options applies at once.
    int nClassType = static_cast<int>(AfxGetApp()->GetProfileInt(kOptionSection, kClassTypeEntry, kClassTypeDefault));
    // Converted as the ...A functions would, so every name the code page
    // holds gives the folder it always gave.
    CStringW destination = WideFromAnsi(strFolder + "\\" + strName);
    EnsureFolder(destination, TRUE);

    CStringW entryName;
    if (!FindEntryName(strSource, &entryName))
        return 0;

    FileCalls systemCalls;
    switch (nClassType) {
    case kClassTypeLink:
        // Points at the source as dropped, not at the entry's own spelling.
        return CreateShortcut(destination + L"\\" + LinkTitleOf(entryName, ExactAnsiSize) + L".lnk", strSource);
    case kClassTypeCopy:
        return CopyNewFile(systemCalls, strSource, destination + L"\\" + entryName) ? 1 : 0;
    case kClassTypeMove:
        return MoveEntry(systemCalls, strSource, destination + L"\\" + entryName) ? 1 : 0;
    default:
        return 0;
    }
}

BOOL CClassDlg::EnsureFolder(CStringW strFolder, BOOL bCreate)
{
    // A file of that name counts as well.
    return EntryExists(strFolder) || (bCreate && MakeFolder(strFolder));
}
