#pragma once
// Where copies are written before they take their real names: a hidden
// folder inside the destination folder. A new name there costs the reading
// of a few entries, where Wine reads the whole destination folder for every
// name it does not find; the rename into place is then the one new name in
// the destination folder, as the direct copy had. The folder is made on the
// first copy into a destination folder and cleared then of what copies cut
// short left behind, where their processes are gone; it is removed when its
// holder ends, if it is empty (another Fenlow may be copying into it).

#include "StagedName.h"

class FileCalls;

class CopyStaging {
public:
    explicit CopyStaging(FileCalls& calls);
    ~CopyStaging();
    CopyStaging(const CopyStaging&) = delete;
    CopyStaging& operator=(const CopyStaging&) = delete;

    // The path this thread writes a copy into destination under, in a form
    // the system takes at any length; false when there is none.
    bool TemporaryPathFor(const CStringW& destination, CStringW* temporary);
    // True when the folder was gone and is made again: another Fenlow, done
    // with it, may remove it between two copies of this one.
    bool MakeFolderAgain();

private:
    void Enter(const CStringW& destination);
    void Leave();
    void ClearLeftovers();

    FileCalls& m_calls;
    const CopyOwner m_owner;
    CStringW m_strDestination;
    CStringW m_strFolder;  // empty until a copy goes into a destination
};
