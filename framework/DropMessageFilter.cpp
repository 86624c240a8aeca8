#include "DropMessageFilter.h"

#include "SystemFunction.h"

namespace {

// Windows 7's filter of one window, and Vista's of the whole process. XP
// isolates nothing and has neither, so both are looked up as the program runs.
typedef BOOL(WINAPI* WindowFilterProc)(HWND hWnd, UINT message, DWORD action, void* status);
typedef BOOL(WINAPI* ProcessFilterProc)(UINT message, DWORD flag);
const DWORD kAllowForWindow = 1;   // MSGFLT_ALLOW
const DWORD kAllowForProcess = 1;  // MSGFLT_ADD

// The drop itself, and the two messages that carry its data across
// (0x0049 is WM_COPYGLOBALDATA, which no header names).
const UINT kDropMessages[] = {WM_DROPFILES, WM_COPYDATA, 0x0049};

}  // namespace

void LetDropsThroughPrivilegeIsolation(HWND hWnd)
{
    WindowFilterProc forWindow = SystemFunction<WindowFilterProc>(L"user32.dll", "ChangeWindowMessageFilterEx");
    ProcessFilterProc forProcess = SystemFunction<ProcessFilterProc>(L"user32.dll", "ChangeWindowMessageFilter");
    for (UINT message : kDropMessages) {
        if (forWindow != nullptr)
            forWindow(hWnd, message, kAllowForWindow, nullptr);
        else if (forProcess != nullptr)
            forProcess(message, kAllowForProcess);
    }
}
