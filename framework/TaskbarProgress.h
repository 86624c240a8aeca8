#pragma once
// Progress on a window's taskbar button, as Windows 7 and later show it
// (ITaskbarList3); nothing where the system has no such taskbar.

#include "Holders.h"
#include "Win32.h"

struct ITaskbarList3;

// The message the shell sends a window once its taskbar button exists,
// before which the button takes no progress.
UINT TaskbarButtonCreatedMessage();
// For a window the program runs as administrator: the shell runs lower.
void LetTaskbarButtonMessageThrough(HWND hWnd);

class CTaskbarProgress {
public:
    CTaskbarProgress();
    ~CTaskbarProgress();
    CTaskbarProgress(const CTaskbarProgress&) = delete;
    CTaskbarProgress& operator=(const CTaskbarProgress&) = delete;

    // Progress from now on on hWnd's button, on the thread that shows the
    // window; once. Nothing where the system has no such taskbar.
    void Begin(HWND hWnd);
    void Set(ULONGLONG done, ULONGLONG total);
    // The button shows no progress any more.
    void End();

private:
    ComRef<ITaskbarList3> m_taskbar;
    HWND m_hWnd;  // null while the button shows no progress of ours
};
