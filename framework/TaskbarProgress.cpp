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
    static const UINT message = ::RegisterWindowMessageW(L"TaskbarButtonCreated");
    return message;
}

void LetTaskbarButtonMessageThrough(HWND hWnd)
{
    if (TaskbarButtonCreatedMessage() != 0)
        LetMessageThroughPrivilegeIsolation(hWnd, TaskbarButtonCreatedMessage());
}

bool CTaskbarProgress::Begin(HWND hWnd)
{
    End();
    m_hWnd = hWnd;
    if (FAILED(::CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList3,
                                  reinterpret_cast<void**>(&m_pTaskbar))))
        m_pTaskbar = nullptr;
    else if (FAILED(m_pTaskbar->HrInit()))
        End();
    return m_pTaskbar != nullptr;
}

void CTaskbarProgress::Set(ULONGLONG done, ULONGLONG total)
{
    if (m_pTaskbar != nullptr)
        m_pTaskbar->SetProgressValue(m_hWnd, done, total);
}

void CTaskbarProgress::End()
{
    if (m_pTaskbar == nullptr)
        return;
    m_pTaskbar->SetProgressState(m_hWnd, TBPF_NOPROGRESS);
    m_pTaskbar->Release();
    m_pTaskbar = nullptr;
}
