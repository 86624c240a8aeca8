#include "WindowsDisabled.h"

void CWindowsDisabled::Disable(HWND hWnd)
{
    if (m_nCount == kCapacity || hWnd == nullptr || !::IsWindowEnabled(hWnd))
        return;
    ::EnableWindow(hWnd, FALSE);
    m_windows[m_nCount++] = hWnd;
}

void CWindowsDisabled::EnableAgain()
{
    while (m_nCount > 0) {
        HWND hWnd = m_windows[--m_nCount];
        if (::IsWindow(hWnd))
            ::EnableWindow(hWnd, TRUE);
    }
}
