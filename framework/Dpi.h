#pragma once
// The display scale a window is shown at. Windows 10 (1607 and later) knows
// one per window, and tells a per-monitor aware window of a change with
// WM_DPICHANGED; older systems have one scale for the whole session, the
// screen's. Windows XP lacks every per-window function: they are looked up
// at run time.

#include "Win32.h"

// The scale every program's own sizes are drawn for: 100 %.
const UINT kDefaultDpi = 96;

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

// The window's DPI, or the screen's where the system has no other.
UINT GetWindowDpi(HWND hWnd);

// An icon resource at the size the system asks for at the given DPI: the
// caption's small one, or the big one. The caller destroys it.
HICON LoadIconForDpi(HINSTANCE hInstance, UINT nIDIcon, bool bSmall, UINT nDpi);

// A size in pixels at 96 DPI, as many pixels at the given DPI (rounded).
inline int ScaleForDpi(int nPixels, UINT nDpi)
{
    return ::MulDiv(nPixels, static_cast<int>(nDpi), static_cast<int>(kDefaultDpi));
}
