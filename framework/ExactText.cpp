#include "ExactText.h"

#include <cwchar>

namespace {

// UTF-8 takes no best-fit flag; there the round trip alone decides, and an
// unpaired surrogate fails it.
DWORD NoBestFit()
{
    return ::GetACP() == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
}

}  // namespace

bool AnsiFromWideExact(const wchar_t* text, CString* ansi)
{
    DWORD flags = NoBestFit();
    int size = ::WideCharToMultiByte(CP_ACP, flags, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return false;
    CString converted;
    ::WideCharToMultiByte(CP_ACP, flags, text, -1, converted.GetBuffer(size - 1), size, nullptr, nullptr);
    converted.ReleaseBuffer(size - 1);

    int wideSize = ::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, converted, -1, nullptr, 0);
    if (wideSize <= 0 || static_cast<size_t>(wideSize) != std::wcslen(text) + 1)
        return false;
    wchar_t stackBuffer[MAX_PATH];
    wchar_t* back = wideSize <= MAX_PATH ? stackBuffer : new wchar_t[static_cast<size_t>(wideSize)];
    ::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, converted, -1, back, wideSize);
    bool exact = std::wcscmp(back, text) == 0;
    if (back != stackBuffer)
        delete[] back;
    if (exact)
        *ansi = converted;
    return exact;
}

bool AnsiPathFromWide(const wchar_t* path, CString* ansi)
{
    CString converted;
    if (!AnsiFromWideExact(path, &converted) || converted.GetLength() >= MAX_PATH)
        return false;
    *ansi = converted;
    return true;
}

bool AnsiPathOrShortForm(const wchar_t* path, CString* ansi)
{
    if (AnsiPathFromWide(path, ansi))
        return true;
    wchar_t shortForm[MAX_PATH];
    DWORD length = ::GetShortPathNameW(path, shortForm, MAX_PATH);
    return length > 0 && length < MAX_PATH && AnsiPathFromWide(shortForm, ansi);
}

int ExactAnsiSize(const wchar_t* character, int units)
{
    if (units < 1 || units > 2)
        return 0;
    char bytes[8];
    int size = ::WideCharToMultiByte(CP_ACP, NoBestFit(), character, units, bytes, sizeof bytes, nullptr, nullptr);
    if (size <= 0)
        return 0;
    wchar_t back[4];
    int backUnits = ::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes, size, back, 4);
    return backUnits == units && std::wmemcmp(back, character, static_cast<size_t>(units)) == 0 ? size : 0;
}

CStringW WideFromAnsi(const char* text)
{
    int size = ::MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (size <= 1)
        return CStringW();
    CStringW wide;
    ::MultiByteToWideChar(CP_ACP, 0, text, -1, wide.GetBuffer(size - 1), size);
    wide.ReleaseBuffer(size - 1);
    return wide;
}

bool WideFromAnsi(const char* text, wchar_t* buffer, int capacity)
{
    if (::MultiByteToWideChar(CP_ACP, 0, text, -1, buffer, capacity) != 0)
        return true;
    if (capacity > 0)
        buffer[0] = L'\0';
    return false;
}
