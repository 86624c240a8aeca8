/*
 * Reads back from a link label's windows what a test compares: the colours the dialog gives a
 * device context for the label, the calling thread's tooltip windows and their tools, a control's
 * font, text extent and placement, and the cursor a window sets. ToolTipOf walks ThreadToolTips
 * and ToolsOf to find the tooltip that holds a tool for the label. LooksLikeSystemHand compares
 * cursors by their pictures through PictureOf and BitsOf, which copy out the icon's bitmaps and
 * then delete them.
 */
#include "tests/windows/LinkSupport.h"

#include <cstring>

PaintColours ColoursOf(HWND dialog, HWND label)
{
    HDC dc = ::CreateCompatibleDC(nullptr);
    ::SetTextColor(dc, RGB(1, 2, 3));
    ::SetBkMode(dc, OPAQUE);
    PaintColours colours;
    // The handler's return value is the brush, so a null result means the message was not answered
    // with one.
    colours.brush = reinterpret_cast<HBRUSH>(
        ::SendMessageA(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label)));
    colours.text = ::GetTextColor(dc);
    colours.backgroundMode = ::GetBkMode(dc);
    ::DeleteDC(dc);
    return colours;
}

namespace {

BOOL CALLBACK CollectToolTip(HWND window, LPARAM lParam)
{
    char className[64] = "";
    ::GetClassNameA(window, className, sizeof className);
    if (::lstrcmpiA(className, TOOLTIPS_CLASSA) == 0)
        reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(window);
    return TRUE;
}

}  // namespace

std::vector<HWND> ThreadToolTips()
{
    std::vector<HWND> found;
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectToolTip, reinterpret_cast<LPARAM>(&found));
    return found;
}

std::vector<ToolEntry> ToolsOf(HWND tooltip)
{
    std::vector<ToolEntry> tools;
    int count = static_cast<int>(::SendMessageA(tooltip, TTM_GETTOOLCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
        char text[1024] = "";
        TTTOOLINFOA info = {};
        // TTM_ENUMTOOLS takes no buffer size, so the text is copied into the 1024-byte buffer set
        // below.
        info.cbSize = TTTOOLINFOA_V2_SIZE;
        info.lpszText = text;
        // An index that fails to enumerate is skipped, so the result can hold fewer entries than
        // count.
        if (!::SendMessageA(tooltip, TTM_ENUMTOOLSA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&info)))
            continue;
        tools.push_back(ToolEntry{info.uFlags, info.hwnd, info.uId, info.rect, text});
    }
    return tools;
}

HWND ToolTipOf(HWND label)
{
    for (HWND tooltip : ThreadToolTips()) {
        for (const ToolEntry& tool : ToolsOf(tooltip)) {
            if (tool.window == label)
                return tooltip;
        }
    }
    return nullptr;
}

LOGFONTW FontOf(HWND control)
{
    LOGFONTW font = {};
    // A null handle means the control uses the system font, and the returned LOGFONTW then stays
    // all zero.
    HFONT handle = reinterpret_cast<HFONT>(::SendMessageA(control, WM_GETFONT, 0, 0));
    if (handle != nullptr)
        ::GetObjectW(handle, sizeof font, &font);
    return font;
}

std::string WindowTextOf(HWND window)
{
    char text[1024] = "";
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

SIZE TextExtentOf(HWND control)
{
    std::string text = WindowTextOf(control);
    HDC dc = ::GetDC(control);
    // The control's own font is selected so the measured extent matches its painting; the previous
    // object is put back before the DC is released.
    HGDIOBJ previous = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageA(control, WM_GETFONT, 0, 0)));
    SIZE extent = {0, 0};
    ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    ::SelectObject(dc, previous);
    ::ReleaseDC(control, dc);
    return extent;
}

RECT RectInParent(HWND control)
{
    RECT rect;
    ::GetWindowRect(control, &rect);
    ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

RECT DialogUnits(HWND dialog, int x, int y, int cx, int cy)
{
    // Position and size each, as the dialog manager converts them.
    RECT units = {x, y, cx, cy};
    ::MapDialogRect(dialog, &units);
    // MapDialogRect scales every field alike, so right and bottom come back as width and height;
    // mapped {15, 8, 60, 13} gives {15, 8, 75, 21}.
    RECT rect = {units.left, units.top, units.left + units.right, units.top + units.bottom};
    return rect;
}

HCURSOR CursorShownBy(HWND window)
{
    ::SetCursor(nullptr);
    ::SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return ::GetCursor();
}

namespace {

std::vector<unsigned char> BitsOf(HBITMAP bitmap)
{
    std::vector<unsigned char> bits;
    BITMAP info = {};
    if (bitmap == nullptr || !::GetObjectA(bitmap, sizeof info, &info))
        return bits;
    // One row of bmWidthBytes per scan line: a 32-pixel-wide monochrome bitmap has 4-byte rows, so
    // 32 rows take 128 bytes.
    bits.resize(static_cast<size_t>(info.bmWidthBytes) * static_cast<size_t>(info.bmHeight));
    ::GetBitmapBits(bitmap, static_cast<LONG>(bits.size()), bits.data());
    return bits;
}

struct CursorPicture {
    bool valid = false;
    DWORD hotX = 0, hotY = 0;
    std::vector<unsigned char> mask, colour;
};

CursorPicture PictureOf(HCURSOR cursor)
{
    CursorPicture picture;
    ICONINFO info = {};
    if (cursor == nullptr || !::GetIconInfo(cursor, &info))
        return picture;
    picture.valid = true;
    picture.hotX = info.xHotspot;
    picture.hotY = info.yHotspot;
    picture.mask = BitsOf(info.hbmMask);
    picture.colour = BitsOf(info.hbmColor);
    // GetIconInfo creates these bitmaps for the caller, who must delete them.
    if (info.hbmMask != nullptr)
        ::DeleteObject(info.hbmMask);
    if (info.hbmColor != nullptr)
        ::DeleteObject(info.hbmColor);
    return picture;
}

}  // namespace

bool LooksLikeSystemHand(HCURSOR cursor)
{
    CursorPicture shown = PictureOf(cursor);
    // Compared by picture and hot spot rather than by handle.
    CursorPicture hand = PictureOf(::LoadCursorA(nullptr, IDC_HAND));
    return shown.valid && hand.valid && shown.hotX == hand.hotX && shown.hotY == hand.hotY &&
           shown.mask == hand.mask && shown.colour == hand.colour;
}

bool IsLiveCursor(HCURSOR cursor)
{
    ICONINFO info = {};
    // GetIconInfo succeeds only while the handle still names a cursor or icon.
    if (cursor == nullptr || !::GetIconInfo(cursor, &info))
        return false;
    if (info.hbmMask != nullptr)
        ::DeleteObject(info.hbmMask);
    if (info.hbmColor != nullptr)
        ::DeleteObject(info.hbmColor);
    return true;
}

bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Lets googletest print a RECT in its failure messages.
void PrintTo(const RECT& rect, std::ostream* os)
{
    *os << "{" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << "}";
}
