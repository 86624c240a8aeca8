// Renders each of Fenlow's windows as a user sees it, into PNG files:
// fenlow_screenshots.exe OUTPUT_FOLDER (a Unix path).

#include "Driver.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Set once by main from argv[1] before any test runs; every capture writes its PNG to g_output +
// "/" + name + ".png", so the folder is a Unix path handed to the import command.
std::string g_output;

// The window's screen rectangle, grown by a margin, cut out of the screen.
void Shoot(HWND window, const char* name, int margin = 12)
{
    ::Sleep(400);  // let the window finish painting
    RECT rect;
    ::GetWindowRect(window, &rect);
    char geometry[64];
    // The crop grows the window rectangle by margin on each side and by 30 more above. For a
    // window at (100,200)-(500,500) with margin 12, this gives 424x354+88+158.
    std::snprintf(geometry, sizeof geometry, "%ldx%ld+%ld+%ld", rect.right - rect.left + 2 * margin,
                  rect.bottom - rect.top + 2 * margin + 30, rect.left - margin, rect.top - margin - 30);
    std::string file = g_output + "/" + name + ".png";
    // import grabs the whole root window and crops it to the geometry. +repage drops the crop
    // offset so the PNG starts at 0,0. EXPECT rather than ASSERT lets the test go on after a
    // failed capture, with the file path in the failure message.
    EXPECT_TRUE(RunUnix("import -window root -crop " + std::string(geometry) + " +repage " + file)) << file;
}

// m_start is the path each Fenlow is started with, and m_files holds the files that are dragged
// in.
class Screens : public testing::Test {
protected:
    // Deleting the key before the test as well as after it means settings left by an aborted
    // earlier run cannot change what is shown.
    void SetUp() override { ::SHDeleteKeyA(HKEY_CURRENT_USER, "Software\\Orvane"); }
    void TearDown() override { ::SHDeleteKeyA(HKEY_CURRENT_USER, "Software\\Orvane"); }
    ScratchDir m_start;
    ScratchDir m_files;
};

