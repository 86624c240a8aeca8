/*
 * Holds string tests and joins on UTF-16 paths that rest on the text alone and never touch the
 * file system.
 */
#include "PathChecks.h"

bool EndsWithLinkExtension(const CStringW& path)
{
    // The comparison is case-sensitive: "a.lnk" matches and "a.LNK" does not.
    return path.Right(4) == L".lnk";
}

bool HasWildcard(const CStringW& path)
{
    return path.FindOneOf(L"*?") >= 0;
}

bool AttributesAnswerLikeFindFirst(const CStringW& path)
{
    if (path.IsEmpty() || HasWildcard(path))
        return false;
    // UNC and device paths: a share's root is never found by a find-first
    // query, but it has attributes.
    if ((path[0] == L'\\' || path[0] == L'/') && (path[1] == L'\\' || path[1] == L'/'))
        return false;
    // Checks the last unit: "C:" ends in ':', "dir\" ends in a separator, and "a." and "a " end in
    // characters the find-first query treats apart.
    switch (path[path.GetLength() - 1]) {
    case L'\\':
    case L'/':
    case L':':
    case L'.':
    case L' ':
        return false;
    default:
        return true;
    }
}

namespace {

bool StartsWith(const CStringW& text, const wchar_t* prefix)
{
    int length = CStringW(prefix).GetLength();
    return text.GetLength() >= length && text.Left(length) == prefix;
}

}  // namespace

CStringW ExtendedLengthForm(const CStringW& fullPath)
{
    if (StartsWith(fullPath, L"\\\\?\\") || StartsWith(fullPath, L"\\\\.\\"))
        return fullPath;
    // Drops the two leading backslashes: "\\srv\share\f" becomes "\\?\UNC\srv\share\f".
    if (StartsWith(fullPath, L"\\\\"))
        return L"\\\\?\\UNC\\" + fullPath.Right(fullPath.GetLength() - 2);
    return L"\\\\?\\" + fullPath;
}

CStringW JoinPath(const CStringW& folder, const wchar_t* name)
{
    // Adds a backslash only where none ends the folder: "C:\" with "a" gives "C:\a", "C:\d" gives
    // "C:\d\a", and an empty folder gives "\a".
    bool separated = !folder.IsEmpty() && folder[folder.GetLength() - 1] == L'\\';
    return folder + (separated ? L"" : L"\\") + name;
}
