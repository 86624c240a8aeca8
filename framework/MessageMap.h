#pragma once
// Declarative message maps. Each map is a chain of tests that calls the
// handlers with their real signatures: a handler with the wrong signature
// does not compile, and no member-function pointer is ever cast.

#include "Dpi.h"
#include "Gdi.h"
#include "Win32.h"

// Notifications a control sends to its parent arrive at the control first,
// as the same message offset by this base (never posted or sent as such).
#define WM_REFLECT_BASE (WM_APP + 0x1C00)

#define DECLARE_MESSAGE_MAP() \
protected:                    \
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                              \
    BOOL theClass::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) { \
        typedef baseClass TheBaseClass;

#define END_MESSAGE_MAP()                                              \
    return TheBaseClass::OnWndMsg(message, wParam, lParam, pResult); \
    }

// A command from a menu, a control's click (notification 0) or an
// accelerator (1, with no control).
#define FENLOW_IS_COMMAND_IN(first, last)                                                  \
    (message == WM_COMMAND && LOWORD(wParam) >= (first) && LOWORD(wParam) <= (last) &&     \
     (HIWORD(wParam) == 0 || (HIWORD(wParam) == 1 && lParam == 0)))

// void memberFxn()
#define ON_COMMAND(id, memberFxn)            \
    if (FENLOW_IS_COMMAND_IN(id, id)) {      \
        memberFxn();                         \
        *pResult = 0;                        \
        return TRUE;                         \
    }

// void memberFxn(UINT nID): one handler for the commands first to last.
#define ON_COMMAND_RANGE(first, last, memberFxn)   \
    if (FENLOW_IS_COMMAND_IN(first, last)) {       \
        memberFxn(LOWORD(wParam));                 \
        *pResult = 0;                              \
        return TRUE;                               \
    }

// void memberFxn(): a notification the control sent its parent, at the control.
#define ON_CONTROL_REFLECT(code, memberFxn)                                             \
    if (message == WM_REFLECT_BASE + WM_COMMAND && HIWORD(wParam) == (code)) {        \
        memberFxn();                                                                    \
        *pResult = 0;                                                                   \
        return TRUE;                                                                    \
    }

// HBRUSH CtlColor(CDC* pDC, UINT nCtlColor): the control's own colours.
#define ON_WM_CTLCOLOR_REFLECT()                                                                     \
    if (message >= WM_REFLECT_BASE + WM_CTLCOLORMSGBOX && message <= WM_REFLECT_BASE + WM_CTLCOLORSTATIC) { \
        CDC dc(reinterpret_cast<HDC>(wParam));                                                        \
        *pResult = reinterpret_cast<LRESULT>(CtlColor(&dc, message - WM_REFLECT_BASE - WM_CTLCOLORMSGBOX)); \
        return TRUE;                                                                                   \
    }

// BOOL memberFxn(HWND hWndFocus, LPARAM lInitParam): the dialog procedure
// returns the result itself; TRUE lets the system set the focus.
#define ON_WM_INITDIALOG(memberFxn)                                      \
    if (message == WM_INITDIALOG) {                                      \
        *pResult = memberFxn(reinterpret_cast<HWND>(wParam), lParam);    \
        return TRUE;                                                     \
    }

// void memberFxn(UINT nState, HWND hWndOther, BOOL bMinimized): the handler
// only looks; the message goes on to the platform's handling, which gives
// the dialog's focus back.
#define ON_WM_ACTIVATE(memberFxn)                                                                     \
    if (message == WM_ACTIVATE)                                                                       \
        memberFxn(LOWORD(wParam), reinterpret_cast<HWND>(lParam), static_cast<BOOL>(HIWORD(wParam)));

// void OnSysCommand(UINT nID, LPARAM lParam)
#define ON_WM_SYSCOMMAND()                                  \
    if (message == WM_SYSCOMMAND) {                         \
        OnSysCommand(static_cast<UINT>(wParam), lParam);    \
        *pResult = 0;                                       \
        return TRUE;                                        \
    }

// void OnPaint()
#define ON_WM_PAINT()           \
    if (message == WM_PAINT) {  \
        OnPaint();              \
        *pResult = 0;           \
        return TRUE;            \
    }

