#pragma once
// The file-system work of placing a file, all in UTF-16, so a name reaches
// the file system as the shell gave it. Every look-up, folder check and
// creation, copy and move of a dropped path happens here and nowhere else
// (the classifier's, and the main window's look-up), each call with 64-bit
// Windows' file-system redirection off, so a 32-bit Fenlow acts on the file
// dropped and not on its SysWOW64 namesake.

#include "../framework/WideString.h"
#include "../framework/Win32.h"

#include <cstddef>
#include <memory>

class PlacementProgress;

// An entry as a look-up finds it: its own name as the file system reports
// it (the long name, in the file system's letter case), its size as its
// folder lists it, and whether it is a folder.
struct FoundEntry {
    CStringW strName;
    ULONGLONG nSize;
    bool bFolder;
};

// The entry at exactly this path; false when there is none. A path with a
// wildcard names no one entry.
bool FindEntry(const CStringW& path, FoundEntry* entry);

// An entry of exactly this name exists, a file as well as a folder.
bool EntryExists(const CStringW& path);

// Makes one folder, whose parent must exist.
bool MakeFolder(const CStringW& path);

// The path as the system completes it against the current folder (drive,
// separators, "." and "..", trailing dots and spaces); empty on failure.
CStringW FullPathOf(const CStringW& path);

// Each name FileCalls::ListFolder finds.
class NameVisitor {
public:
    virtual void Visit(const wchar_t* name) = 0;

protected:
    ~NameVisitor() {}
};

// The calls placing a file is made of: the system's, or a test's that cuts
// a copy short at any step, holds it there, or checks every path it is
// handed. A copy and a move reach the file system through these alone.
class FileCalls {
public:
    virtual ~FileCalls() {}
    // ::FindEntry.
    virtual bool FindEntry(const CStringW& path, FoundEntry* entry);
    // EntryExists.
    virtual bool Exists(const CStringW& path);
    virtual bool MakeFolder(const CStringW& path);
    // Only an empty folder goes.
    virtual bool RemoveFolder(const CStringW& path);
    virtual bool SetAttributes(const CStringW& path, DWORD attributes);
    // The size of a file; false for a folder or where there is none.
    virtual bool SizeOf(const CStringW& path, ULONGLONG* size);
    // Every name in the folder but "." and "..".
    virtual void ListFolder(const CStringW& folder, NameVisitor& visitor);
    // CopyFileExW, failing where the copy exists; it tells progress how far
    // it has come and stops on its cancel flag where the system allows.
    virtual bool CopyData(const CStringW& source, const CStringW& copy, PlacementProgress& progress);
    // The file's data on the disk, not in a cache only.
    virtual bool Flush(const CStringW& path);
    // MoveFileExW without replacing anything, of a copy to its real name.
    virtual bool Rename(const CStringW& from, const CStringW& to);
    // The same for a dropped entry: a move within one volume, failing with
    // ERROR_NOT_SAME_DEVICE across volumes.
    virtual bool Move(const CStringW& from, const CStringW& to);
    virtual bool Delete(const CStringW& path);
};

// Removes a copy, also one that CopyFile gave the source's read-only
// attribute, which would keep it from going.
void RemoveCopy(FileCalls& calls, const CStringW& path);

// The whole of a file of up to kSmallFileLimit bytes (a shortcut, say).
const unsigned long kSmallFileLimit = 1024 * 1024;
bool ReadSmallFile(const CStringW& path, std::unique_ptr<unsigned char[]>* bytes, size_t* size);
