#include "ClassDlg.h"
#include "FileOperations.h"
#include "ShortcutText.h"

#include <objbase.h>
#include <shlobj.h>

namespace {

// COM for the length of one operation; only a successful start is balanced.
class ComScope {
public:
    ComScope() : m_bStarted(SUCCEEDED(::CoInitialize(nullptr))) {}
    ~ComScope()
    {
        if (m_bStarted)
            ::CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    bool m_bStarted;
};

template <typename Interface>
class ComRef {
public:
    ComRef() : m_p(nullptr) {}
    ~ComRef()
    {
        if (m_p != nullptr)
            m_p->Release();
    }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;

    Interface* operator->() const { return m_p; }
    Interface* Get() const { return m_p; }
    void** Out() { return reinterpret_cast<void**>(&m_p); }

private:
    Interface* m_p;
};

}  // namespace

int CClassDlg::CreateShortcut(CStringW strLinkPath, CStringW strTarget)
{
    // A longer link path is no path the shell link object saves to.
    if (strLinkPath.GetLength() >= MAX_PATH)
        return 0;
    // Like a copy, a shortcut never replaces what is already there.
    if (EntryExists(strLinkPath))
        return 0;

    ComScope com;
    ComRef<IShellLinkW> link;
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.Out())))
        return 0;
    link->SetArguments(nullptr);
    link->SetDescription(nullptr);
    link->SetWorkingDirectory(WorkingDirectoryOf(strTarget));
    link->SetIconLocation(strTarget, 0);
    if (FAILED(link->SetPath(strTarget)))
        return 0;
    ComRef<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.Out())))
        return 0;
    return SUCCEEDED(file->Save(strLinkPath, TRUE)) ? 1 : 0;
}

CStringW CClassDlg::ResolveShortcut(const wchar_t* pszLinkPath)
{
    ComScope com;
    ComRef<IShellLinkW> link;
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.Out())))
        return CStringW();
    ComRef<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.Out())))
        return CStringW();
    if (FAILED(file->Load(pszLinkPath, STGM_READ)))
        return CStringW();

    // The item ID list names the target exactly wherever the shortcut has
    // one; the stored path text may come back in the code page's best-fit
    // spelling (Wine's does), naming another file. An ID list with no
    // file-system path (a virtual item, an installer's advertised shortcut)
    // names no file to sort, whatever the path text says.
    wchar_t target[MAX_PATH] = L"";
    LPITEMIDLIST idList = nullptr;
    if (SUCCEEDED(link->GetIDList(&idList)) && idList != nullptr) {
        BOOL bPath = ::SHGetPathFromIDListW(idList, target);
        ::CoTaskMemFree(idList);
        return bPath ? CStringW(target) : CStringW();
    }
    WIN32_FIND_DATAW targetData;
    if (link->GetPath(target, MAX_PATH, &targetData, SLGP_UNCPRIORITY) != S_OK)
        return CStringW();
    target[MAX_PATH - 1] = L'\0';
    return target;
}
