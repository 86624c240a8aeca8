#include "tests/windows/Support.h"

#include "framework/ExactText.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#include <shlobj.h>
#include <shlwapi.h>

void PumpPending()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT)
            continue;
        theApp.PumpMessage(&msg);
    }
}

TempDir::TempDir()
{
    char base[MAX_PATH];
    ::GetTempPathA(MAX_PATH, base);
    static unsigned counter = 0;
    for (;;) {
        char name[MAX_PATH];
        wsprintfA(name, "%sfenlow-%lu-%u", base, ::GetCurrentProcessId(), ++counter);
        if (::CreateDirectoryA(name, nullptr)) {
            m_path = name;
            break;
        }
    }
}

TempDir::~TempDir()
{
    RemoveTree(m_path);
}

void WriteFileBytes(const std::wstring& path, const std::string& bytes)
{
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    WriteFileBytes(Wide(path), bytes);
}

std::string ReadFileBytes(const std::string& path)
{
    return ReadFileBytes(Wide(path));
}

bool PathExists(const std::wstring& path)
{
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool PathExists(const std::string& path)
{
    return PathExists(Wide(path));
}

bool IsFolder(const std::string& path)
{
    DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void RemoveTree(const std::string& path)
{
    RemoveTree(Wide(path));
}

namespace {

template <typename Char>
HDROP MakeDropOf(const std::vector<std::basic_string<Char>>& paths)
{
    size_t size = sizeof(DROPFILES) + sizeof(Char);
    for (const auto& path : paths)
        size += (path.size() + 1) * sizeof(Char);
    HGLOBAL memory = ::GlobalAlloc(GHND, size);
    auto* drop = static_cast<DROPFILES*>(::GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = sizeof(Char) == sizeof(wchar_t);
    Char* text = reinterpret_cast<Char*>(drop + 1);
    for (const auto& path : paths) {
        std::copy(path.c_str(), path.c_str() + path.size() + 1, text);
        text += path.size() + 1;
    }
    *text = 0;
    ::GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

}  // namespace

HDROP MakeDrop(const std::vector<std::wstring>& paths)
{
    return MakeDropOf(paths);
}

HDROP MakeDrop(const std::vector<std::string>& paths)
{
    std::vector<std::wstring> wide;
    for (const std::string& path : paths)
        wide.push_back(Wide(path));
    return MakeDropOf(wide);
}

HDROP MakeAnsiDrop(const std::vector<std::string>& paths)
{
    return MakeDropOf(paths);
}

void SetShiftKey(bool down)
{
    BYTE keys[256];
    ::GetKeyboardState(keys);
    keys[VK_SHIFT] = down ? 0x80 : 0;
    keys[VK_LSHIFT] = down ? 0x80 : 0;
    ::SetKeyboardState(keys);
}

namespace {

const char kSettingsKey[] = "Software\\Orvane\\Fenlow\\Option";

}  // namespace

void DeleteSettings()
{
    ::SHDeleteKeyA(HKEY_CURRENT_USER, "Software\\Orvane");
}

void SetSetting(const char* name, DWORD value)
{
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_WRITE, nullptr,
                                               &key, nullptr));
    ::RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    ::RegCloseKey(key);
}

bool GetSetting(const char* name, DWORD* value)
{
    HKEY key;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    DWORD type = 0;
    DWORD size = sizeof *value;
    LONG status = ::RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
    ::RegCloseKey(key);
    return status == ERROR_SUCCESS && type == REG_DWORD;
}

std::wstring Wide(const std::string& ansi)
{
    return WideFromAnsi(ansi.c_str()).GetString();
}

MessageBoxWatcher* MessageBoxWatcher::s_pActive = nullptr;

MessageBoxWatcher::MessageBoxWatcher()
    : m_hook(::SetWindowsHookExA(WH_CBT, CbtProc, nullptr, ::GetCurrentThreadId()))
{
    s_pActive = this;
}

MessageBoxWatcher::~MessageBoxWatcher()
{
    ::UnhookWindowsHookEx(m_hook);
    s_pActive = nullptr;
}

LRESULT CALLBACK MessageBoxWatcher::CbtProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE && s_pActive != nullptr) {
        HWND window = reinterpret_cast<HWND>(wParam);
        char className[32] = "";
        ::GetClassNameA(window, className, sizeof className);
        // A message box is a system dialog with its text in static 0xFFFF.
        if (std::strcmp(className, "#32770") == 0 && ::GetDlgItem(window, 0xFFFF) != nullptr &&
            CWnd::FromHandlePermanent(window) == nullptr)
            ::SetTimer(window, 0xB0C5, 1, ReadAndClose);
    }
    return ::CallNextHookEx(s_pActive != nullptr ? s_pActive->m_hook : nullptr, code, wParam, lParam);
}