// HCURSOR OnQueryDragIcon()
#define ON_WM_QUERYDRAGICON()                                               \
    if (message == WM_QUERYDRAGICON) {                                      \
        *pResult = reinterpret_cast<LRESULT>(OnQueryDragIcon());            \
        return TRUE;                                                        \
    }

// void OnDropFiles(HDROP hDropInfo)
#define ON_WM_DROPFILES()                                   \
    if (message == WM_DROPFILES) {                          \
        OnDropFiles(reinterpret_cast<HDROP>(wParam));       \
        *pResult = 0;                                       \
        return TRUE;                                        \
    }

// void OnEndSession(BOOL bEnding, UINT nFlags): the session ends (TRUE) or
// goes on after all (FALSE); nFlags holds the ENDSESSION_ bits of lParam.
#define ON_WM_ENDSESSION()                                                  \
    if (message == WM_ENDSESSION) {                                         \
        OnEndSession(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)); \
        *pResult = 0;                                                       \
        return TRUE;                                                        \
    }

// void OnContextMenu(HWND hWnd, CPoint point)
#define ON_WM_CONTEXTMENU()                                                                          \
    if (message == WM_CONTEXTMENU) {                                                                 \
        OnContextMenu(reinterpret_cast<HWND>(wParam), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))); \
        *pResult = 0;                                                                                \
        return TRUE;                                                                                 \
    }

// BOOL OnSetCursor(HWND hWnd, UINT nHitTest, UINT message)
#define ON_WM_SETCURSOR()                                                                           \
    if (message == WM_SETCURSOR) {                                                                  \
        *pResult = OnSetCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam), HIWORD(lParam));    \
        return TRUE;                                                                                \
    }

// void OnMouseMove(UINT nFlags, CPoint point)
#define ON_WM_MOUSEMOVE()                                                                          \
    if (message == WM_MOUSEMOVE) {                                                                 \
        OnMouseMove(static_cast<UINT>(wParam), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))); \
        *pResult = 0;                                                                              \
        return TRUE;                                                                               \
    }

// void OnCaptureChanged(HWND hWndNew)
#define ON_WM_CAPTURECHANGED()                                      \
    if (message == WM_CAPTURECHANGED) {                             \
        OnCaptureChanged(reinterpret_cast<HWND>(lParam));           \
        *pResult = 0;                                               \
        return TRUE;                                                \
    }

// void OnDpiChanged(UINT nDpi, const RECT* pSuggested): the window's new DPI
// and the place the system suggests for it there.
#define ON_WM_DPICHANGED()                                                                  \
    if (message == WM_DPICHANGED) {                                                         \
        OnDpiChanged(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));                \
        *pResult = 0;                                                                       \
        return TRUE;                                                                        \
    }

// void OnTimer(UINT_PTR nIDEvent)
#define ON_WM_TIMER()                                   \
    if (message == WM_TIMER) {                          \
        OnTimer(static_cast<UINT_PTR>(wParam));         \
        *pResult = 0;                                   \
        return TRUE;                                    \
    }

// LRESULT memberFxn(WPARAM wParam, LPARAM lParam): a message of the
// program's own (WM_APP on).
#define ON_MESSAGE(id, memberFxn)                       \
    if (message == (id)) {                              \
        *pResult = memberFxn(wParam, lParam);           \
        return TRUE;                                    \
    }

// LRESULT memberFxn(WPARAM wParam, LPARAM lParam): a message the system
// numbers as the program runs (RegisterWindowMessage); 0 is none.
#define ON_REGISTERED_MESSAGE(id, memberFxn)            \
    if (message == (id) && message != 0) {              \
        *pResult = memberFxn(wParam, lParam);           \
        return TRUE;                                    \
    }

// The root of every map chain: a command target answers nothing by itself.
class CCmdTarget {
public:
    virtual ~CCmdTarget() {}

    // Routes one message through the map chain; TRUE when a handler took it.
    BOOL Route(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
    {
        return OnWndMsg(message, wParam, lParam, pResult);
    }

protected:
    virtual BOOL OnWndMsg(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }
};
