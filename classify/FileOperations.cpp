/*
 * Wraps the Win32 file calls that placing a file needs, each opening its own RedirectionOff scope
 * that lasts until it returns. The free functions answer look-ups, and the FileCalls members
 * either forward to them or make one system call, so a test can replace any step by overriding a
 * member. Copy progress goes from CopyFileExW through ReportCopyProgress into the
 * PlacementProgress handed in, and the copy also reads that object's cancel flag.
 */
#include "FileOperations.h"
#include "PathChecks.h"
#include "PlacementProgress.h"
#include "Wow64.h"

namespace {

// Answers only whether a find-first query matches: the handle is closed at once, and data keeps
// the first match's details.
bool FindFirst(const CStringW& path, WIN32_FIND_DATAW* data)
{
    HANDLE find = ::FindFirstFileW(path, data);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    ::FindClose(find);
    return true;
}

}  // namespace

bool FindEntry(const CStringW& path, FoundEntry* entry)
{
    RedirectionOff redirection;
    WIN32_FIND_DATAW data;
    if (HasWildcard(path) || !FindFirst(path, &data))
        return false;
    entry->strName = data.cFileName;
    // The two 32-bit halves make one 64-bit size: high 1 and low 5 give 4294967301.
    entry->nSize = static_cast<ULONGLONG>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
    entry->bFolder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return true;
}

bool EntryExists(const CStringW& path)
{
    RedirectionOff redirection;
    // The attribute query costs a twentieth of a find-first query under Wine
    // and answers alike where AttributesAnswerLikeFindFirst holds; an entry
    // it cannot read (held open without sharing, say) is still asked the
    // find-first way.
    if (AttributesAnswerLikeFindFirst(path)) {
        if (::GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES)
            return true;
        DWORD error = ::GetLastError();
        // Only a not-found answer is final; any other failure, such as access denied or a sharing
        // violation, falls through to the find-first query.
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return false;
    }
    WIN32_FIND_DATAW data;
    // The wildcard test comes first, so "a*" is never expanded into some other entry's match.
    return !HasWildcard(path) && FindFirst(path, &data);
}

bool MakeFolder(const CStringW& path)
{
    RedirectionOff redirection;
    return ::CreateDirectoryW(path, nullptr) != FALSE;
}

CStringW FullPathOf(const CStringW& path)
{
    DWORD size = ::GetFullPathNameW(path, 0, nullptr, nullptr);
    if (size == 0)
        return CStringW();
    CStringW full;
    // The first call gave the length with its terminator. On success the second call returns the
    // length without it, which is less than size; a return of size or more means the buffer fell
    // short, and the string is released empty.
    DWORD length = ::GetFullPathNameW(path, size, full.GetBuffer(static_cast<int>(size)), nullptr);
    full.ReleaseBuffer(length < size ? static_cast<int>(length) : 0);
    return full;
}

bool FileCalls::FindEntry(const CStringW& path, FoundEntry* entry)
{
    return ::FindEntry(path, entry);
}

bool FileCalls::Exists(const CStringW& path)
{
    return EntryExists(path);
}

bool FileCalls::MakeFolder(const CStringW& path)
{
    return ::MakeFolder(path);
}

bool FileCalls::RemoveFolder(const CStringW& path)
{
    RedirectionOff redirection;
    return ::RemoveDirectoryW(path) != FALSE;
}

bool FileCalls::SetAttributes(const CStringW& path, DWORD attributes)
{
    RedirectionOff redirection;
    return ::SetFileAttributesW(path, attributes) != FALSE;
}

