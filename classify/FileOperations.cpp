#include "FileOperations.h"
#include "PathChecks.h"

#include "../framework/Win32.h"

namespace {

bool FindFirst(const std::wstring& path, WIN32_FIND_DATAW* data)
{
    HANDLE find = ::FindFirstFileW(path.c_str(), data);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    ::FindClose(find);
    return true;
}

}  // namespace

bool FindEntryName(const std::wstring& path, std::wstring* name)
{
    WIN32_FIND_DATAW data;
    if (HasWildcard(path) || !FindFirst(path, &data))
        return false;
    *name = data.cFileName;
    return true;
}

bool EntryExists(const std::wstring& path)
{
    // The attribute query costs a twentieth of a find-first query under Wine
    // and answers alike where AttributesAnswerLikeFindFirst holds; an entry
    // it cannot read (held open without sharing, say) is still asked the
    // find-first way.
    if (AttributesAnswerLikeFindFirst(path)) {
        if (::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
            return true;
        DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return false;
    }
    WIN32_FIND_DATAW data;
    return !HasWildcard(path) && FindFirst(path, &data);
}

bool MakeFolder(const std::wstring& path)
{
    return ::CreateDirectoryW(path.c_str(), nullptr) != FALSE;
}

bool CopyNewFile(const std::wstring& source, const std::wstring& target)
{
    return ::CopyFileW(source.c_str(), target.c_str(), TRUE) != FALSE;
}

bool MoveEntry(const std::wstring& source, const std::wstring& target)
{
    return ::MoveFileW(source.c_str(), target.c_str()) != FALSE;
}
