#include "tests/windows/ProgramEnd.h"

#include "res/resource.h"
#include "tests/windows/TestApp.h"

#include <commctrl.h>

ProgramEnds g_ends;

ProbedMainDlg::~ProbedMainDlg()
{
    ++g_ends.nMainDeleted;
    g_ends.bDeletedWhileClassHandlerRan = g_ends.bClassHandlerRunning;
    g_ends.bDeletedWhileWorkRan = g_ends.workRunning && g_ends.workRunning();
}

void StartProbedMainWindow()
{
    ::DestroyWindow(AfxGetMainWnd()->m_hWnd);
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message != WM_QUIT)
            theApp.PumpMessage(&msg);
    }
    g_ends = ProgramEnds();
    auto* main = new ProbedMainDlg;
    theApp.m_pMainWnd = main;
    if (main->Create(IDD_MAIN))
        main->ShowWindow(SW_SHOW);
}

namespace {

LRESULT CALLBACK MarkHandlerRunning(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    bool outer = !g_ends.bClassHandlerRunning;
    g_ends.bClassHandlerRunning = true;
    LRESULT result = ::DefSubclassProc(window, message, wParam, lParam);
    if (outer)
        g_ends.bClassHandlerRunning = false;
    return result;
}

void CALLBACK GiveUp(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    ::PostQuitMessage(99);
}

}  // namespace

void WatchClassHandlers(HWND classWindow)
{
    ::SetWindowSubclass(classWindow, MarkHandlerRunning, 1, 0);
}

UINT_PTR GiveUpAfter(UINT milliseconds)
{
    return ::SetTimer(nullptr, 0, milliseconds, GiveUp);
}

std::string LeaveCaseName(const testing::TestParamInfo<LeaveCase>& info)
{
    std::string name = std::string(info.param.modal) + "_" + info.param.route;
    for (char& ch : name)
        if (ch == ' ' || ch == '-' || ch == '+')
            ch = '_';
    return name;
}
