/*
 * Drives Fenlow.exe from a separate process: Fenlow starts it, finds its top-level windows by
 * process id and caption, and reads control texts with WM_GETTEXT. Every wait polls through
 * WaitFor. Input comes as posted messages, or as Unix commands (xdotool, a Python drag source) run
 * through /bin/sh, whose success shows as a marker file in a ScratchDir.
 */
#include "Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

ScratchDir::ScratchDir()
{
    // The process id plus a counter that only grows keeps scratch folders apart; a name already
    // taken fails CreateDirectoryA and the loop tries the next number.
    static unsigned counter = 0;
    for (;;) {
        char name[MAX_PATH];
        std::snprintf(name, sizeof name, "Z:\\tmp\\fenlow-e2e-%lu-%u", ::GetCurrentProcessId(), ++counter);
        if (::CreateDirectoryA(name, nullptr)) {
            m_path = name;
            return;
        }
    }
}

ScratchDir::~ScratchDir()
{
    RemoveTree(Wide(m_path));
}

std::string UnixPath(const std::string& windowsPath)
{
    // Drops the drive letter and colon, then turns backslashes into slashes: "Z:\tmp\a\b.txt"
    // becomes "/tmp/a/b.txt".
    std::string path = windowsPath.substr(2);  // Z: is the Unix root
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

void WriteText(const std::string& path, const std::string& text)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    // ASSERT_NE returns from this void function on failure, so nothing is written and the caller
    // goes on with the failure recorded.
    ASSERT_NE(nullptr, file) << path;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

std::string ReadText(const std::string& path)
{
    std::string text;
    FILE* file = std::fopen(path.c_str(), "rb");
    // A missing file reads as empty text, the same as an empty file.
    if (file == nullptr)
        return text;
    char chunk[4096];
    size_t read;
    while ((read = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        text.append(chunk, read);
    std::fclose(file);
    return text;
}

bool Exists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::wstring Wide(const std::string& ansi)
{
    // Converted through the ANSI code page, the one the narrow Win32 calls here use.
    wchar_t wide[1024] = L"";
    ::MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, wide, 1024);
    return wide;
}

std::string Utf8(const std::wstring& text)
{
    // The first call only measures, and size counts the terminating zero. The buffer has at least
    // one byte so &utf8[0] is valid, and the resize drops the terminator: "é" gives size 3 and a
    // 2-byte result.
    int size = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size > 0 ? size : 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &utf8[0], size, nullptr, nullptr);
    utf8.resize(utf8.size() - 1);
    return utf8;
}

std::wstring TextOf(HWND window)
{
    // GetWindowText does not ask another process's controls for their text.
    wchar_t text[1024] = L"";
    DWORD_PTR copied = 0;
    ::SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, &copied);
    return text;
}

std::wstring ItemTextOf(HWND window, int id)
{
    wchar_t text[1024] = L"";
    ::GetDlgItemTextW(window, id, text, 1024);
    return text;
}

namespace {

std::string ExecutablePath()
{
    // FENLOW_EXE is a string literal joined at compile time; "/build/Fenlow.exe" becomes
    // "Z:\build\Fenlow.exe".
    std::string path = "Z:" FENLOW_EXE;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

struct WindowSearch {
    DWORD processId;
    std::wstring caption;
    std::vector<HWND> found;
};

// Unlike CollectWindows, keeps hidden windows and ignores the caption; returning TRUE lets
// EnumWindows go on through every top-level window.
BOOL CALLBACK CollectAllWindows(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD processId = 0;
    ::GetWindowThreadProcessId(window, &processId);
    if (processId == search->processId)
        search->found.push_back(window);
    return TRUE;
}

BOOL CALLBACK CollectWindows(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD processId = 0;
    ::GetWindowThreadProcessId(window, &processId);
    if (processId == search->processId && ::IsWindowVisible(window) &&
        (search->caption.empty() || TextOf(window) == search->caption))
        search->found.push_back(window);
    return TRUE;
}

}  // namespace

Fenlow::Fenlow(const std::string& startDir, const std::string& exePath) : m_process(), m_main(nullptr)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    std::string exe = exePath.empty() ? ExecutablePath() : exePath;
    std::string commandLine = "\"" + exe + "\"";
    // startDir becomes the new process's current directory; the command line holds only the quoted
    // executable path.
    if (!::CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, startDir.c_str(), &startup,
                          &m_process)) {
        ADD_FAILURE() << "could not start " << exe;
        return;
    }
    // On a timeout m_main stays nullptr, which the tests check through Main().
    m_main = WaitForWindow(L"Fenlow by Orvane", 20000);
    EXPECT_NE(nullptr, m_main) << "the main window did not appear";
}

