#pragma once
// Every conversion between the ANSI code page and UTF-16.
//
// UTF-16 to the code page is exact or nothing. Names from the system (drop
// lists, shortcut targets, folder choices, directory listings) arrive in
// UTF-16. They enter the program's ANSI strings only when the code page
// holds them exactly: a best-fit conversion would name another file ("café"
// becomes "cafe"; under code page 932 "¥" becomes the backslash).
//
// The code page to UTF-16 is plain: every character is held, converted as
// the system's ...A functions convert it.

#include "AfxString.h"
#include "WideString.h"
#include "Win32.h"

// UTF-16 to the code page, exactly.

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

// The code page to UTF-16, as the ...A functions convert (CP_ACP, no flags).

// The whole text, however long.
CStringW WideFromAnsi(const char* text);
// Into a buffer of capacity units; false, with the empty text, when the
// text does not fit whole.
bool WideFromAnsi(const char* text, wchar_t* buffer, int capacity);
