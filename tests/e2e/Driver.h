#pragma once
// Drives the shipped Fenlow.exe from outside, as a user meets it: a second
// program in the same Wine prefix, reading what the windows show.

#include "tests/shared/Files.h"

#include <windows.h>
#include <shlwapi.h>

#include <string>
#include <vector>

// A scratch folder on Wine's Z: drive (the Unix /tmp), so X programs such as
// the drag source reach the same files.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "\\" + name; }

private:
    std::string m_path;
};

std::string UnixPath(const std::string& windowsPath);
void WriteText(const std::string& path, const std::string& text);
std::string ReadText(const std::string& path);
bool Exists(const std::string& path);
std::wstring Wide(const std::string& ansi);
// For what reads UTF-8 past any code page: X programs, failure messages.
std::string Utf8(const std::wstring& text);

// Waits up to the bound for the condition, checking every few milliseconds.
template <typename Condition>
bool WaitFor(Condition condition, int milliseconds = 10000)
{
    for (int waited = 0; waited < milliseconds; waited += 20) {
        if (condition())
            return true;
        ::Sleep(20);
    }
    return condition();
}

std::wstring TextOf(HWND window);
std::wstring ItemTextOf(HWND window, int id);

struct Box {
    HWND window = nullptr;
    std::wstring caption;
    std::wstring text;
};

// One running Fenlow.exe, ended when the object goes.
class Fenlow {
public:
    // The one built beside the driver, or the one at exe.
    explicit Fenlow(const std::string& startDir, const std::string& exe = "");
    ~Fenlow();
    Fenlow(const Fenlow&) = delete;
    Fenlow& operator=(const Fenlow&) = delete;

    HWND Main() const { return m_main; }
    DWORD ProcessId() const { return m_process.dwProcessId; }
    bool Running() const;
    bool WaitForExit(DWORD* exitCode, int milliseconds = 10000);
    // Ends the process at once, as a crash or "Close the program" would, or
    // as Windows does once the session's end is through.
    void Terminate();

    // Visible top-level windows of the process with this caption.
    std::vector<HWND> Windows(const std::wstring& caption) const;
    HWND WaitForWindow(const std::wstring& caption, int milliseconds = 10000) const;
    // The message box that is up now, or one that comes within the bound.
    Box WaitForBox(int milliseconds = 10000) const;

    // Presses a button as a click would (checked enabled first: Wine would
    // click a disabled one too).
    void Click(HWND dialog, int id) const;
    // Opens class window n with its button; the window that appeared.
    HWND OpenClass(int number) const;
    void PressKey(HWND control, WORD key) const;

    // What Windows does as the session ends: the query, then the end, sent
    // to every top-level window of the process, hidden ones too. True when
    // every window answered the query and none refused it.
    bool EndSession(UINT flags) const;

private:
    PROCESS_INFORMATION m_process;
    HWND m_main;
};

// Every top-level window of a process, hidden ones too.
std::vector<HWND> AllWindowsOf(DWORD processId);

// Runs a Unix command line through /bin/sh; true once it has succeeded.
bool RunUnix(std::string command, int milliseconds = 20000);
// A window's caption and its controls' texts, for failure messages.
std::string Describe(HWND window);
// Drags files from an X drag source onto a screen point; true once done.
bool DragFiles(const std::vector<std::string>& files, POINT target, bool shift = false);
bool DragFiles(const std::vector<std::wstring>& files, POINT target, bool shift = false);
POINT CentreOf(HWND window);
