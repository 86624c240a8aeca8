#pragma once
// CWinApp: the one application object. It starts the program, runs the
// message loop, keeps the settings store and answers the help command.

#include "AfxString.h"
#include "FinishQueue.h"
#include "MessageMap.h"

class CWnd;

// Help command sent to the main window by F1.
#define ID_HELP 0xE146

class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // May be overridden.
    virtual BOOL InitInstance() { return FALSE; }
    virtual int ExitInstance() { return m_nExitCode; }
    virtual int Run();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Windows Help on the help file at the given context.
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);

    // One message from the loop: the PreTranslateMessage walk, then dispatch.
    // The loop gets, tests and dispatches in UTF-16; the system converts each
    // message for the window it reaches, and a character typed as one key
    // arrives whole, not as bytes of the code page.
    void PumpMessage(MSG* pMsg);

    // Runs the loop until *pEnd becomes true, as a modal dialog does, while
    // another thread's work goes on: a quit that comes meanwhile is held
    // until then, and posted again for the loops outside.
    void WaitInModalLoop(const bool* pEnd);

    // Settings under HKEY_CURRENT_USER\Software\<registry key>\<profile>\<section>.
    void SetRegistryKey(const char* key);
    UINT GetProfileInt(const char* section, const char* entry, int nDefault);
    BOOL WriteProfileInt(const char* section, const char* entry, int value);

    // The help command: help on the dialog the user was last in.
    void OnHelp();

    HINSTANCE m_hInstance;
    CWnd* m_pMainWnd;
    CString m_strAppName;
    CString m_strRegistryKey;
    CString m_strProfileName;
    CString m_strHelpFilePath;  // the executable's path, ending in .HLP

private:
    // Internal: the framework's own state, shared with its window classes
    // and start-up.

    // The walk also runs inside the system's modal loops (a message box, the
    // folder browser) for messages to the program's other windows: Esc and
    // Tab in the main window must work while a class window shows a box.
    void HookSystemModalLoops();
    void UnhookSystemModalLoops();
    static LRESULT CALLBACK MessageFilterProc(int code, WPARAM wParam, LPARAM lParam);
    // Runs the loop until *pEnd becomes true or, unless it is held, the
    // quit message arrives; the quit is posted again for the outer loop.
    void RunModalLoop(const bool* pEnd, bool bHoldQuit = false);
    // IsDialogMessageW for the walk. The dialog manager hands the message to
    // the thread's filter before anything else; that call is the walk's own,
    // and the filter lets it pass rather than walk the message again.
    BOOL WalkDialogMessage(HWND hDialog, MSG* pMsg);

    static CWinApp* s_pApp;

    UINT m_nLastActiveDialogId;
    CWnd* m_pWndInit;  // the object that the next window created binds to
    int m_nExitCode;   // from the quit message
    CFinishQueue m_finishQueue;
    bool m_bComStarted;
    HHOOK m_hMessageFilter;
    // The message the walk has just given IsDialogMessageW, until the filter
    // is first called.
    const MSG* m_pOwnFilterCall;

    friend class CWnd;
    friend class CDialog;
    friend void AfxWinInit(HINSTANCE hInstance);
    friend void AfxWinTerm();
    friend CWinApp* AfxGetApp();
};

// Start-up before InitInstance: instance, help path, the first application
// name (the executable's file name without its extension), and COM for the
// user-interface thread and the hook into its system modal loops, which
// AfxWinTerm ends after the message loop.
void AfxWinInit(HINSTANCE hInstance);
void AfxWinTerm();
int AfxWinMain(HINSTANCE hInstance);

inline CWinApp* AfxGetApp() { return CWinApp::s_pApp; }
inline CWnd* AfxGetMainWnd() { return AfxGetApp() != nullptr ? AfxGetApp()->m_pMainWnd : nullptr; }
inline HINSTANCE AfxGetInstanceHandle() { return AfxGetApp()->m_hInstance; }

void AfxEnableControlContainer();
