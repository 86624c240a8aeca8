#pragma once
// Whose an incomplete copy is, and whether the copy that left one may still
// be running.

#include "StagedName.h"

// This thread of this process.
CopyOwner ThisCopyOwner();

// False only where the owner's process is known to be gone: no process has
// its id, or the one that has it started at another time or has ended. A
// process that cannot be asked (another user's, say) may be running.
bool MayStillBeRunning(const CopyOwner& owner);
