#include "WinApp.h"

#include "ExactText.h"
#include "FrameworkStrings.h"
#include "MessageBox.h"
#include "Wnd.h"

#include <objbase.h>

CWinApp* CWinApp::s_pApp = nullptr;

CWinApp::CWinApp()
    : m_hInstance(nullptr),
      m_pMainWnd(nullptr),
      m_nLastActiveDialogId(0),
      m_pWndInit(nullptr),
      m_nExitCode(0),
      m_bComStarted(false),
      m_hMessageFilter(nullptr),
      m_pOwnFilterCall(nullptr)
{
    s_pApp = this;
}

CWinApp::~CWinApp()
{
    if (s_pApp == this)
        s_pApp = nullptr;
}

int CWinApp::Run()
{
    MSG msg = {};
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0)
        PumpMessage(&msg);
    m_nExitCode = msg.message == WM_QUIT ? static_cast<int>(msg.wParam) : 0;
    return ExitInstance();
}

void CWinApp::PumpMessage(MSG* pMsg)
{
    // The walk calls the windows' own PreTranslateMessage, and the dialog
    // manager may dispatch from inside it (Esc becomes a cancel command).
    CFinishQueue::Dispatch dispatch(m_finishQueue);
    if (!PreTranslateMessage(pMsg)) {
        ::TranslateMessage(pMsg);
        ::DispatchMessageW(pMsg);
    }
}

BOOL CWinApp::WalkDialogMessage(HWND hDialog, MSG* pMsg)
{
    m_pOwnFilterCall = pMsg;
    BOOL handled = ::IsDialogMessageW(hDialog, pMsg);
    m_pOwnFilterCall = nullptr;
    return handled;
}

void CWinApp::HookSystemModalLoops()
{
    m_hMessageFilter = ::SetWindowsHookExW(WH_MSGFILTER, MessageFilterProc, nullptr, ::GetCurrentThreadId());
}

void CWinApp::UnhookSystemModalLoops()
{
    if (m_hMessageFilter != nullptr)
        ::UnhookWindowsHookEx(m_hMessageFilter);
    m_hMessageFilter = nullptr;
}

namespace {

// The filter may get a copy of the message, converted between the ANSI and
// UTF-16 forms: a character in wParam, or text that lParam points to, can
// differ. What no conversion touches tells the message.
bool SameMessage(const MSG& one, const MSG& other)
{
    return one.hwnd == other.hwnd && one.message == other.message && one.time == other.time &&
           one.pt.x == other.pt.x && one.pt.y == other.pt.y;
}

}  // namespace

LRESULT CALLBACK CWinApp::MessageFilterProc(int code, WPARAM wParam, LPARAM lParam)
{
    CWinApp* app = AfxGetApp();
    MSG* msg = reinterpret_cast<MSG*>(lParam);
    if (code >= 0 && msg != nullptr) {
        // Only the first call after the walk gave IsDialogMessageW a message
        // can be that message coming back: anything the dialog manager then
        // dispatches, and every modal loop it starts, comes later.
        const MSG* own = app->m_pOwnFilterCall;
        app->m_pOwnFilterCall = nullptr;
        bool walkedAlready = own != nullptr && SameMessage(*own, *msg);
        // Only messages to the program's own windows; the modal window's own
        // messages stay its loop's.
        if (!walkedAlready && (code == MSGF_DIALOGBOX || code == MSGF_MESSAGEBOX) &&
            CWnd::FromHandlePermanent(::GetAncestor(msg->hwnd, GA_ROOT)) != nullptr) {
            CFinishQueue::Dispatch dispatch(app->m_finishQueue);
            BOOL handled = FALSE;
            CallGuarded([&] { handled = app->PreTranslateMessage(msg); });
            if (handled)
                return TRUE;
        }
    }
    return ::CallNextHookEx(app->m_hMessageFilter, code, wParam, lParam);
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F1 && m_pMainWnd != nullptr &&
        ::GetKeyState(VK_SHIFT) >= 0 && ::GetKeyState(VK_CONTROL) >= 0 && ::GetKeyState(VK_MENU) >= 0) {
        ::SendMessageA(m_pMainWnd->m_hWnd, WM_COMMAND, ID_HELP, 0);
        return TRUE;
    }
    // From the target up to its top-level window: a control sees its own
    // messages before the dialog that holds it.
    for (HWND hWnd = pMsg->hwnd; hWnd != nullptr;) {
        CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
        if (wnd != nullptr && wnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (!(::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD))
            break;
        hWnd = ::GetParent(hWnd);
    }
    return FALSE;
}

