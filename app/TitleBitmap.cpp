#include "TitleBitmap.h"

#include "../framework/Holders.h"
#include "../res/resource.h"

HBITMAP LoadTitleBitmap(UINT nDpi)
{
    HBITMAP picture = static_cast<HBITMAP>(
        ::LoadImageA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(IDB_TITLE), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (picture == nullptr)
        return nullptr;
    BITMAP source;
    ::GetObjectA(picture, sizeof source, &source);
    int width = ScaleForDpi(source.bmWidth, nDpi);
    int height = ScaleForDpi(source.bmHeight, nDpi);

    // 24 bits a pixel: with no alpha channel a static control shows the
    // bitmap it is given rather than a copy of its own.
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 24;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP scaled = ::CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (scaled != nullptr) {
        MemoryDC from;
        MemoryDC to;
        SelectedObject fromPicture(from, picture);
        SelectedObject toScaled(to, scaled);
        // The letters are drawn in square blocks of white on black: each
        // pixel is repeated, never blended, so they stay sharp and two-coloured
        // (a blending filter would blur their edges into grey).
        ::SetStretchBltMode(to, COLORONCOLOR);
        ::StretchBlt(to, 0, 0, width, height, from, 0, 0, source.bmWidth, source.bmHeight, SRCCOPY);
    }
    ::DeleteObject(picture);
    return scaled;
}
