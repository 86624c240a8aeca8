#include "FolderBrowser.h"

#include "ExactText.h"
#include "Holders.h"

#include <shlobj.h>

CString BrowseForFolder(HWND hOwner)
{
    TaskMemory<LPITEMIDLIST> root;
    if (FAILED(::SHGetSpecialFolderLocation(hOwner, CSIDL_DRIVES, root.Out())))
        return CString();

    wchar_t buffer[MAX_PATH] = L"";
    BROWSEINFOW browse = {};
    browse.hwndOwner = hOwner;
    browse.pidlRoot = root.Get();
    browse.pszDisplayName = buffer;
    browse.lpszTitle = L"";
    TaskMemory<LPITEMIDLIST> chosen(::SHBrowseForFolderW(&browse));

    CString folder;
    // An item with no file-system path (a virtual folder) gives no folder,
    // rather than its display name; so does a folder the code page cannot
    // hold exactly.
    if (chosen.Get() != nullptr && ::SHGetPathFromIDListW(chosen.Get(), buffer))
        AnsiPathFromWide(buffer, &folder);
    return folder;
}
