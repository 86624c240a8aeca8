#pragma once
// What the benchmark programs share: a clock, medians, the class type
// setting, files of a given size, the look-ups every file must cost, a
// bare shortcut and a drop list. Only Win32 and the standard library:
// scripts/bench builds the drop benchmark beside other commits' programs.

#include "framework/Win32.h"

#include <objbase.h>
#include <shlobj.h>
#include <shellapi.h>

#include <cstring>

#include <algorithm>
#include <string>
#include <vector>

namespace bench {

// Microseconds from some start.
inline double Now()
{
    static LARGE_INTEGER frequency = {};
    if (frequency.QuadPart == 0)
        ::QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER counter;
    ::QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) * 1e6 / static_cast<double>(frequency.QuadPart);
}

struct Stats {
    double median, min, max;
};

inline Stats StatsOf(std::vector<double> samples)
{
    if (samples.empty())
        return {0, 0, 0};
    std::sort(samples.begin(), samples.end());
    size_t n = samples.size();
    double median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    return {median, samples.front(), samples.back()};
}

const char kSettingsPath[] = "Software\\Orvane\\Fenlow\\Option";

inline void SetClassType(DWORD type)
{
    HKEY key;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsPath, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) == 0) {
        ::RegSetValueExA(key, "ClassType", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&type), sizeof type);
        ::RegCloseKey(key);
    }
}

inline void WriteFileOfSize(const std::wstring& path, size_t size)
{
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    std::vector<char> block(1 << 20, 'x');
    for (size_t left = size; left > 0;) {
        DWORD chunk = static_cast<DWORD>(std::min(left, block.size()));
        DWORD written = 0;
        ::WriteFile(file, block.data(), chunk, &written, nullptr);
        left -= chunk;
    }
    ::CloseHandle(file);
}

inline void RemoveTree(const std::wstring& path)
{
    WIN32_FIND_DATAW data;
    HANDLE find = ::FindFirstFileW((path + L"\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = data.cFileName;
            if (name == L"." || name == L"..")
                continue;
            std::wstring child = path + L"\\" + name;
            ::SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(child);
            else
                ::DeleteFileW(child.c_str());
        } while (::FindNextFileW(find, &data));
        ::FindClose(find);
    }
    ::RemoveDirectoryW(path.c_str());
}

// The settings read every file costs: the whole path opened in one call.
inline void ReadClassType()
{
    HKEY key;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsPath, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key,
                          nullptr) == 0) {
        DWORD value = 0, size = sizeof value, type = 0;
        ::RegQueryValueExA(key, "ClassType", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
        ::RegCloseKey(key);
    }
}

// What every file costs beyond the operation: the settings read, the
// destination folder's check, the source's look-up.
inline void MandatedLookups(const std::wstring& destination, const std::wstring& source)
{
    ReadClassType();
    ::GetFileAttributesW(destination.c_str());
    WIN32_FIND_DATAW data;
    HANDLE find = ::FindFirstFileW(source.c_str(), &data);
    if (find != INVALID_HANDLE_VALUE)
        ::FindClose(find);
}

// A shortcut through IShellLinkW and IPersistFile, with COM started.
inline bool BareShortcut(const std::wstring& linkPath, const std::wstring& target)
{
    IShellLinkW* link = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                  reinterpret_cast<void**>(&link))))
        return false;
    link->SetPath(target.c_str());
    IPersistFile* file = nullptr;
    bool saved = SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
                 SUCCEEDED(file->Save(linkPath.c_str(), TRUE));
    if (file != nullptr)
        file->Release();
    link->Release();
    return saved;
}

// A drop list as the shell hands it over, in UTF-16.
inline HDROP MakeDrop(const std::vector<std::wstring>& paths)
{
    size_t size = sizeof(DROPFILES) + sizeof(wchar_t);
    for (const std::wstring& path : paths)
        size += (path.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = ::GlobalAlloc(GHND, size);
    auto* drop = static_cast<DROPFILES*>(::GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    auto* text = reinterpret_cast<wchar_t*>(drop + 1);
    for (const std::wstring& path : paths) {
        std::memcpy(text, path.c_str(), (path.size() + 1) * sizeof(wchar_t));
        text += path.size() + 1;
    }
    *text = L'\0';
    ::GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

}  // namespace bench
