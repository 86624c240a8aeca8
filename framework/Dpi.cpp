#include "Dpi.h"

namespace {

// A function of user32 that this system may lack, or null.
template <typename Function>
Function User32Function(const char* name)
{
    FARPROC found = ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), name);
    // By way of the generic function type, which converts to any other
    // without a warning; the caller's type states the real signature.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

UINT ScreenDpi()
{
    HDC screen = ::GetDC(nullptr);
    int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return static_cast<UINT>(dpi);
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
