#include "tests/windows/SessionEnd.h"

#include <vector>

namespace {

BOOL CALLBACK CollectWindow(HWND window, LPARAM windows)
{
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

}  // namespace

SessionEnd::SessionEnd(DWORD threadId, BOOL bEnding, UINT flags, std::function<void()> after)
    : m_nWindows(0), m_nAgreed(0)
{
    LPARAM lParam = static_cast<LPARAM>(flags);
    m_sender = std::thread([this, threadId, bEnding, lParam, after] {
        std::vector<HWND> windows;
        ::EnumThreadWindows(threadId, CollectWindow, reinterpret_cast<LPARAM>(&windows));
        m_nWindows = static_cast<int>(windows.size());
        for (HWND window : windows) {
            DWORD_PTR answer = FALSE;
            if (::SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, lParam, SMTO_NORMAL, 10000, &answer) &&
                answer != FALSE)
                ++m_nAgreed;
        }
        // A window that went with another one's end gets nothing more.
        for (HWND window : windows) {
            DWORD_PTR ignored = 0;
            if (::IsWindow(window))
                ::SendMessageTimeoutW(window, WM_ENDSESSION, static_cast<WPARAM>(bEnding), lParam, SMTO_NORMAL, 10000, &ignored);
        }
        if (after)
            after();
    });
}

SessionEnd::~SessionEnd()
{
    if (m_sender.joinable())
        m_sender.join();
}

bool SessionEnd::AllAgreed()
{
    if (m_sender.joinable())
        m_sender.join();
    return m_nWindows > 0 && m_nAgreed == m_nWindows;
}
