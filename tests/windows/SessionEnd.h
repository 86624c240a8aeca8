#pragma once
// The end of a Windows session as the program meets it: the query, then the
// end, sent to every top-level window of its thread by another process.
// Sent from another thread they arrive the same way: inside the thread's
// message get, not through its loop's dispatch.

#include "framework/Win32.h"

#include <functional>
#include <thread>

class SessionEnd {
public:
    // Starts sending at once; then runs after() on the sending thread.
    SessionEnd(DWORD threadId, BOOL bEnding, UINT flags, std::function<void()> after = nullptr);
    ~SessionEnd();
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

    // Waits for the sender; true when every window answered the query and
    // none of them refused it.
    bool AllAgreed();

private:
    std::thread m_sender;
    int m_nWindows;
    int m_nAgreed;
};
