#include "WorkerThread.h"

#include <process.h>

CWorkerThread::~CWorkerThread()
{
    Wait();
}

bool CWorkerThread::Start(CWorkerTask& task)
{
    Wait();
    // Through the run-time library, which then keeps its own per-thread data.
    uintptr_t thread = ::_beginthreadex(nullptr, 0, ThreadProc, &task, 0, nullptr);
    m_hThread = reinterpret_cast<HANDLE>(thread);
    return m_hThread != nullptr;
}

void CWorkerThread::Wait()
{
    if (m_hThread == nullptr)
        return;
    ::WaitForSingleObject(m_hThread, INFINITE);
    ::CloseHandle(m_hThread);
    m_hThread = nullptr;
}

unsigned __stdcall CWorkerThread::ThreadProc(void* task)
{
    static_cast<CWorkerTask*>(task)->Run();
    return 0;
}
