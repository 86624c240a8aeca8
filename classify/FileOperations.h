#pragma once
// The file-system work of placing a file, all in UTF-16, so a name reaches
// the file system as the shell gave it. Every look-up, folder check and
// creation, copy and move of the classifier happens here and nowhere else.

#include "../framework/WideString.h"

// The entry at exactly this path, by its own name as the file system
// reports it (the long name, in the file system's letter case); false when
// there is none. A path with a wildcard names no one entry.
bool FindEntryName(const CStringW& path, CStringW* name);

// An entry of exactly this name exists, a file as well as a folder.
bool EntryExists(const CStringW& path);

// Makes one folder, whose parent must exist.
bool MakeFolder(const CStringW& path);

// Copies a file, never over an existing one.
bool CopyNewFile(const CStringW& source, const CStringW& target);

// Moves a file or folder to a name that is free.
bool MoveEntry(const CStringW& source, const CStringW& target);
