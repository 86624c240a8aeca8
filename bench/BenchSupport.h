#pragma once
// What the benchmark programs share: a clock, medians, the class type
// setting and files of a given size. Only Win32 and the standard library:
// scripts/bench builds the drop benchmark beside other commits' programs.

#include "framework/Win32.h"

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

}  // namespace bench
