#pragma once
// A thread of the program's own, for work that must not hold up the
// windows. The work touches no window; it tells one it has ended by posting
// to it.

#include "Win32.h"

class CWorkerTask {
public:
    // Runs on the worker thread.
    virtual void Run() = 0;

protected:
    ~CWorkerTask() {}
};

class CWorkerThread {
public:
    CWorkerThread() : m_hThread(nullptr) {}
    // Waits for the thread: nothing it reaches may go while it runs.
    ~CWorkerThread();
    CWorkerThread(const CWorkerThread&) = delete;
    CWorkerThread& operator=(const CWorkerThread&) = delete;

    // Runs task.Run() on a new thread; false when none could be started.
    bool Start(CWorkerTask& task);
    // Returns once the thread has ended.
    void Wait();

private:
    static unsigned __stdcall ThreadProc(void* task);

    HANDLE m_hThread;
};