TEST_F(Screens, MainAndClassWindows)
{
    Fenlow fenlow(m_start.Path());
    ASSERT_NE(nullptr, fenlow.Main());
    Shoot(fenlow.Main(), "main-window");

    std::string photos = m_files / "photos.jpg";
    WriteText(photos, "x");
    ASSERT_TRUE(DragFiles({photos}, CentreOf(fenlow.Main())));
    HWND classWindow = fenlow.OpenClass(1);
    ASSERT_NE(nullptr, classWindow);
    ::SendMessageA(::GetDlgItem(classWindow, 1003), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("pictures"));
    // Places the class window 20 px right of the main window, aligned with its top and keeping its
    // size, so the two do not overlap in the capture.
    RECT mainRect;
    ::GetWindowRect(fenlow.Main(), &mainRect);
    ::SetWindowPos(classWindow, nullptr, mainRect.right + 20, mainRect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Shoot(classWindow, "class-window");

    // An empty name refuses the drop.
    ::SendMessageA(::GetDlgItem(classWindow, 1003), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    ASSERT_TRUE(DragFiles({photos}, CentreOf(classWindow)));
    Box box = fenlow.WaitForBox();
    ASSERT_NE(nullptr, box.window);
    Shoot(box.window, "error-enter-class-name");
    ::PostMessageA(box.window, WM_COMMAND, IDOK, 0);
    WaitFor([&] { return !::IsWindow(box.window); });
}

TEST_F(Screens, ContextMenu)
{
    Fenlow fenlow(m_start.Path());
    ASSERT_NE(nullptr, fenlow.Main());
    POINT centre = CentreOf(fenlow.Main());
    // Right-clicks 60 px left of and 20 px above the main window's centre, then presses Down and
    // Right so a submenu opens before the capture.
    ASSERT_TRUE(RunUnix("xdotool mousemove " + std::to_string(centre.x - 60) + " " + std::to_string(centre.y - 20) +
                        " click 3 sleep 0.4 key Down sleep 0.2 key Right"));
    RECT rect;
    ::GetWindowRect(fenlow.Main(), &rect);
    // The rectangle is widened by 160 and deepened by 120 so a menu spreading past the window's
    // edges stays inside the crop.
    rect.right += 160;
    rect.bottom += 120;
    ::Sleep(400);
    char geometry[64];
    // These are the same offsets Shoot uses with margin 12: 24 wider, 24 + 30 taller, and shifted
    // 12 left and 42 up.
    std::snprintf(geometry, sizeof geometry, "%ldx%ld+%ld+%ld", rect.right - rect.left + 24,
                  rect.bottom - rect.top + 54, rect.left - 12, rect.top - 42);
    EXPECT_TRUE(RunUnix("import -window root -crop " + std::string(geometry) + " +repage " + g_output +
                        "/context-menu.png"));
    // Each Escape closes one open menu level. Its result is not checked, since the capture has
    // already been taken.
    RunUnix("xdotool key Escape key Escape");
}

TEST_F(Screens, OptionAndVersionDialogs)
{
    Fenlow fenlow(m_start.Path());
    ASSERT_NE(nullptr, fenlow.Main());
    fenlow.Click(fenlow.Main(), 1022);
    HWND option = fenlow.WaitForWindow(L"Option");
    ASSERT_NE(nullptr, option);
    Shoot(option, "option-dialog");
    ::PostMessageA(option, WM_COMMAND, IDCANCEL, 0);
    WaitFor([&] { return !::IsWindow(option); });

    ::PostMessageA(fenlow.Main(), WM_SYSCOMMAND, 16, 0);
    HWND version = fenlow.WaitForWindow(L"Fenlowのﾊﾞｰｼﾞｮﾝ情報");
    ASSERT_NE(nullptr, version);
    POINT link = CentreOf(::GetDlgItem(version, 1019));
    // The pointer is moved twice, ending on the centre of control 1019, and held there 1.5 s, so
    // the box is captured with the pointer over that control. Margin 40 widens the crop.
    RunUnix("xdotool mousemove " + std::to_string(link.x - 3) + " " + std::to_string(link.y) + " sleep 0.2 mousemove " +
            std::to_string(link.x) + " " + std::to_string(link.y) + " sleep 1.5");
    Shoot(version, "version-box", 40);
    ::PostMessageA(version, WM_COMMAND, IDOK, 0);
    WaitFor([&] { return !::IsWindow(version); });
}

// A long drop's progress window over its class window, Cancel then pressed.
TEST_F(Screens, ProgressWindow)
{
    HKEY key;
    DWORD link = 0;
    // Writes ClassType = 0 before Fenlow starts. Because SetUp has just deleted the Orvane key,
    // this is the only stored option.
    ASSERT_EQ(0, ::RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Orvane\\Fenlow\\Option", 0, nullptr, 0, KEY_WRITE,
                                   nullptr, &key, nullptr));
    ::RegSetValueExA(key, "ClassType", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&link), sizeof link);
    ::RegCloseKey(key);
    std::vector<std::string> files;
    for (int i = 0; i < 1000; ++i) {
        char name[32];
        // For i = 7 this gives "\photo 0007.jpg", appended to m_files.Path(). That makes 1000
        // files, photo 0000 to photo 0999.
        std::snprintf(name, sizeof name, "\\photo %04d.jpg", i);
        files.push_back(m_files.Path() + name);
        WriteText(files.back(), "x");
    }
    ScratchDir sorted;
    Fenlow fenlow(m_start.Path());
    ASSERT_NE(nullptr, fenlow.Main());
    HWND classWindow = fenlow.OpenClass(1);
    ASSERT_NE(nullptr, classWindow);
    ::SendMessageA(::GetDlgItem(classWindow, 1003), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("pictures"));
    ::SendMessageA(::GetDlgItem(classWindow, 1004), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(sorted.Path().c_str()));
    ASSERT_TRUE(DragFiles(files, CentreOf(classWindow)));
    // The progress window is found by the class name typed into control 1003. It gets up to 20000
    // to appear because the drop carries 1000 files.
    HWND progress = fenlow.WaitForWindow(L"pictures", 20000);
    ASSERT_NE(nullptr, progress);
    Shoot(progress, "progress-window");
    fenlow.Click(progress, IDCANCEL);
    WaitFor([&] { return !::IsWindow(progress); }, 20000);
}

TEST_F(Screens, FileErrorReport)
{
    Fenlow fenlow(m_start.Path());
    ASSERT_NE(nullptr, fenlow.Main());
    fenlow.Click(fenlow.Main(), 1020);  // load, with no class file there
    Box box = fenlow.WaitForBox();
    ASSERT_NE(nullptr, box.window);
    Shoot(box.window, "file-error-report");
    ::PostMessageA(box.window, WM_COMMAND, IDOK, 0);
    WaitFor([&] { return !::IsWindow(box.window); });
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed gtest's own flags from argv, so argv[1] is the output
    // folder. Without it, main returns 2 before any test runs.
    if (argc < 2) {
        std::fprintf(stderr, "usage: fenlow_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    g_output = argv[1];
    return RUN_ALL_TESTS();
}