Fenlow::~Fenlow()
{
    // m_process is value-initialized, so a failed CreateProcessA leaves hProcess null and nothing
    // to close.
    if (m_process.hProcess == nullptr)
        return;
    if (Running()) {
        // Leave without auto save's reports standing in the way.
        if (m_main != nullptr)
            ::PostMessageA(m_main, WM_COMMAND, IDCANCEL, 0);
        // Five seconds to leave after the cancel, then the process is ended with exit code 99.
        if (::WaitForSingleObject(m_process.hProcess, 5000) != WAIT_OBJECT_0)
            ::TerminateProcess(m_process.hProcess, 99);
    }
    ::CloseHandle(m_process.hThread);
    ::CloseHandle(m_process.hProcess);
}

void Fenlow::Terminate()
{
    // The handles stay open until the destructor, so Running and WaitForExit still work
    // afterwards.
    if (m_process.hProcess != nullptr && ::TerminateProcess(m_process.hProcess, 99))
        ::WaitForSingleObject(m_process.hProcess, 5000);
}

bool Fenlow::Running() const
{
    return ::WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT;
}

bool Fenlow::WaitForExit(DWORD* exitCode, int milliseconds)
{
    if (::WaitForSingleObject(m_process.hProcess, static_cast<DWORD>(milliseconds)) != WAIT_OBJECT_0)
        return false;
    ::GetExitCodeProcess(m_process.hProcess, exitCode);
    return true;
}

