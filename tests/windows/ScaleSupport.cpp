#include "tests/windows/ScaleSupport.h"

#include "tests/windows/Support.h"

UINT ScreenDpi()
{
    HDC screen = ::GetDC(nullptr);
    int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return static_cast<UINT>(dpi);
}

SIZE BitmapSize(HBITMAP bitmap)
{
    BITMAP info = {};
    ::GetObjectA(bitmap, sizeof info, &info);
    return SIZE{info.bmWidth, info.bmHeight};
}

SIZE IconSize(HICON icon)
{
    ICONINFO info = {};
    if (!::GetIconInfo(icon, &info))
        return SIZE{0, 0};
    SIZE size = BitmapSize(info.hbmMask);
    if (info.hbmColor == nullptr)
        size.cy /= 2;  // a monochrome icon's mask holds both masks
    ::DeleteObject(info.hbmMask);
    ::DeleteObject(info.hbmColor);
    return size;
}

bool IsLiveIcon(HICON icon)
{
    return IconSize(icon).cx != 0;
}

SIZE WindowSize(HWND window)
{
    RECT rect;
    ::GetWindowRect(window, &rect);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

HBITMAP PictureBitmap(HWND picture)
{
    return reinterpret_cast<HBITMAP>(::SendMessageA(picture, STM_GETIMAGE, IMAGE_BITMAP, 0));
}

bool HoldsPictureOfSize(HWND picture, const SIZE& size)
{
    SIZE window = WindowSize(picture);
    RECT client;
    ::GetClientRect(picture, &client);
    SIZE edges = {window.cx - client.right, window.cy - client.bottom};
    return window == size || window == SIZE{size.cx + edges.cx, size.cy + edges.cy};
}

bool operator==(const SIZE& a, const SIZE& b)
{
    return a.cx == b.cx && a.cy == b.cy;
}

void PrintTo(const SIZE& size, std::ostream* os)
{
    *os << size.cx << " x " << size.cy;
}

namespace {

const std::function<void(HWND)>* s_inspect = nullptr;
int s_nInspected = 0;

void CALLBACK InspectActiveDialog(HWND, UINT, UINT_PTR, DWORD)
{
    HWND active = ::GetActiveWindow();
    if (s_inspect == nullptr || s_nInspected > 0 || active == nullptr || active == AfxGetMainWnd()->m_hWnd)
        return;
    ++s_nInspected;
    (*s_inspect)(active);
    ::PostMessageA(active, WM_COMMAND, IDCANCEL, 0);
}

}  // namespace

void InspectModal(const std::function<void()>& open, const std::function<void(HWND dialog)>& inspect)
{
    s_inspect = &inspect;
    s_nInspected = 0;
    UINT_PTR timer = ::SetTimer(nullptr, 0, 10, InspectActiveDialog);
    open();
    ::KillTimer(nullptr, timer);
    s_inspect = nullptr;
    EXPECT_EQ(1, s_nInspected) << "the dialog never came up";
}
