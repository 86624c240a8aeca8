#pragma once
// Native builds only: the stand-in for the system's code page, which tests
// set to 932 (Shift-JIS, until they choose) or 65001 (UTF-8). Test support,
// never part of the program.

namespace mbcs {

void SetStandInCodePage(unsigned codePage);

}  // namespace mbcs
