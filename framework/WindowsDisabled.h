#pragma once
// Windows disabled while a scope runs, as a modal dialog disables its
// owner: only those that were enabled, and only those enabled again.

#include "Win32.h"

class CWindowsDisabled {
public:
    CWindowsDisabled() : m_nCount(0) {}
    ~CWindowsDisabled() { EnableAgain(); }
    CWindowsDisabled(const CWindowsDisabled&) = delete;
    CWindowsDisabled& operator=(const CWindowsDisabled&) = delete;

    // Up to kCapacity windows; a window already disabled is left to whoever
    // disabled it.
    void Disable(HWND hWnd);
    // Those that still exist.
    void EnableAgain();

    static const int kCapacity = 16;

private:
    HWND m_windows[kCapacity];
    int m_nCount;
};
