#pragma once
// The file-system work of placing a file, all in UTF-16, so a name reaches
// the file system as the shell gave it. Every look-up, folder check and
// creation, copy and move of a dropped path happens here and nowhere else
// (the classifier's, and the main window's look-up), each call with 64-bit
// Windows' file-system redirection off, so a 32-bit Fenlow acts on the file
// dropped and not on its SysWOW64 namesake.

#include "../framework/WideString.h"

#include <cstddef>
#include <memory>

// The entry at exactly this path, by its own name as the file system
// reports it (the long name, in the file system's letter case); false when
// there is none. A path with a wildcard names no one entry.
bool FindEntryName(const CStringW& path, CStringW* name);

// An entry of exactly this name exists, a file as well as a folder.
bool EntryExists(const CStringW& path);

// Makes one folder, whose parent must exist.
bool MakeFolder(const CStringW& path);

// The calls a copy is made of: the system's, or a test's that cuts a copy
// short at any step.
class FileCalls {
public:
    virtual ~FileCalls() {}
    // CopyFileW, failing where the copy exists.
    virtual bool CopyData(const CStringW& source, const CStringW& copy);
    // The file's data on the disk, not in a cache only.
    virtual bool Flush(const CStringW& path);
    // MoveFileExW without replacing anything.
    virtual bool Rename(const CStringW& from, const CStringW& to);
    virtual bool Delete(const CStringW& path);
};

// Copies a file, never over an existing one, through a temporary name in
// the target's folder (TemporaryNameOf) that is renamed into place once the
// copy is whole: a copy cut short at any moment leaves no file under the
// real name. A leftover of an earlier cut-short copy of that name goes.
bool CopyNewFile(FileCalls& calls, const CStringW& source, const CStringW& target);

// Moves a file or folder to a name that is free. Across volumes a file is
// copied as above and its source then deleted; when the source cannot be
// deleted, the copy goes again and nothing has changed.
bool MoveEntry(FileCalls& calls, const CStringW& source, const CStringW& target);

// "<name>.fenlow-incomplete" beside the target; where that passes 255 units
// or the path limit, "fenlow-<hash of the name>.incomplete"; empty when even
// that does not fit.
CStringW TemporaryNameOf(const CStringW& target);

// The whole of a file of up to kSmallFileLimit bytes (a shortcut, say).
const unsigned long kSmallFileLimit = 1024 * 1024;
bool ReadSmallFile(const CStringW& path, std::unique_ptr<unsigned char[]>* bytes, size_t* size);
