#include "CopyOwner.h"

#include "../framework/Win32.h"

namespace {

// PROCESS_QUERY_LIMITED_INFORMATION, which Vista brought: it opens the
// processes of other integrity levels. XP knows only the full query right.
const DWORD kQueryLimitedInformation = 0x1000;

bool StartOf(HANDLE process, unsigned long long* start)
{
    FILETIME creation, exit, kernel, user;
    if (!::GetProcessTimes(process, &creation, &exit, &kernel, &user))
        return false;
    *start = static_cast<unsigned long long>(creation.dwHighDateTime) << 32 | creation.dwLowDateTime;
    return true;
}

}  // namespace

CopyOwner ThisCopyOwner()
{
    CopyOwner owner = {::GetCurrentProcessId(), 0, ::GetCurrentThreadId()};
    StartOf(::GetCurrentProcess(), &owner.nProcessStart);
    return owner;
}

bool MayStillBeRunning(const CopyOwner& owner)
{
    HANDLE process = ::OpenProcess(kQueryLimitedInformation, FALSE, owner.nProcessId);
    if (process == nullptr)
        process = ::OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, owner.nProcessId);
    if (process == nullptr)
        return ::GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD exitCode = STILL_ACTIVE;
    unsigned long long start = 0;
    bool gone = (::GetExitCodeProcess(process, &exitCode) && exitCode != STILL_ACTIVE) ||
                (StartOf(process, &start) && start != owner.nProcessStart);
    ::CloseHandle(process);
    return !gone;
}
