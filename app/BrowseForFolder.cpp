#include "MainDlg.h"

#include <shlobj.h>

CString CMainDlg::BrowseForFolder(HWND hOwner)
{
    IMalloc* allocator = nullptr;
    if (FAILED(::SHGetMalloc(&allocator)))
        return CString();
    LPITEMIDLIST root = nullptr;
    if (FAILED(::SHGetSpecialFolderLocation(hOwner, CSIDL_DRIVES, &root))) {
        allocator->Release();
        return CString();
    }

    wchar_t buffer[MAX_PATH] = L"";
    BROWSEINFOW browse = {};
    browse.hwndOwner = hOwner;
    browse.pidlRoot = root;
    browse.pszDisplayName = buffer;
    browse.lpszTitle = L"";
    LPITEMIDLIST chosen = ::SHBrowseForFolderW(&browse);

    CString folder;
    // An item with no file-system path (a virtual folder) gives no folder,
    // rather than its display name; so does a folder the code page cannot
    // hold exactly.
    if (chosen != nullptr && ::SHGetPathFromIDListW(chosen, buffer))
        AnsiPathFromWide(buffer, &folder);
    if (chosen != nullptr)
        allocator->Free(chosen);
    allocator->Free(root);
    allocator->Release();
    return folder;
}
