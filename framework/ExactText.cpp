#include "ExactText.h"

#include <cwchar>

bool AnsiFromWideExact(const wchar_t* text, CString* ansi)
{
    // UTF-8 takes no best-fit flag; there the round trip alone decides, and
    // an unpaired surrogate fails it.
    DWORD flags = ::GetACP() == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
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
