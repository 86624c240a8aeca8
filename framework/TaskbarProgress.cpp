// What Windows 7 brought, found as the program runs: XP has no such
// taskbar, and the object is not there to be made.
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0601
#endif
#ifndef NTDDI_VERSION
#define NTDDI_VERSION 0x06010000
#endif

#include "TaskbarProgress.h"

#include "MessageFilter.h"

#include <shobjidl.h>

UINT TaskbarButtonCreatedMessage()
{
    // Registered once per process; 0 when registration fails, which callers treat as no message.
    static const UINT message = ::RegisterWindowMessageW(L"TaskbarButtonCreated");
    return message;
}

void LetTaskbarButtonMessageThrough(HWND hWnd)
{
    if (TaskbarButtonCreatedMessage() != 0)
        LetMessageThroughPrivilegeIsolation(hWnd, TaskbarButtonCreatedMessage());
}

CTaskbarProgress::CTaskbarProgress() : m_hWnd(nullptr) {}

CTaskbarProgress::~CTaskbarProgress()
{
    End();
}

void CTaskbarProgress::Begin(HWND hWnd)
{
    // m_hWnd is set only when the object is made and initialised, so Set and End, which test
    // m_hWnd, never call through a null or uninitialised taskbar.
    if (SUCCEEDED(::CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList3,
                                     m_taskbar.Out())) &&
        SUCCEEDED(m_taskbar->HrInit()))
        m_hWnd = hWnd;
}

void CTaskbarProgress::Set(ULONGLONG done, ULONGLONG total)
{
    if (m_hWnd != nullptr)
        m_taskbar->SetProgressValue(m_hWnd, done, total);
}

void CTaskbarProgress::End()
{
    if (m_hWnd == nullptr)
        return;
    // Clearing m_hWnd makes a second End, such as the destructor's after an explicit one, do
    // nothing.
    m_taskbar->SetProgressState(m_hWnd, TBPF_NOPROGRESS);
    m_hWnd = nullptr;
}
