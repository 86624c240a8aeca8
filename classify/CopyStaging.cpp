#include "CopyStaging.h"
#include "CopyOwner.h"
#include "FileOperations.h"
#include "PathChecks.h"

namespace {

// Beside the destination folder's own names, within the plain path limit
// with a copy's name after it; past that in the extended form, which the
// system takes at any length.
CStringW StagingFolderOf(const CStringW& destination)
{
    CStringW plain = destination + L"\\" + kStagingFolderName;
    if (plain.GetLength() + 1 + kStagedNameLength < MAX_PATH)
        return plain;
    CStringW full = FullPathOf(destination);
    return full.IsEmpty() ? CStringW() : JoinPath(ExtendedLengthForm(full), kStagingFolderName);
}

// Leftovers whose copies can no longer be running; a name of any other
// pattern is none of Fenlow's and stays.
class LeftoverRemover : public NameVisitor {
public:
    LeftoverRemover(FileCalls& calls, const CStringW& folder, const CopyOwner& self)
        : m_calls(calls), m_folder(folder), m_self(self)
    {
    }

    void Visit(const wchar_t* name) override
    {
        CopyOwner owner;
        if (ParseStagedName(name, &owner) && !MayStillBeWritten(owner))
            RemoveCopy(m_calls, JoinPath(m_folder, name));
    }

private:
    // This process's other threads may be copying; this thread is not.
    bool MayStillBeWritten(const CopyOwner& owner) const
    {
        if (owner.nProcessId == m_self.nProcessId && owner.nProcessStart == m_self.nProcessStart)
            return owner.nThreadId != m_self.nThreadId;
        return MayStillBeRunning(owner);
    }

    FileCalls& m_calls;
    const CStringW& m_folder;
    const CopyOwner& m_self;
};

}  // namespace

CopyStaging::CopyStaging(FileCalls& calls) : m_calls(calls), m_owner(ThisCopyOwner()) {}

CopyStaging::~CopyStaging()
{
    Leave();
}

bool CopyStaging::TemporaryPathFor(const CStringW& destination, CStringW* temporary)
{
    if (m_strFolder.IsEmpty() || destination != m_strDestination)
        Enter(destination);
    if (m_strFolder.IsEmpty())
        return false;
    *temporary = JoinPath(m_strFolder, StagedNameOf(m_owner));
    return true;
}

bool CopyStaging::MakeFolderAgain()
{
    if (m_strFolder.IsEmpty() || !m_calls.MakeFolder(m_strFolder))
        return false;
    m_calls.SetAttributes(m_strFolder, FILE_ATTRIBUTE_HIDDEN);
    return true;
}

void CopyStaging::Enter(const CStringW& destination)
{
    Leave();
    m_strDestination = destination;
    m_strFolder = StagingFolderOf(destination);
    // Found rather than made, it is another Fenlow's or holds leftovers.
    if (!m_strFolder.IsEmpty() && !MakeFolderAgain())
        ClearLeftovers();
}

void CopyStaging::Leave()
{
    if (!m_strFolder.IsEmpty())
        m_calls.RemoveFolder(m_strFolder);
    m_strFolder = CStringW();
}

void CopyStaging::ClearLeftovers()
{
    LeftoverRemover remover(m_calls, m_strFolder, m_owner);
    m_calls.ListFolder(m_strFolder, remover);
}
