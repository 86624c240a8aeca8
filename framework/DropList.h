#pragma once
// Dropped-file lists, which the shell hands over in UTF-16.

#include "Win32.h"

#include <shellapi.h>

// Path number nIndex of the list, whole, in UTF-16. False when it does not
// fit the buffer: cut short, it could name another file or folder.
bool DragQueryWidePath(HDROP hDrop, UINT nIndex, wchar_t (&path)[MAX_PATH]);
