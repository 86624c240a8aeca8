#include "tests/shared/ShortcutTarget.h"

#include "tests/shared/LinkObject.h"

// Read in UTF-16 through the item ID list: IShellLinkW::GetPath answers
// through the ANSI code page under Wine.
std::wstring TargetThroughIdList(const std::wstring& linkPath)
{
    LinkObject<IShellLinkW> link(IID_IShellLinkW);
    TaskMemory<LPITEMIDLIST> idList;
    wchar_t target[MAX_PATH] = L"";
    if (link.Load(linkPath.c_str()) && SUCCEEDED(link->GetIDList(idList.Out())) && idList.Get() != nullptr &&
        !::SHGetPathFromIDListW(idList.Get(), target))
        target[0] = L'\0';
    return target;
}
