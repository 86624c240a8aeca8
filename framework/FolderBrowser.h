#pragma once
// The folder browser rooted at My Computer.

#include "AfxString.h"
#include "Win32.h"

// The folder chosen, in the code page; the empty text when the user
// cancels, the browser cannot start, the item chosen has no file-system
// path, or the code page cannot hold the path exactly.
CString BrowseForFolder(HWND hOwner);
