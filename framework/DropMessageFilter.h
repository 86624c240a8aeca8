#pragma once
// Run as administrator, a program gets no messages from programs of lower
// integrity (User Interface Privilege Isolation), and files dropped from an
// ordinary Explorer would vanish with no sign. A window that takes drops
// lets the drop's own messages through, and nothing else.

#include "Win32.h"

void LetDropsThroughPrivilegeIsolation(HWND hWnd);
