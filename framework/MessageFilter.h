#pragma once
// Run as administrator, a program gets no messages from programs of lower
// integrity (User Interface Privilege Isolation). A window lets through
// those it must have from the shell, and nothing else.

#include "Win32.h"

void LetMessageThroughPrivilegeIsolation(HWND hWnd, UINT message);
