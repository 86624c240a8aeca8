#include "Dpi.h"

#include "Holders.h"
#include "SystemFunction.h"

namespace {

UINT ScreenDpi()
{
    WindowDC screen(nullptr);
    return static_cast<UINT>(::GetDeviceCaps(screen, LOGPIXELSY));
}

// A system metric (an icon's size, say) as it is at the given DPI.
int GetSystemMetricForDpi(int nIndex, UINT nDpi)
{
    typedef int(WINAPI * MetricsForDpi)(int, UINT);
    static const MetricsForDpi metricsForDpi = SystemFunction<MetricsForDpi>(L"user32.dll", "GetSystemMetricsForDpi");
    if (metricsForDpi != nullptr)
        return metricsForDpi(nIndex, nDpi);
    // One scale for the whole session: the system's metrics are at it.
    return ::GetSystemMetrics(nIndex);
}

}  // namespace

UINT GetWindowDpi(HWND hWnd)
{
    typedef UINT(WINAPI * DpiForWindow)(HWND);
    static const DpiForWindow dpiForWindow = SystemFunction<DpiForWindow>(L"user32.dll", "GetDpiForWindow");
    if (dpiForWindow != nullptr && hWnd != nullptr) {
        UINT dpi = dpiForWindow(hWnd);
        if (dpi != 0)
            return dpi;
    }
    return ScreenDpi();
}

HICON LoadIconForDpi(HINSTANCE hInstance, UINT nIDIcon, bool bSmall, UINT nDpi)
{
    int width = GetSystemMetricForDpi(bSmall ? SM_CXSMICON : SM_CXICON, nDpi);
    int height = GetSystemMetricForDpi(bSmall ? SM_CYSMICON : SM_CYICON, nDpi);
    return static_cast<HICON>(::LoadImageW(hInstance, MAKEINTRESOURCEW(nIDIcon), IMAGE_ICON, width, height, 0));
}
