#include "FileOperations.h"
#include "PathChecks.h"

#include "../framework/Win32.h"

namespace {

bool FindFirst(const CStringW& path, WIN32_FIND_DATAW* data)
{
    HANDLE find = ::FindFirstFileW(path, data);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    ::FindClose(find);
    return true;
}

}  // namespace

bool FindEntryName(const CStringW& path, CStringW* name)
{
    WIN32_FIND_DATAW data;
    if (HasWildcard(path) || !FindFirst(path, &data))
        return false;
    *name = data.cFileName;
    return true;
}

bool EntryExists(const CStringW& path)
{
    // The attribute query costs a twentieth of a find-first query under Wine
    // and answers alike where AttributesAnswerLikeFindFirst holds; an entry
    // it cannot read (held open without sharing, say) is still asked the
    // find-first way.
    if (AttributesAnswerLikeFindFirst(path)) {
        if (::GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES)
            return true;
        DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return false;
    }
    WIN32_FIND_DATAW data;
    return !HasWildcard(path) && FindFirst(path, &data);
}

bool MakeFolder(const CStringW& path)
{
    return ::CreateDirectoryW(path, nullptr) != FALSE;
}

bool CopyNewFile(const CStringW& source, const CStringW& target)
{
    return ::CopyFileW(source, target, TRUE) != FALSE;
}

bool MoveEntry(const CStringW& source, const CStringW& target)
{
    return ::MoveFileW(source, target) != FALSE;
}
