#pragma once
// The title picture (bitmap 132) at a display scale.

#include "../framework/afxwin.h"

// A new bitmap of the picture, its size scaled from 96 DPI to nDpi; the
// caller deletes it. Null when the picture cannot be loaded.
HBITMAP LoadTitleBitmap(UINT nDpi);
