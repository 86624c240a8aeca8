#pragma once
// Where a shortcut file says its target lies, read from its bytes as the
// published shell link format lays them out: the item ID list, and the
// blocks that tie the target to an environment variable or to a folder
// (a known folder, or a special folder on older systems). Plain C++.

#include "../framework/WideString.h"

#include <cstddef>

// The folders whose place the 32-bit and the 64-bit view of 64-bit Windows
// disagree on.
enum class SplitFolder { None, ProgramFiles, CommonFiles, System };

struct StoredTarget {
    // The item ID list, with its terminator; null when there is none.
    const unsigned char* pIdList = nullptr;
    size_t nIdListSize = 0;
    // The target with its environment variables unexpanded: the UTF-16 text
    // where there is one, otherwise the text in the ANSI code page.
    CStringW strEnvironmentPath;
    const char* pszEnvironmentPathAnsi = nullptr;
    // The split folder a block ties the ID list to, and where in the list
    // the items below that folder start.
    SplitFolder folder = SplitFolder::None;
    size_t nBelowFolder = 0;
};

// False when the bytes are no shortcut; a damaged part is left out.
bool ReadStoredTarget(const unsigned char* bytes, size_t size, StoredTarget* target);

// An environment-variable path with the variables that name the 32-bit
// folders in a 32-bit process (%ProgramFiles%, %CommonProgramFiles%) renamed
// to those that name the 64-bit ones everywhere (%ProgramW6432%,
// %CommonProgramW6432%), each "%...%" pair taken from the left.
CStringW WithSixtyFourBitVariables(const CStringW& path);
