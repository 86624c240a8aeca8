#include "MessageFilter.h"

#include "SystemFunction.h"

// Windows 7 filters one window, Vista the whole process; XP isolates nothing
// and has neither, so both are looked up as the program runs.
void LetMessageThroughPrivilegeIsolation(HWND hWnd, UINT message)
{
    typedef BOOL(WINAPI * WindowFilterProc)(HWND hWnd, UINT message, DWORD action, void* status);
    typedef BOOL(WINAPI * ProcessFilterProc)(UINT message, DWORD flag);
    const DWORD kAllowForWindow = 1;   // MSGFLT_ALLOW
    const DWORD kAllowForProcess = 1;  // MSGFLT_ADD

    static const WindowFilterProc forWindow =
        SystemFunction<WindowFilterProc>(L"user32.dll", "ChangeWindowMessageFilterEx");
    static const ProcessFilterProc forProcess =
        SystemFunction<ProcessFilterProc>(L"user32.dll", "ChangeWindowMessageFilter");
    if (forWindow != nullptr)
        forWindow(hWnd, message, kAllowForWindow, nullptr);
    else if (forProcess != nullptr)
        forProcess(message, kAllowForProcess);
}
