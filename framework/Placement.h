#pragma once
// Where an unplaced modal dialog opens: centred over its owner, then moved
// inside the work area of the owner's monitor, which need not be the
// primary one. Plain C++, so the arithmetic is tested without a screen.

struct ScreenRect {
    int left, top, right, bottom;
};

struct ScreenPoint {
    int x, y;
};

// The top-left corner for a window of the given size. Where the window is
// larger than the work area, its top-left corner stays inside.
ScreenPoint CentreInWorkArea(const ScreenRect& owner, int width, int height, const ScreenRect& workArea);