void CWinApp::RunModalLoop(const bool* pEnd, bool bHoldQuit)
{
    bool quit = false;
    int exitCode = 0;
    MSG msg;
    while (!*pEnd) {
        BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            quit = true;
            exitCode = static_cast<int>(msg.wParam);
            if (bHoldQuit)
                continue;
            break;
        }
        if (got == -1)
            break;
        PumpMessage(&msg);
    }
    if (quit)
        ::PostQuitMessage(exitCode);
}

void CWinApp::WaitInModalLoop(const bool* pEnd)
{
    RunModalLoop(pEnd, true);
}

void CWinApp::SetRegistryKey(const char* key)
{
    m_strRegistryKey = key;
    m_strProfileName = m_strAppName;
}

namespace {

// Opens, creating where missing, the whole key path in one call.
HKEY OpenSectionKey(const CWinApp& app, const char* section)
{
    if (app.m_strRegistryKey.IsEmpty())
        return nullptr;
    CString path = CString("Software\\") + app.m_strRegistryKey + "\\" + app.m_strProfileName + "\\" + section;
    HKEY key = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                          nullptr, &key, nullptr) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

}  // namespace

UINT CWinApp::GetProfileInt(const char* section, const char* entry, int nDefault)
{
    HKEY key = OpenSectionKey(*this, section);
    if (key == nullptr)
        return static_cast<UINT>(nDefault);
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    LONG status = ::RegQueryValueExA(key, entry, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    ::RegCloseKey(key);
    // Only a 4-byte integer is a setting; any other type or size is absent.
    if (status != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value)
        return static_cast<UINT>(nDefault);
    return value;
}

BOOL CWinApp::WriteProfileInt(const char* section, const char* entry, int value)
{
    HKEY key = OpenSectionKey(*this, section);
    if (key == nullptr)
        return FALSE;
    DWORD data = static_cast<DWORD>(value);
    LONG status = ::RegSetValueExA(key, entry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
    ::RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    HWND owner = m_pMainWnd != nullptr ? m_pMainWnd->m_hWnd : nullptr;
    // No help path: a bare ".HLP" would be looked for in whatever folder is current.
    if (m_strHelpFilePath.IsEmpty() || !::WinHelpA(owner, m_strHelpFilePath, nCmd, dwData)) {
        wchar_t text[256];
        AfxLoadStringW(AFX_IDP_FAILED_TO_LAUNCH_HELP, text, 256);
        AfxMessageBoxW(text);
    }
}

void CWinApp::OnHelp()
{
    WinHelp(0x20000 + m_nLastActiveDialogId);
}

void AfxWinInit(HINSTANCE hInstance)
{
    CWinApp* app = AfxGetApp();
    app->m_hInstance = hInstance;
    // The folder browser requires COM, apartment-threaded, on the thread
    // that shows it, and shell execution asks for it too.
    app->m_bComStarted = SUCCEEDED(::CoInitialize(nullptr));
    app->HookSystemModalLoops();
    // A help path the code page cannot hold would name another file: the
    // short form serves, or there is no help file at all.
    wchar_t path[MAX_PATH];
    DWORD length = ::GetModuleFileNameW(hInstance, path, MAX_PATH);
    CString module;
    if (length > 0 && length < MAX_PATH)
        AnsiPathOrShortForm(path, &module);
    int dot = module.ReverseFind('.');
    int slash = module.ReverseFind('\\');
    CString stem = dot > slash ? module.Left(dot) : module;
    app->m_strHelpFilePath = module.IsEmpty() ? CString() : stem + ".HLP";
    app->m_strAppName = stem.Mid(slash + 1);
}

void AfxWinTerm()
{
    CWinApp* app = AfxGetApp();
    app->UnhookSystemModalLoops();
    if (app->m_bComStarted)
        ::CoUninitialize();
    app->m_bComStarted = false;
}

int AfxWinMain(HINSTANCE hInstance)
{
    AfxWinInit(hInstance);
    int exitCode = AfxGetApp()->InitInstance() ? AfxGetApp()->Run() : AfxGetApp()->ExitInstance();
    AfxWinTerm();
    return exitCode;
}

void AfxEnableControlContainer()
{
    // No dialog of this program holds an ActiveX control: nothing to host.
}