bool FileCalls::SizeOf(const CStringW& path, ULONGLONG* size)
{
    RedirectionOff redirection;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(path, GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return false;
    *size = static_cast<ULONGLONG>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
    return true;
}

void FileCalls::ListFolder(const CStringW& folder, NameVisitor& visitor)
{
    RedirectionOff redirection;
    WIN32_FIND_DATAW data;
    // Lists with the pattern folder\*, so C:\Data gives C:\Data\*. A folder that cannot be opened
    // yields no visit at all.
    HANDLE find = ::FindFirstFileW(JoinPath(folder, L"*"), &data);
    if (find == INVALID_HANDLE_VALUE)
        return;
    do {
        CStringW name = data.cFileName;
        if (name != L"." && name != L"..")
            visitor.Visit(name);
    } while (::FindNextFileW(find, &data));
    ::FindClose(find);
}

namespace {

DWORD CALLBACK ReportCopyProgress(LARGE_INTEGER, LARGE_INTEGER transferred, LARGE_INTEGER, LARGE_INTEGER, DWORD,
                                  DWORD, HANDLE, HANDLE, void* data)
{
    static_cast<PlacementProgress*>(data)->CopyReported(static_cast<ULONGLONG>(transferred.QuadPart));
    // Never stops the copy itself: cancelling works through the flag that CopyData passes as
    // CancelFlag.
    return PROGRESS_CONTINUE;
}

}  // namespace

bool FileCalls::CopyData(const CStringW& source, const CStringW& copy, PlacementProgress& progress)
{
    RedirectionOff redirection;
    // With COPY_FILE_FAIL_IF_EXISTS, an existing copy makes the call fail with ERROR_FILE_EXISTS
    // rather than be overwritten.
    return ::CopyFileExW(source, copy, ReportCopyProgress, &progress, progress.CancelFlag(),
                         COPY_FILE_FAIL_IF_EXISTS) != FALSE;
}

bool FileCalls::Flush(const CStringW& path)
{
    RedirectionOff redirection;
    // A read-only copy takes no write handle: the attribute goes for the
    // flush and comes back.
    DWORD attributes = ::GetFileAttributesW(path);
    bool readOnly = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    if (readOnly)
        ::SetFileAttributesW(path, attributes & ~FILE_ATTRIBUTE_READONLY);
    HANDLE file = ::CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    // Flushing needs a write handle. If none opens, flushed is false, but the read-only attribute
    // is still put back below.
    bool flushed = file != INVALID_HANDLE_VALUE && ::FlushFileBuffers(file);
    if (file != INVALID_HANDLE_VALUE)
        ::CloseHandle(file);
    if (readOnly)
        ::SetFileAttributesW(path, attributes);
    return flushed;
}

bool FileCalls::Rename(const CStringW& from, const CStringW& to)
{
    RedirectionOff redirection;
    return ::MoveFileExW(from, to, 0) != FALSE;
}

bool FileCalls::Move(const CStringW& from, const CStringW& to)
{
    RedirectionOff redirection;
    return ::MoveFileExW(from, to, 0) != FALSE;
}

bool FileCalls::Delete(const CStringW& path)
{
    RedirectionOff redirection;
    return ::DeleteFileW(path) != FALSE;
}

void RemoveCopy(FileCalls& calls, const CStringW& path)
{
    // The attributes go to normal first because DeleteFileW refuses a read-only file. Both results
    // are ignored, so a copy that cannot go stays where it is.
    calls.SetAttributes(path, FILE_ATTRIBUTE_NORMAL);
    calls.Delete(path);
}

bool ReadSmallFile(const CStringW& path, std::unique_ptr<unsigned char[]>* bytes, size_t* size)
{
    RedirectionOff redirection;
    HANDLE file = ::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD fileSize = ::GetFileSize(file, nullptr);
    DWORD read = 0;
    // A file of unknown size or over kSmallFileLimit is never read and leaves bytes and size as
    // they were. A short read returns false with both already set.
    bool bRead = fileSize != INVALID_FILE_SIZE && fileSize <= kSmallFileLimit;
    if (bRead) {
        bytes->reset(new unsigned char[fileSize + 1]);
        *size = fileSize;
        bRead = ::ReadFile(file, bytes->get(), fileSize, &read, nullptr) && read == fileSize;
    }
    ::CloseHandle(file);
    return bRead;
}
