#pragma once
// Names from the system (drop lists, shortcut targets, folder choices,
// directory listings) arrive in UTF-16. They enter the program's ANSI
// strings only when the code page holds them exactly: a best-fit
// conversion would name another file ("café" becomes "cafe"; under code
// page 932 "¥" becomes the backslash).

#include "AfxString.h"
#include "WideString.h"
#include "Win32.h"

// The text in the ANSI code page; false when the code page cannot hold it
// exactly (converting it back would not give the same UTF-16 text).
bool AnsiFromWideExact(const wchar_t* text, CString* ansi);

// A path as above that also fits the program's path buffers: at most
// MAX_PATH - 1 bytes.
bool AnsiPathFromWide(const wchar_t* path, CString* ansi);

// For a folder the program keeps (where it was started): the path as
// above, or else its short (8.3) form when that one is exact and fits.
bool AnsiPathOrShortForm(const wchar_t* path, CString* ansi);

// Bytes one character (a UTF-16 unit, or a surrogate pair: units 1 or 2)
// takes in the ANSI code page; 0 when the code page cannot hold it exactly.
int ExactAnsiSize(const wchar_t* character, int units);

// ANSI text in UTF-16, as the system's ...A functions convert it (CP_ACP,
// no flags): in this direction every character is held.
CStringW WideFromAnsi(const char* text);
