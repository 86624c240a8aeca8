#pragma once
// What the display-scale tests share: the screen's DPI, sizes of bitmaps,
// icons and windows, and a modal dialog inspected from inside its loop.

#include "framework/Win32.h"

#include <functional>
#include <ostream>

UINT ScreenDpi();

SIZE BitmapSize(HBITMAP bitmap);
// Zero by zero for an icon that is gone.
SIZE IconSize(HICON icon);
bool IsLiveIcon(HICON icon);
SIZE WindowSize(HWND window);
// The bitmap a picture control shows.
HBITMAP PictureBitmap(HWND picture);
// Whether a picture control has sized itself to hold a picture of this
// size. Windows says only that it does; Wine gives the window, its edges
// included, the picture's size, and the edges then cover the picture's rim.
bool HoldsPictureOfSize(HWND picture, const SIZE& size);

bool operator==(const SIZE& a, const SIZE& b);
void PrintTo(const SIZE& size, std::ostream* os);

// Runs what opens a modal dialog over the main window, hands the dialog to
// the inspection from a timer inside its loop, then cancels it. Fails the
// test when no dialog came up.
void InspectModal(const std::function<void()>& open, const std::function<void(HWND dialog)>& inspect);
