#include "FileOperations.h"
#include "PathChecks.h"
#include "Wow64.h"

#include "../framework/Win32.h"

namespace {

bool FindFirst(const CStringW& path, WIN32_FIND_DATAW* data)
{
    HANDLE find = ::FindFirstFileW(path, data);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    ::FindClose(find);
    return true;
}

}  // namespace

bool FindEntryName(const CStringW& path, CStringW* name)
{
    RedirectionOff redirection;
    WIN32_FIND_DATAW data;
    if (HasWildcard(path) || !FindFirst(path, &data))
        return false;
    *name = data.cFileName;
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
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return false;
    }
    WIN32_FIND_DATAW data;
    return !HasWildcard(path) && FindFirst(path, &data);
}

bool MakeFolder(const CStringW& path)
{
    RedirectionOff redirection;
    return ::CreateDirectoryW(path, nullptr) != FALSE;
}

bool FileCalls::CopyData(const CStringW& source, const CStringW& copy)
{
    RedirectionOff redirection;
    return ::CopyFileW(source, copy, TRUE) != FALSE;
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

bool FileCalls::Delete(const CStringW& path)
{
    RedirectionOff redirection;
    return ::DeleteFileW(path) != FALSE;
}

namespace {

const wchar_t kTemporarySuffix[] = L".fenlow-incomplete";
const int kNameLimit = 255;
// Copies from this size on reach the disk before the rename. Measured under
// Wine, the flush costs 1.8 x a cached copy of 20 MB and 1.4 x one of
// 256 MB: it is never small, so it is kept to the copies whose loss costs
// the user most, and off the 20 MB copies, which may cost 3 % more at most.
const ULONGLONG kFlushFrom = 64 * 1024 * 1024;

bool SizeOf(const CStringW& path, ULONGLONG* size)
{
    RedirectionOff redirection;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(path, GetFileExInfoStandard, &data))
        return false;
    *size = static_cast<ULONGLONG>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
    return true;
}

// CopyFile gives a copy the source's read-only attribute, which would keep
// it from going.
void RemoveCopy(FileCalls& calls, const CStringW& path)
{
    {
        RedirectionOff redirection;
        ::SetFileAttributesW(path, FILE_ATTRIBUTE_NORMAL);
    }
    calls.Delete(path);
}

bool MoveInVolume(const CStringW& source, const CStringW& target)
{
    RedirectionOff redirection;
    return ::MoveFileExW(source, target, 0) != FALSE;
}

DWORD AttributesOf(const CStringW& path)
{
    RedirectionOff redirection;
    return ::GetFileAttributesW(path);
}

}  // namespace

CStringW TemporaryNameOf(const CStringW& target)
{
    int backslash = target.ReverseFind(L'\\');
    const wchar_t* name = target.GetString() + backslash + 1;
    int nameLength = target.GetLength() - (backslash + 1);
    CStringW temporary = target + kTemporarySuffix;
    if (nameLength + static_cast<int>(sizeof kTemporarySuffix / sizeof(wchar_t)) - 1 <= kNameLimit &&
        temporary.GetLength() < MAX_PATH)
        return temporary;
    // FNV-1a over the name: another name gives another leftover.
    unsigned long hash = 2166136261u;
    for (int i = 0; i < nameLength; ++i)
        hash = ((hash ^ name[i]) * 16777619u) & 0xFFFFFFFFu;
    wchar_t hex[9];
    for (int digit = 7; digit >= 0; --digit, hash >>= 4)
        hex[digit] = L"0123456789abcdef"[hash & 0xF];
    hex[8] = L'\0';
    temporary = target.Left(backslash + 1) + L"fenlow-" + hex + L".incomplete";
    return temporary.GetLength() < MAX_PATH ? temporary : CStringW();
}

bool CopyNewFile(FileCalls& calls, const CStringW& source, const CStringW& target)
{
    // An existing file is never replaced: a file sorted before costs no copy.
    if (EntryExists(target))
        return false;
    CStringW temporary = TemporaryNameOf(target);
    if (temporary.IsEmpty())
        return false;
    bool copied = calls.CopyData(source, temporary);
    if (!copied && ::GetLastError() == ERROR_FILE_EXISTS) {
        // The leftover of an earlier copy cut short.
        RemoveCopy(calls, temporary);
        copied = calls.CopyData(source, temporary);
    }
    ULONGLONG sourceSize = 0;
    ULONGLONG copySize = 0;
    // A copy can report success over a short file (Wine's does after a read
    // error): only a copy of the source's size is whole.
    bool whole = copied && SizeOf(source, &sourceSize) && SizeOf(temporary, &copySize) && copySize == sourceSize;
    if (whole && copySize >= kFlushFrom)
        whole = calls.Flush(temporary);
    if (whole && calls.Rename(temporary, target))
        return true;
    RemoveCopy(calls, temporary);
    return false;
}

bool MoveEntry(FileCalls& calls, const CStringW& source, const CStringW& target)
{
    if (MoveInVolume(source, target))
        return true;
    // Across volumes the system would copy under the real name and then
    // delete: cut short, that leaves a part there. Folders stay where they are.
    if (::GetLastError() != ERROR_NOT_SAME_DEVICE)
        return false;
    DWORD attributes = AttributesOf(source);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return false;
    if (!CopyNewFile(calls, source, target))
        return false;
    if (calls.Delete(source))
        return true;
    RemoveCopy(calls, target);
    return false;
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
    bool bRead = fileSize != INVALID_FILE_SIZE && fileSize <= kSmallFileLimit;
    if (bRead) {
        bytes->reset(new unsigned char[fileSize + 1]);
        *size = fileSize;
        bRead = ::ReadFile(file, bytes->get(), fileSize, &read, nullptr) && read == fileSize;
    }
    ::CloseHandle(file);
    return bRead;
}
