#pragma once
// Files as both test programs look at them: in process and from outside.

#include <string>
#include <vector>

// Names in a folder, sorted, without "." and "..".
std::vector<std::string> FolderEntries(const std::string& folder);
// In UTF-16, for names the ANSI code page cannot hold.
std::vector<std::wstring> FolderEntries(const std::wstring& folder);
// Empty when the file cannot be read.
std::string ReadFileBytes(const std::wstring& path);
void RemoveTree(const std::wstring& path);
