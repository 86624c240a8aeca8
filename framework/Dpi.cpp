#include "Dpi.h"

namespace {

// A function of user32 that this system may lack, or null.
template <typename Function>
Function User32Function(const char* name)
{
    FARPROC found = ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), name);
    // Through the generic function type: the cast itself is then no guess
    // about the signature, which the caller's type states.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

UINT ScreenDpi()
{
    HDC screen = ::GetDC(nullptr);
    int dpi = screen != nullptr ? ::GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen != nullptr)
        ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : kDefaultDpi;
}

}  // namespace

UINT GetWindowDpi(HWND hWnd)
{
    typedef UINT(WINAPI * DpiForWindow)(HWND);
    static const DpiForWindow dpiForWindow = User32Function<DpiForWindow>("GetDpiForWindow");
    if (dpiForWindow != nullptr && hWnd != nullptr) {
        UINT dpi = dpiForWindow(hWnd);
        if (dpi != 0)
            return dpi;
    }
    return ScreenDpi();
}

int GetSystemMetricForDpi(int nIndex, UINT nDpi)
{
    typedef int(WINAPI * MetricsForDpi)(int, UINT);
    static const MetricsForDpi metricsForDpi = User32Function<MetricsForDpi>("GetSystemMetricsForDpi");
    if (metricsForDpi != nullptr)
        return metricsForDpi(nIndex, nDpi);
    // One scale for the whole session: the system's metrics are at it.
    return ::GetSystemMetrics(nIndex);
}
