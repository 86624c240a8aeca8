/*
 * Test helpers that read and write shortcut files through the shell link object. ReadShortcut
 * loads a link through the ANSI interface and copies out its strings. The writers set a path or
 * the Computer folder's item ID list through the wide interface, then save.
 */
#include "tests/windows/Shortcuts.h"

#include "framework/ExactText.h"
#include "tests/shared/LinkObject.h"

ShortcutData ReadShortcut(const std::string& linkPath)
{
    ShortcutData data;
    LinkObject<IShellLinkA> link(IID_IShellLinkA);
    if (!link.Load(WideFromAnsi(linkPath.c_str())))
        return data;
    data.loaded = true;
    char text[1024] = "";
    WIN32_FIND_DATAA found;
    // SLGP_RAWPATH gives the stored path with no environment strings expanded. Only S_OK is kept,
    // so a link with no path leaves path empty.
    if (link->GetPath(text, sizeof text, &found, SLGP_RAWPATH) == S_OK)
        data.path = text;
    // Cleared before each getter so that a getter that writes nothing cannot leave the previous
    // string behind.
    text[0] = '\0';
    link->GetWorkingDirectory(text, sizeof text);
    data.workingDirectory = text;
    text[0] = '\0';
    link->GetArguments(text, sizeof text);
    data.arguments = text;
    text[0] = '\0';
    link->GetDescription(text, sizeof text);
    data.description = text;
    text[0] = '\0';
    link->GetIconLocation(text, sizeof text, &data.iconIndex);
    data.iconPath = text;
    return data;
}

bool WriteShortcut(const std::wstring& linkPath, const std::wstring& target)
{
    LinkObject<IShellLinkW> link(IID_IShellLinkW);
    // Short-circuits: an object that is not ready, a refused path or a failed save each give
    // false.
    return link.Ready() && SUCCEEDED(link->SetPath(target.c_str())) && link.Save(linkPath.c_str());
}

bool WriteShortcut(const std::string& linkPath, const std::string& target)
{
    // Converted as the shell link's ANSI form would.
    return WriteShortcut(WideFromAnsi(linkPath.c_str()).GetString(), WideFromAnsi(target.c_str()).GetString());
}

bool WriteShortcutToComputer(const std::wstring& linkPath)
{
    LinkObject<IShellLinkW> link(IID_IShellLinkW);
    TaskMemory<LPITEMIDLIST> computer;
    return link.Ready() && ::SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, computer.Out()) == S_OK &&
           SUCCEEDED(link->SetIDList(computer.Get())) && link.Save(linkPath.c_str());
}