void CALLBACK MessageBoxWatcher::ReadAndClose(HWND box, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(box, id);
    ShownBox shown;
    wchar_t text[1024] = L"";
    ::GetWindowTextW(box, text, 1024);
    shown.caption = text;
    ::GetDlgItemTextW(box, 0xFFFF, text, 1024);
    shown.text = text;
    shown.owner = ::GetWindow(box, GW_OWNER);
    // The icon static has id 20 on Windows and another id under Wine: find it by style.
    HICON icon = nullptr;
    for (HWND child = ::GetWindow(box, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
        char childClass[16] = "";
        ::GetClassNameA(child, childClass, sizeof childClass);
        if (lstrcmpiA(childClass, "Static") == 0 && (::GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
            ::IsWindowVisible(child))
            icon = reinterpret_cast<HICON>(::SendMessageW(child, STM_GETICON, 0, 0));
    }
    shown.icon = BoxIcon::None;
    if (icon != nullptr) {
        if (icon == ::LoadIconW(nullptr, MAKEINTRESOURCEW(32515)))
            shown.icon = BoxIcon::Exclamation;
        else if (icon == ::LoadIconW(nullptr, MAKEINTRESOURCEW(32513)))
            shown.icon = BoxIcon::Stop;
        else if (icon == ::LoadIconW(nullptr, MAKEINTRESOURCEW(32516)))
            shown.icon = BoxIcon::Information;
        else if (icon == ::LoadIconW(nullptr, MAKEINTRESOURCEW(32514)))
            shown.icon = BoxIcon::Question;
    }
    if (s_pActive != nullptr)
        s_pActive->m_boxes.push_back(shown);
    ::PostMessageW(box, WM_COMMAND, IDOK, 0);
}

void ProgramTest::SetUp()
{
    char previous[MAX_PATH];
    ::GetCurrentDirectoryA(MAX_PATH, previous);
    m_previousDir = previous;
    ::SetCurrentDirectoryA(m_startDir.Path().c_str());
    DeleteSettings();
    SetShiftKey(false);
    ASSERT_TRUE(theApp.InitInstance());
    ASSERT_NE(nullptr, AfxGetMainWnd());
    PumpPending();
}

void ProgramTest::TearDown()
{
    if (AfxGetMainWnd() != nullptr)
        ::DestroyWindow(AfxGetMainWnd()->m_hWnd);
    PumpPending();
    ::SetCurrentDirectoryA(m_previousDir.c_str());
    DeleteSettings();
}

std::string ProgramTest::ItemText(HWND window, int id)
{
    char text[1024] = "";
    ::GetDlgItemTextA(window, id, text, sizeof text);
    return text;
}

void SortingTest::SetUp()
{
    ProgramTest::SetUp();
    ::CreateDirectoryA(m_sources.c_str(), nullptr);
    ::CreateDirectoryA(m_classFolder.c_str(), nullptr);
}

std::string CodePageMismatch(std::initializer_list<UINT> codePages)
{
    UINT current = ::GetACP();
    std::string needed;
    for (UINT codePage : codePages) {
        if (codePage == current)
            return std::string();
        needed += (needed.empty() ? "" : " or ") + std::to_string(codePage);
    }
    return "needs code page " + needed + "; this run has " + std::to_string(current);
}

void ShownClassTest::SetUp()
{
    SortingTest::SetUp();
    WriteFileBytes(m_sources + "\\plain.txt", "plain");
    Main().ShowClassWindow(1, SW_SHOW);
    PumpPending();
}

void SortingTest::OpenDocsClass()
{
    Main().ShowClassWindow(1, SW_SHOW);
    Main().ClassWindow(1).SetFolderAndUpdate(m_classFolder.c_str());
    SetItemText(ClassWindow(1), IDC_CLASS_NAME, "docs");
}

std::wstring MakeOtherVolumeFolder(const wchar_t* tag)
{
    wchar_t folder[64];
    swprintf(folder, 64, L"Z:\\dev\\shm\\%ls-%lu", tag, ::GetCurrentProcessId());
    return ::CreateDirectoryW(folder, nullptr) ? folder : L"";
}
