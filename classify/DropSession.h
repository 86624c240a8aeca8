#pragma once
// A drop while its placements run on a thread of their own: the program's
// windows disabled as under a modal dialog, the wait in the program's own
// loop, and the progress window once the drop has run a second.

#include "DropPlacement.h"
#include "ProgressDlg.h"

#include "../framework/TaskbarProgress.h"
#include "../framework/WindowsDisabled.h"

// Milliseconds since some start, as GetTickCount counts them; a test gives
// its own.
typedef DWORD(WINAPI* DropClock)();

class DropSession {
public:
    DropSession(CWnd& classWindow, DropPlacement& placement, DropClock clock);

    // A window disabled while the drop runs.
    void Disable(HWND hWnd) { m_disabled.Disable(hWnd); }
    // The window whose taskbar button shows the progress too.
    void ShowOnTaskbarOf(HWND hWnd) { m_hTaskbarWindow = hWnd; }

    // Returns once every path is placed, or the drop was cancelled and what
    // had begun has ended. The class window posts nEndMessage to itself
    // then, which calls Ended.
    void Run(UINT nEndMessage);
    void Ended() { m_bEnded = true; }
    // No path is begun after this; what has begun ends.
    void Cancel() { m_placement.Progress().Cancel(); }
    // Stops the drop and waits, the windows answering, until it has ended.
    void CancelAndWait();

    // From the class window's timer, ten times a second: the progress
    // window shown once the drop has run kShowAfter, and redrawn.
    void Tick();
    static const UINT_PTR kTimerId = 1;
    static const DWORD kShowAfter = 1000;

private:
    CWnd& m_classWindow;
    DropPlacement& m_placement;
    DropClock m_clock;
    DWORD m_nStart;
    bool m_bEnded;
    CWindowsDisabled m_disabled;
    HWND m_hTaskbarWindow;
    CProgressDlg m_progressDlg;
    bool m_bShown;
    CTaskbarProgress m_taskbar;
};
