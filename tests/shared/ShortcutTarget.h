#pragma once
// A shortcut's target read in UTF-16, past the code page.

#include <string>

// The target as the shortcut's item ID list names it; empty when it has no
// ID list or the list names no file-system path.
std::wstring TargetThroughIdList(const std::wstring& linkPath);
