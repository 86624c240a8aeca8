// A window moved to a display of another scale. Wine has one DPI and never
// sends WM_DPICHANGED: the tests send it as Windows does to a per-monitor
// aware window, with the new DPI in it, and watch what the program's own
// handlers make of the picture, the icon and the links' fonts.

#include "tests/windows/LinkSupport.h"
#include "tests/windows/Support.h"

#include <functional>

namespace {

UINT ScreenDpi()
{
    HDC screen = ::GetDC(nullptr);
    int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return static_cast<UINT>(dpi);
}

// What the system sends: the new DPI, and the window's rectangle scaled to
// it as the suggested place.
void SendDpiChanged(HWND window, UINT fromDpi, UINT toDpi)
{
    RECT suggested;
    ::GetWindowRect(window, &suggested);
    suggested.right = suggested.left + ::MulDiv(suggested.right - suggested.left, toDpi, fromDpi);
    suggested.bottom = suggested.top + ::MulDiv(suggested.bottom - suggested.top, toDpi, fromDpi);
    ::SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(toDpi, toDpi), reinterpret_cast<LPARAM>(&suggested));
}

SIZE BitmapSize(HBITMAP bitmap)
{
    BITMAP info = {};
    ::GetObjectA(bitmap, sizeof info, &info);
    return SIZE{info.bmWidth, info.bmHeight};
}

int IconWidth(HICON icon)
{
    ICONINFO info = {};
    if (!::GetIconInfo(icon, &info))
        return 0;
    int width = BitmapSize(info.hbmMask).cx;
    ::DeleteObject(info.hbmMask);
    ::DeleteObject(info.hbmColor);
    return width;
}

bool IsLiveIcon(HICON icon)
{
    ICONINFO info = {};
    if (!::GetIconInfo(icon, &info))
        return false;
    ::DeleteObject(info.hbmMask);
    ::DeleteObject(info.hbmColor);
    return true;
}

class DpiChangeTest : public ProgramTest {};

// Up by half, up to twice, and back: each scale is made from the resource
// itself, so the way back ends where it began, and what an earlier scale
// showed is gone (Wine counts no objects: each one is looked at itself).
TEST_F(DpiChangeTest, MainWindowRescalesItsTitlePictureAndSmallIconFromTheResources)
{
    const UINT startDpi = ScreenDpi();
    HWND picture = MainItem(IDC_PICTURE);
    int startSmallIcon = ::GetSystemMetrics(SM_CXSMICON);
    UINT previous = startDpi;
    for (UINT dpi : {startDpi * 3 / 2, startDpi * 2, startDpi}) {
        SCOPED_TRACE(testing::Message() << "to " << dpi << " DPI");
        HBITMAP earlierPicture = reinterpret_cast<HBITMAP>(::SendMessageA(picture, STM_GETIMAGE, IMAGE_BITMAP, 0));
        HICON earlierIcon = reinterpret_cast<HICON>(::SendMessageA(MainWindow(), WM_GETICON, ICON_SMALL, 0));
        SendDpiChanged(MainWindow(), previous, dpi);
        previous = dpi;

        int width = ::MulDiv(110, dpi, 96), height = ::MulDiv(94, dpi, 96);
        RECT placed;
        ::GetWindowRect(picture, &placed);
        EXPECT_EQ(width, placed.right - placed.left);
        EXPECT_EQ(height, placed.bottom - placed.top);
        HBITMAP shown = reinterpret_cast<HBITMAP>(::SendMessageA(picture, STM_GETIMAGE, IMAGE_BITMAP, 0));
        EXPECT_EQ(width, BitmapSize(shown).cx);
        EXPECT_EQ(height, BitmapSize(shown).cy);
        HICON smallIcon = reinterpret_cast<HICON>(::SendMessageA(MainWindow(), WM_GETICON, ICON_SMALL, 0));
        EXPECT_EQ(::MulDiv(startSmallIcon, dpi, startDpi), IconWidth(smallIcon));

        EXPECT_EQ(0u, ::GetObjectType(earlierPicture)) << "the earlier picture is deleted";
        EXPECT_FALSE(IsLiveIcon(earlierIcon)) << "the earlier icon is destroyed";
    }
}

