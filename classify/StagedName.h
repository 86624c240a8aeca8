#pragma once
// The names of incomplete copies. A copy is written in a hidden folder of
// its own inside the destination folder, under a name that tells whose it
// is: the process (its id and the time it started, as ids are used again)
// and the thread. A leftover of a copy cut short thus tells whether the
// copy that left it can still be running. Plain C++.

#include "../framework/WideString.h"

// Inside the destination folder: a leading dot hides it on Linux as the
// hidden attribute does on Windows.
extern const wchar_t kStagingFolderName[];

struct CopyOwner {
    unsigned long nProcessId;
    unsigned long long nProcessStart;  // the process's creation time
    unsigned long nThreadId;
};

// "<process id>-<process start>-<thread id>.part", in lower-case hex of
// fixed width.
CStringW StagedNameOf(const CopyOwner& owner);
const int kStagedNameLength = 8 + 1 + 16 + 1 + 8 + 5;

// The owner a name in that pattern gives; false for any other name.
bool ParseStagedName(const wchar_t* name, CopyOwner* owner);
