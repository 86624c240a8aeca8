// The least that Fenlow's start-up can cost: the nine dialogs it must create
// before its main window shows (the main window, which creates eight hidden
// class windows it owns while it initialises), from Fenlow's own templates,
// with nothing behind them.
#include "res/resource.h"

#include <windows.h>

namespace {

INT_PTR CALLBACK ClassProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

INT_PTR CALLBACK MainProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    // The template is visible: the dialog manager shows it once this returns.
    if (message == WM_INITDIALOG) {
        HINSTANCE instance = ::GetModuleHandleA(nullptr);
        for (int number = 1; number <= 8; ++number)
            ::CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_CLASS), dialog, ClassProc, 0);
        return TRUE;
    }
    if (message == WM_CLOSE || (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL)) {
        ::DestroyWindow(dialog);
        ::PostQuitMessage(0);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    HWND main = ::CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_MAIN), nullptr, MainProc, 0);
    ::ShowWindow(main, SW_SHOW);
    MSG msg;
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (!::IsDialogMessageA(main, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    return 0;
}
