#pragma once
// What a new shortcut is named and where its target starts, in UTF-16.
// Plain C++.

#include "../framework/WideString.h"

// Bytes one character (a UTF-16 unit, or a surrogate pair) takes in the ANSI
// code page; 0 when the code page cannot hold it exactly.
typedef int (*AnsiSizeOfCharacter)(const wchar_t* character, int units);

// The shortcut for an entry is named by the entry's title: its name before
// the last "." (the whole name without one; empty when its only "." leads).
// A title the code page holds is kept to 255 bytes in it, as names were when
// they travelled in the code page; any other title to 255 UTF-16 units.
// Neither cut splits a character.
CStringW LinkTitleOf(const CStringW& entryName, AnsiSizeOfCharacter ansiSize);

// The target's folder: the text before its last backslash ("C:" for a file
// in a drive's root), empty when there is none.
CStringW WorkingDirectoryOf(const CStringW& target);
