#include "PathChecks.h"

bool EndsWithLinkExtension(const std::wstring& path)
{
    return path.size() >= 4 && path.compare(path.size() - 4, 4, L".lnk") == 0;
}

bool HasWildcard(const std::wstring& path)
{
    return path.find_first_of(L"*?") != std::wstring::npos;
}

bool AttributesAnswerLikeFindFirst(const std::wstring& path)
{
    if (path.empty() || HasWildcard(path))
        return false;
    // UNC and device paths: a share's root is never found by a find-first
    // query, but it has attributes.
    if (path.size() >= 2 && (path[0] == L'\\' || path[0] == L'/') && (path[1] == L'\\' || path[1] == L'/'))
        return false;
    switch (path[path.size() - 1]) {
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
