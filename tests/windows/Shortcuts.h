#pragma once
// Shortcut files read and written through the shell link object itself, so
// tests see what any other program would.

#include <windows.h>

#include <string>

struct ShortcutData {
    bool loaded = false;
    std::string path;
    std::string workingDirectory;
    std::string arguments;
    std::string description;
    std::string iconPath;
    int iconIndex = -1;
};

ShortcutData ReadShortcut(const std::string& linkPath);
// A shortcut storing target as its path, whether or not target exists.
bool WriteShortcut(const std::string& linkPath, const std::string& target);

// In UTF-16, for names the ANSI code page cannot hold.
bool WriteShortcut(const std::wstring& linkPath, const std::wstring& target);
// The target as the shortcut's item ID list names it; empty when it has no
// ID list or the list names no file-system path.
std::wstring TargetThroughIdList(const std::wstring& linkPath);
