// Every window laid out at the display scale of the run: ./test runs these
// once more in a prefix set in turn to 120, 144 and 192 DPI.

#include "classify/ProgressDlg.h"
#include "tests/windows/DialogResource.h"
#include "tests/windows/LinkSupport.h"
#include "tests/windows/ScaleSupport.h"
#include "tests/windows/Support.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

const int kTitleWidth = 110;
const int kTitleHeight = 94;

int Scaled(int pixels, UINT dpi)
{
    return ::MulDiv(pixels, static_cast<int>(dpi), 96);
}

std::vector<RGBQUAD> PixelsOf(HBITMAP bitmap)
{
    SIZE size = BitmapSize(bitmap);
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = size.cx;
    format.bmiHeader.biHeight = -size.cy;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<RGBQUAD> pixels(static_cast<size_t>(size.cx * size.cy));
    HDC screen = ::GetDC(nullptr);
    ::GetDIBits(screen, bitmap, 0, static_cast<UINT>(size.cy), pixels.data(), &format, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    return pixels;
}

// The share of white among the pixels; the rest must all be black.
double WhiteShare(const std::vector<RGBQUAD>& pixels)
{
    size_t white = 0, other = 0;
    for (const RGBQUAD& pixel : pixels) {
        int sum = pixel.rgbRed + pixel.rgbGreen + pixel.rgbBlue;
        if (sum == 3 * 255)
            ++white;
        else if (sum != 0)
            ++other;
    }
    EXPECT_EQ(0u, other) << "pixels neither white nor black: the letters were blurred";
    return pixels.empty() ? 0 : static_cast<double>(white) / static_cast<double>(pixels.size());
}

std::vector<HWND> ChildrenOf(HWND dialog)
{
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

bool IsGroupBox(HWND window)
{
    char className[16] = "";
    ::GetClassNameA(window, className, sizeof className);
    return ::lstrcmpiA(className, "Button") == 0 && (::GetWindowLongA(window, GWL_STYLE) & 0x0F) == BS_GROUPBOX;
}

std::string Describe(HWND control)
{
    return "control " + std::to_string(::GetDlgCtrlID(control)) + " \"" + WindowTextOf(control) + "\"";
}

// Inside the client area, and clear of every other control but the group
// box around it.
void ExpectInsideAndApart(HWND dialog)
{
    RECT client;
    ::GetClientRect(dialog, &client);
    std::vector<HWND> children = ChildrenOf(dialog);
    ASSERT_FALSE(children.empty());
    for (size_t i = 0; i < children.size(); ++i) {
        RECT rect = RectInParent(children[i]);
        SCOPED_TRACE(Describe(children[i]));
        EXPECT_GE(rect.left, client.left);
        EXPECT_GE(rect.top, client.top);
        EXPECT_LE(rect.right, client.right);
        EXPECT_LE(rect.bottom, client.bottom);
        for (size_t j = i + 1; j < children.size(); ++j) {
            if (IsGroupBox(children[i]) || IsGroupBox(children[j]))
                continue;
            RECT other = RectInParent(children[j]);
            RECT overlap;
            EXPECT_FALSE(::IntersectRect(&overlap, &rect, &other)) << "overlaps " << Describe(children[j]);
        }
    }
}

// A static showing an icon or a bitmap takes the size of its picture.
bool IsSizedByItsPicture(const DialogItem& item)
{
    DWORD type = item.style & SS_TYPEMASK;
    return item.className == L"Static" && (type == SS_ICON || type == SS_BITMAP);
}

// Every control where the dialog manager puts its template rectangle, but
// for the sizes of pictures and of the controls whose ids are given: the
// program sizes those itself.
void ExpectTemplateLayout(HWND dialog, UINT templateId, std::initializer_list<int> sizedByProgram = {})
{
    DialogResource resource;
    ASSERT_TRUE(ReadDialogResource(templateId, &resource));
    std::vector<HWND> children = ChildrenOf(dialog);
    ASSERT_EQ(resource.items.size(), children.size());
    for (size_t i = 0; i < children.size(); ++i) {
        const DialogItem& item = resource.items[i];
        SCOPED_TRACE(Describe(children[i]));
        RECT expected = DialogUnits(dialog, item.x, item.y, item.cx, item.cy);
        RECT placed = RectInParent(children[i]);
        bool sized = IsSizedByItsPicture(item);
        for (int id : sizedByProgram)
            sized = sized || id == item.id;
        if (sized) {
            EXPECT_EQ(expected.left, placed.left);
            EXPECT_EQ(expected.top, placed.top);
        } else {
            EXPECT_EQ(expected, placed);
        }
    }
}

class LayoutTest : public ProgramTest {};

// Wine shows every program the DPI of the prefix's LogPixels value: the
// run names the one it set (a run that names none set up the usual 96), and
// a prefix left at 96 fails here rather than passing for a larger scale.
TEST(LayoutDpi, IsTheOneTheRunSetUp)
{
    std::cout << "display at " << ScreenDpi() << " DPI" << std::endl;
    const char* named = std::getenv("FENLOW_DPI");
    unsigned long expected = named != nullptr && *named != '\0' ? std::strtoul(named, nullptr, 10) : 96;
    EXPECT_EQ(expected, ScreenDpi());
}

TEST_F(LayoutTest, MainWindowKeepsItsControlsInsideAndTheTitleAtTheScale)
{
    HWND main = MainWindow();
    ExpectInsideAndApart(main);
    ExpectTemplateLayout(main, IDD_MAIN);

    UINT dpi = ScreenDpi();
    SIZE scaled = {Scaled(kTitleWidth, dpi), Scaled(kTitleHeight, dpi)};
    HWND picture = MainItem(IDC_PICTURE);
    EXPECT_TRUE(HoldsPictureOfSize(picture, scaled))
        << testing::PrintToString(WindowSize(picture)) << " at " << dpi << " DPI";
    HBITMAP bitmap = PictureBitmap(picture);
    ASSERT_NE(nullptr, bitmap);
    EXPECT_EQ(scaled, BitmapSize(bitmap));

    // Two colours still, and as much white as in the resource's own pixels.
    HBITMAP original = static_cast<HBITMAP>(
        ::LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_TITLE), IMAGE_BITMAP, 0, 0, 0));
    ASSERT_NE(nullptr, original);
    std::vector<RGBQUAD> originalPixels = PixelsOf(original);
    ::DeleteObject(original);
    std::vector<RGBQUAD> shown = PixelsOf(bitmap);
    EXPECT_NEAR(WhiteShare(originalPixels), WhiteShare(shown), 0.01);
    if (dpi == 96) {
        ASSERT_EQ(originalPixels.size(), shown.size());
        EXPECT_EQ(0, std::memcmp(originalPixels.data(), shown.data(), shown.size() * sizeof shown[0]))
            << "at 100 % the picture is the resource's, pixel for pixel";
    }
}

