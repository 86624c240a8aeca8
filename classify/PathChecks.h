#pragma once
// Tests on dropped and resolved paths, in UTF-16. Plain C++.

#include "../framework/WideString.h"

// The path ends in ".lnk" exactly: ".LNK" is a file of its own.
bool EndsWithLinkExtension(const CStringW& path);

// A find-first query would expand these; an exact look-up must not.
bool HasWildcard(const CStringW& path);

// An attribute query on this path answers "does an entry of this exact name
// exist" as a find-first query does: no wildcard, no root or share, nothing
// the find-first query treats apart (a trailing separator, ".", "..", a
// bare drive, a trailing space).
bool AttributesAnswerLikeFindFirst(const CStringW& path);

// The extended-length form of a full path (as GetFullPathNameW gives it),
// which the system takes past the 260-unit limit and leaves unnormalised:
// "\\?\" before a drive path, "\\?\UNC\" for a network path. A path in that
// form already, or a device path, stays as it is.
CStringW ExtendedLengthForm(const CStringW& fullPath);

// The folder and the name with one backslash between them, also after a
// drive's root: the extended form does not fold two into one.
CStringW JoinPath(const CStringW& folder, const wchar_t* name);