// Opens the version box and hands it to the inspection from inside its loop.
void WithVersionBox(HWND main, const std::function<void(HWND box)>& inspect)
{
    static const std::function<void(HWND)>* s_inspect;
    static int s_nInspected;
    struct Timer {
        static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD)
        {
            HWND box = ::GetActiveWindow();
            if (s_inspect == nullptr || s_nInspected > 0 || box == nullptr || box == AfxGetMainWnd()->m_hWnd)
                return;
            ++s_nInspected;
            (*s_inspect)(box);
            ::PostMessageA(box, WM_COMMAND, IDOK, 0);
        }
    };
    s_inspect = &inspect;
    s_nInspected = 0;
    UINT_PTR timer = ::SetTimer(nullptr, 0, 10, Timer::OnTimer);
    ::SendMessageA(main, WM_COMMAND, ID_VERSION_INFO, 0);
    ::KillTimer(nullptr, timer);
    s_inspect = nullptr;
    EXPECT_EQ(1, s_nInspected) << "the version box never came up";
}

TEST_F(DpiChangeTest, VersionBoxLinksTakeTheirFontAtTheNewScaleAndFitItsText)
{
    WithVersionBox(MainWindow(), [](HWND box) {
        const UINT startDpi = ScreenDpi();
        struct Start {
            HWND link;
            LOGFONTW font;
            RECT rect;
        };
        std::vector<Start> links;
        for (int id : {IDC_AUTHOR_LINK, IDC_MAKER_LINK}) {
            HWND link = ::GetDlgItem(box, id);
            links.push_back(Start{link, FontOf(link), RectInParent(link)});
        }
        UINT previous = startDpi;
        for (UINT dpi : {startDpi * 3 / 2, startDpi * 2, startDpi}) {
            SCOPED_TRACE(testing::Message() << "to " << dpi << " DPI");
            std::vector<HGDIOBJ> earlierFonts;
            for (const Start& start : links)
                earlierFonts.push_back(reinterpret_cast<HGDIOBJ>(::SendMessageA(start.link, WM_GETFONT, 0, 0)));
            SendDpiChanged(box, previous, dpi);
            previous = dpi;
            for (size_t i = 0; i < links.size(); ++i) {
                const Start& start = links[i];
                SCOPED_TRACE(WindowTextOf(start.link));
                LOGFONTW font = FontOf(start.link);
                EXPECT_EQ(::MulDiv(start.font.lfHeight, dpi, startDpi), font.lfHeight);
                EXPECT_STREQ(start.font.lfFaceName, font.lfFaceName);
                EXPECT_EQ(0, font.lfUnderline);
                RECT rect = RectInParent(start.link);
                SIZE extent = TextExtentOf(start.link);
                EXPECT_EQ(extent.cx, rect.right - rect.left);
                EXPECT_EQ(extent.cy, rect.bottom - rect.top);
                RECT client;
                ::GetClientRect(start.link, &client);
                std::vector<ToolEntry> tools = ToolsOf(ToolTipOf(start.link));
                ASSERT_EQ(1u, tools.size());
                EXPECT_EQ(client, tools[0].rect) << "the tip shows over the whole link";
                EXPECT_EQ(0u, ::GetObjectType(earlierFonts[i])) << "the font of the earlier scale is deleted";
                if (dpi == startDpi) {
                    EXPECT_EQ(start.rect.right - start.rect.left, rect.right - rect.left);
                    EXPECT_EQ(start.rect.bottom - start.rect.top, rect.bottom - rect.top);
                }
            }
        }
    });
}

TEST_F(DpiChangeTest, VersionBoxIconTakesTheSizeOfTheNewScaleAndGoesWithTheBox)
{
    std::vector<HICON> shown;
    WithVersionBox(MainWindow(), [&](HWND box) {
        const UINT startDpi = ScreenDpi();
        const int startWidth = ::GetSystemMetrics(SM_CXICON);
        HWND iconControl = ::GetWindow(box, GW_CHILD);  // first in the template
        UINT previous = startDpi;
        for (UINT dpi : {startDpi * 3 / 2, startDpi * 2, startDpi}) {
            SCOPED_TRACE(testing::Message() << "to " << dpi << " DPI");
            SendDpiChanged(box, previous, dpi);
            previous = dpi;
            HICON icon = reinterpret_cast<HICON>(::SendMessageA(iconControl, STM_GETICON, 0, 0));
            EXPECT_EQ(::MulDiv(startWidth, dpi, startDpi), IconWidth(icon));
            if (!shown.empty()) {
                EXPECT_FALSE(IsLiveIcon(shown.back())) << "the icon of the earlier scale is destroyed";
            }
            shown.push_back(icon);
        }
    });
    ASSERT_FALSE(shown.empty());
    EXPECT_FALSE(IsLiveIcon(shown.back())) << "the last one goes with the box";
}

}  // namespace
