// A window moved to a display of another scale. Wine has one DPI and never
// sends WM_DPICHANGED: the tests send it as Windows does to a per-monitor
// aware window, with the new DPI in it, and watch what the program's own
// handlers make of the picture, the icon and the links' fonts.

#include "tests/windows/LinkSupport.h"
#include "tests/windows/ScaleSupport.h"
#include "tests/windows/Support.h"

namespace {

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
        HBITMAP earlierPicture = PictureBitmap(picture);
        HICON earlierIcon = reinterpret_cast<HICON>(::SendMessageA(MainWindow(), WM_GETICON, ICON_SMALL, 0));
        SendDpiChanged(MainWindow(), previous, dpi);
        previous = dpi;

        SIZE scaled = {::MulDiv(110, dpi, 96), ::MulDiv(94, dpi, 96)};
        EXPECT_TRUE(HoldsPictureOfSize(picture, scaled)) << testing::PrintToString(WindowSize(picture));
        EXPECT_EQ(scaled, BitmapSize(PictureBitmap(picture)));
        HICON smallIcon = reinterpret_cast<HICON>(::SendMessageA(MainWindow(), WM_GETICON, ICON_SMALL, 0));
        EXPECT_EQ(::MulDiv(startSmallIcon, dpi, startDpi), IconSize(smallIcon).cx);

        EXPECT_EQ(0u, ::GetObjectType(earlierPicture)) << "the earlier picture is deleted";
        EXPECT_FALSE(IsLiveIcon(earlierIcon)) << "the earlier icon is destroyed";
    }
}

TEST_F(DpiChangeTest, VersionBoxLinksTakeTheirFontAtTheNewScaleAndFitItsText)
{
    InspectModal([&] { Command(MainWindow(), ID_VERSION_INFO); }, [](HWND box) {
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
    InspectModal([&] { Command(MainWindow(), ID_VERSION_INFO); }, [&](HWND box) {
        const UINT startDpi = ScreenDpi();
        const int startWidth = ::GetSystemMetrics(SM_CXICON);
        HWND iconControl = ::GetWindow(box, GW_CHILD);  // first in the template
        UINT previous = startDpi;
        for (UINT dpi : {startDpi * 3 / 2, startDpi * 2, startDpi}) {
            SCOPED_TRACE(testing::Message() << "to " << dpi << " DPI");
            SendDpiChanged(box, previous, dpi);
            previous = dpi;
            HICON icon = reinterpret_cast<HICON>(::SendMessageA(iconControl, STM_GETICON, 0, 0));
            EXPECT_EQ(::MulDiv(startWidth, dpi, startDpi), IconSize(icon).cx);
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
