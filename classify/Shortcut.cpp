#include "ClassDlg.h"
#include "FileOperations.h"
#include "ShortcutBytes.h"
#include "ShortcutText.h"
#include "Wow64.h"

#include "../framework/ExactText.h"
#include "../framework/Holders.h"

#include <objbase.h>
#include <shlobj.h>

#include <cstring>

namespace {

// SLDF_DISABLE_KNOWNFOLDER_RELATIVE_TRACKING, which the headers give only to
// builds for Vista on; XP's shell link has no known folders to tie to.
const DWORD kNoKnownFolderTracking = 0x00200000;

CStringW EnvironmentText(const wchar_t* name)
{
    wchar_t value[MAX_PATH];
    DWORD length = ::GetEnvironmentVariableW(name, value, MAX_PATH);
    return length > 0 && length < MAX_PATH ? CStringW(value) : CStringW();
}

// The folder as the 64-bit system places it; empty where it cannot be told
// (no ProgramW6432 before Windows 7). A path in System32 reaches the 64-bit
// one: the file operations run with redirection off.
CStringW SixtyFourBitFolder(SplitFolder folder)
{
    switch (folder) {
    case SplitFolder::ProgramFiles:
        return EnvironmentText(L"ProgramW6432");
    case SplitFolder::CommonFiles:
        return EnvironmentText(L"CommonProgramW6432");
    case SplitFolder::System: {
        wchar_t system[MAX_PATH];
        UINT length = ::GetSystemDirectoryW(system, MAX_PATH);
        return length > 0 && length < MAX_PATH ? CStringW(system) : CStringW();
    }
    default:
        return CStringW();
    }
}

CStringW PathOfIdList(LPCITEMIDLIST idList)
{
    wchar_t path[MAX_PATH] = L"";
    return ::SHGetPathFromIDListW(idList, path) ? CStringW(path) : CStringW();
}

// In a 32-bit process on 64-bit Windows the shell link expands what a
// shortcut ties to an environment variable or to a folder in the 32-bit
// view: %ProgramFiles% and the Program Files and System32 folders come back
// as Program Files (x86) and SysWOW64, another file than the one the
// shortcut names. Where the shortcut has such a tie, its target is read
// here from its bytes, with the folder the 64-bit system means; false
// where it has none, and the shell link's answer stands.
bool SixtyFourBitTarget(const wchar_t* pszLinkPath, CStringW* target)
{
    std::unique_ptr<unsigned char[]> bytes;
    size_t size = 0;
    StoredTarget stored;
    if (!ReadSmallFile(pszLinkPath, &bytes, &size) || !ReadStoredTarget(bytes.get(), size, &stored))
        return false;

    // The 64-bit shell takes its target from the expanded variables.
    CStringW environmentPath = stored.strEnvironmentPath;
    if (environmentPath.IsEmpty() && stored.pszEnvironmentPathAnsi != nullptr)
        environmentPath = WideFromAnsi(stored.pszEnvironmentPathAnsi);
    if (!environmentPath.IsEmpty()) {
        wchar_t expanded[MAX_PATH];
        DWORD length = ::ExpandEnvironmentStringsW(WithSixtyFourBitVariables(environmentPath), expanded, MAX_PATH);
        *target = length > 0 && length <= MAX_PATH ? CStringW(expanded) : CStringW();
        return true;
    }

    // The items below the folder, placed in the folder the 64-bit view has.
    if (stored.folder == SplitFolder::None)
        return false;
    CStringW folder = SixtyFourBitFolder(stored.folder);
    std::unique_ptr<unsigned char[]> folderIdList(new unsigned char[stored.nBelowFolder + 2]);
    std::memcpy(folderIdList.get(), stored.pIdList, stored.nBelowFolder);
    folderIdList[stored.nBelowFolder] = folderIdList[stored.nBelowFolder + 1] = 0;
    CStringW storedFolder = PathOfIdList(reinterpret_cast<LPCITEMIDLIST>(folderIdList.get()));
    CStringW storedPath = PathOfIdList(reinterpret_cast<LPCITEMIDLIST>(stored.pIdList));
    if (folder.IsEmpty() || storedFolder.IsEmpty() || storedPath.GetLength() <= storedFolder.GetLength() ||
        storedPath.Left(storedFolder.GetLength()) != storedFolder)
        return false;
    CStringW below = storedPath.Right(storedPath.GetLength() - storedFolder.GetLength());
    *target = folder + (below[0] == L'\\' ? L"" : L"\\") + below;
    if (target->GetLength() >= MAX_PATH)
        *target = CStringW();
    return true;
}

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
    // The target as dropped, tied to no folder whose place the 32-bit and
    // 64-bit views disagree on, which the 64-bit Explorer would take for its
    // own (Program Files, System32).
    ComRef<IShellLinkDataList> dataList;
    if (SUCCEEDED(link->QueryInterface(IID_IShellLinkDataList, dataList.Out()))) {
        DWORD flags = 0;
        if (SUCCEEDED(dataList->GetFlags(&flags)))
            dataList->SetFlags((flags | kNoKnownFolderTracking) & ~SLDF_HAS_EXP_SZ);
        dataList->RemoveDataBlock(EXP_SZ_LINK_SIG);
        dataList->RemoveDataBlock(EXP_SPECIAL_FOLDER_SIG);
    }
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
    CStringW sixtyFourBitTarget;
    if (RunsUnderWow64() && SixtyFourBitTarget(pszLinkPath, &sixtyFourBitTarget))
        return sixtyFourBitTarget;

    // The item ID list names the target exactly wherever the shortcut has
    // one; the stored path text may come back in the code page's best-fit
    // spelling (Wine's does), naming another file. An ID list with no
    // file-system path (a virtual item, an installer's advertised shortcut)
    // names no file to sort, whatever the path text says.
    TaskMemory<LPITEMIDLIST> idList;
    if (SUCCEEDED(link->GetIDList(idList.Out())) && idList.Get() != nullptr)
        return PathOfIdList(idList.Get());
    wchar_t target[MAX_PATH] = L"";
    WIN32_FIND_DATAW targetData;
    if (link->GetPath(target, MAX_PATH, &targetData, SLGP_UNCPRIORITY) != S_OK)
        return CStringW();
    target[MAX_PATH - 1] = L'\0';
    return target;
}