TEST_F(LayoutTest, CaptionIconsAreTheSizesTheSystemAsksFor)
{
    HICON big = reinterpret_cast<HICON>(::SendMessageA(MainWindow(), WM_GETICON, ICON_BIG, 0));
    HICON smallIcon = reinterpret_cast<HICON>(::SendMessageA(MainWindow(), WM_GETICON, ICON_SMALL, 0));
    EXPECT_EQ(Main().m_hIcon, big);
    EXPECT_EQ((SIZE{::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON)}), IconSize(big));
    EXPECT_EQ((SIZE{::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON)}), IconSize(smallIcon));
}

TEST_F(LayoutTest, ClassWindowIsLaidOutFromDialogUnits)
{
    Main().ShowClassWindow(1, SW_SHOW);
    ExpectInsideAndApart(ClassWindow(1));
    ExpectTemplateLayout(ClassWindow(1), IDD_CLASS);
}

TEST_F(LayoutTest, ProgressWindowIsLaidOutFromDialogUnits)
{
    Main().ShowClassWindow(1, SW_SHOW);
    PlacementProgress progress;
    CProgressDlg dialog(progress, "docs");
    ASSERT_TRUE(dialog.Show(&Main().ClassWindow(1)));
    ExpectInsideAndApart(dialog.m_hWnd);
    ExpectTemplateLayout(dialog.m_hWnd, IDD_PROGRESS);
    dialog.DestroyWindow();
}

TEST_F(LayoutTest, OptionDialogIsLaidOutFromDialogUnits)
{
    InspectModal([&] { Command(MainWindow(), IDC_OPTION); },
                 [](HWND dialog) {
                     ExpectInsideAndApart(dialog);
                     ExpectTemplateLayout(dialog, IDD_OPTION);
                 });
}

TEST_F(LayoutTest, VersionBoxFitsItsLinksToTheirTextAtTheScale)
{
    InspectModal([&] { Command(MainWindow(), ID_VERSION_INFO); },
                 [](HWND box) {
                     ExpectInsideAndApart(box);
                     ExpectTemplateLayout(box, IDD_VERSION, {IDC_AUTHOR_LINK, IDC_MAKER_LINK});
                     for (int id : {IDC_AUTHOR_LINK, IDC_MAKER_LINK}) {
                         HWND link = ::GetDlgItem(box, id);
                         SCOPED_TRACE(Describe(link));
                         EXPECT_EQ(FontOf(box).lfHeight, FontOf(link).lfHeight) << "the dialog's font at its scale";
                         EXPECT_EQ(TextExtentOf(link), WindowSize(link));
                     }
                     HWND icon = ::GetWindow(box, GW_CHILD);
                     HICON shown = reinterpret_cast<HICON>(::SendMessageA(icon, STM_GETICON, 0, 0));
                     EXPECT_EQ((SIZE{::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON)}),
                               IconSize(shown));
                 });
}

}  // namespace
