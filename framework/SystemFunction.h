#pragma once
// A function of a system DLL that is already loaded (kernel32, user32), or
// null where this Windows lacks it: XP has none of the functions that came
// after it, so they are looked up as the program runs. The look-up loads
// nothing.

#include "Win32.h"

template <typename Function>
Function SystemFunction(const wchar_t* module, const char* name)
{
    HMODULE loaded = ::GetModuleHandleW(module);
    FARPROC found = loaded != nullptr ? ::GetProcAddress(loaded, name) : nullptr;
    // By way of the generic function type, which converts to any other
    // without a warning; the caller's type states the real signature.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}