std::vector<HWND> Fenlow::Windows(const std::wstring& caption) const
{
    WindowSearch search{m_process.dwProcessId, caption, {}};
    ::EnumWindows(CollectWindows, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND Fenlow::WaitForWindow(const std::wstring& caption, int milliseconds) const
{
    HWND found = nullptr;
    WaitFor(
        [&] {
            std::vector<HWND> windows = Windows(caption);
            // The first match in EnumWindows order; nullptr once the bound passes with none.
            found = windows.empty() ? nullptr : windows.front();
            return found != nullptr;
        },
        milliseconds);
    return found;
}

Box Fenlow::WaitForBox(int milliseconds) const
{
    Box box;
    WaitFor(
        [&] {
            for (HWND window : Windows(L"")) {
                char className[16] = "";
                ::GetClassNameA(window, className, sizeof className);
                // A window of the dialog class "#32770" with a control of id 0xFFFF is taken as a
                // message box, and that control's text as its message.
                if (lstrcmpA(className, "#32770") == 0 && ::GetDlgItem(window, 0xFFFF) != nullptr) {
                    box.window = window;
                    box.caption = TextOf(window);
                    box.text = ItemTextOf(window, 0xFFFF);
                    return true;
                }
            }
            return false;
        },
        milliseconds);
    return box;
}

void Fenlow::Click(HWND dialog, int id) const
{
    HWND button = ::GetDlgItem(dialog, id);
    // Either ASSERT returns before the post, so a missing or disabled control is never clicked.
    ASSERT_NE(nullptr, button) << "no control " << id;
    ASSERT_TRUE(::IsWindowEnabled(button)) << "control " << id << " is disabled";
    ::PostMessageA(button, BM_CLICK, 0, 0);
}

HWND Fenlow::OpenClass(int number) const
{
    // Class windows already shown are remembered so only a new one counts; 1006 + number is class
    // button n, IDC_CLASS_BUTTON_BASE plus n.
    std::vector<HWND> before = Windows(L"file classification");
    Click(m_main, 1006 + number);
    HWND opened = nullptr;
    WaitFor([&] {
        for (HWND window : Windows(L"file classification"))
            if (std::find(before.begin(), before.end(), window) == before.end())
                opened = window;
        return opened != nullptr;
    });
    // The button is disabled last, once the window shows its fields.
    WaitFor([&] { return !::IsWindowEnabled(::GetDlgItem(m_main, 1006 + number)); });
    // The wait for the disabled button may run out without effect: the window found is returned
    // either way.
    return opened;
}

// lParam 1 is a repeat count of one; 0xC0000001 adds the previous-state and transition bits a
// key-up carries.
void Fenlow::PressKey(HWND control, WORD key) const
{
    ::PostMessageA(control, WM_KEYDOWN, key, 1);
    ::PostMessageA(control, WM_KEYUP, key, 0xC0000001);
}

std::vector<HWND> AllWindowsOf(DWORD processId)
{
    WindowSearch search{processId, L"", {}};
    ::EnumWindows(CollectAllWindows, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool Fenlow::EndSession(UINT flags) const
{
    std::vector<HWND> windows = AllWindowsOf(m_process.dwProcessId);
    LPARAM lParam = static_cast<LPARAM>(flags);
    // Starts false when the process has no top-level windows, so a process with none counts as not
    // agreeing.
    bool allAgreed = !windows.empty();
    for (HWND window : windows) {
        DWORD_PTR answer = FALSE;
        // A send that fails or runs past ten seconds counts the same as a FALSE answer.
        if (!::SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, lParam, SMTO_NORMAL, 10000, &answer) || !answer)
            allAgreed = false;
    }
    // The end goes to each window even when one refused; IsWindow skips windows destroyed while
    // answering the query.
    for (HWND window : windows) {
        DWORD_PTR ignored = 0;
        if (::IsWindow(window))
            ::SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, lParam, SMTO_NORMAL, 10000, &ignored);
    }
    return allAgreed;
}

POINT CentreOf(HWND window)
{
    RECT rect;
    ::GetWindowRect(window, &rect);
    POINT centre = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    return centre;
}

bool RunUnix(std::string command, int milliseconds)
{
    ScratchDir marker;
    std::string done = marker / "done";
    // touch runs only when the command exits with status 0, so the marker's appearing means
    // success; a failing command leaves RunUnix waiting out its bound and returning false.
    command = "/bin/sh -c \"" + command + " && touch " + UnixPath(done) + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // Wine starts a Unix program directly; its end shows as the marker file.
    if (!::CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return WaitFor([&] { return Exists(done); }, milliseconds);
}

namespace {

// A file URI for the drag source: the Unix path in UTF-8, escaped, so any
// name passes through the ANSI command line.
std::string FileUri(const std::wstring& windowsPath)
{
    std::string utf8 = Utf8(windowsPath.substr(2));
    std::string uri = "file://";
    for (const char* p = utf8.c_str(); *p != '\0'; ++p) {
        auto byte = static_cast<unsigned char>(*p);
        if (byte == '\\') {
            uri += '/';
        } else if (std::isalnum(byte) || std::strchr("-._~/", byte) != nullptr) {
            uri += static_cast<char>(byte);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            uri += escaped;
        }
    }
    return uri;
}

}  // namespace

bool DragFiles(const std::vector<std::wstring>& files, POINT target, bool shift)
{
    // The files go in a list: hundreds of them would pass a command line's limit.
    ScratchDir scratch;
    std::string list = scratch / "uris";
    // One URI per line in the list file.
    std::string uris;
    for (const std::wstring& file : files)
        uris += FileUri(file) + "\n";
    WriteText(list, uris);
    // The drag source gets the target in screen coordinates, an optional --shift and the list's
    // Unix path; RunUnix gives it 30 seconds.
    std::string command = "/usr/bin/python3 " FENLOW_DRAG_SOURCE " " + std::to_string(target.x) + " " +
                          std::to_string(target.y) + (shift ? " --shift" : "") + " --list " + UnixPath(list);
    return RunUnix(command, 30000);
}

bool DragFiles(const std::vector<std::string>& files, POINT target, bool shift)
{
    std::vector<std::wstring> wide;
    for (const std::string& file : files)
        wide.push_back(Wide(file));
    return DragFiles(wide, target, shift);
}

std::string Describe(HWND window)
{
    if (window == nullptr || !::IsWindow(window))
        return "(no window)";
    std::wstring description = L"[" + TextOf(window) + L"]";
    // Only direct children, in z-order; each shows as {id: text}, with " (disabled)" added where
    // it is disabled.
    for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
        description += L" {" + std::to_wstring(::GetDlgCtrlID(child)) + L": " + TextOf(child) +
                       (::IsWindowEnabled(child) ? L"" : L" (disabled)") + L"}";
    // UTF-8, so gtest's failure messages show any character whatever the code page.
    return Utf8(description);
}
