#include "tests/windows/HoldingCalls.h"

#include "classify/PlacementProgress.h"
#include "tests/windows/Support.h"

HoldingCalls::HoldingCalls(Hold where, const std::wstring& source)
    : m_where(where),
      m_source(source),
      m_held(::CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      m_cancelSeen(::CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      m_release(::CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      m_workerThread(0)
{
}

HoldingCalls::~HoldingCalls()
{
    Release();
    ::CloseHandle(m_held);
    ::CloseHandle(m_cancelSeen);
    ::CloseHandle(m_release);
}

bool HoldingCalls::FindEntry(const CStringW& path, FoundEntry* entry)
{
    HoldAt(Hold::Lookup, path);
    return FileCalls::FindEntry(path, entry);
}

bool HoldingCalls::CopyData(const CStringW& source, const CStringW& copy, PlacementProgress& progress)
{
    if (m_where == Hold::HalfCopied && m_source == source.GetString()) {
        std::string bytes = ReadFileBytes(std::wstring(source.GetString()));
        WriteFileBytes(std::wstring(copy.GetString()), bytes.substr(0, bytes.size() / 2));
        HoldAt(Hold::HalfCopied, source, &progress);
        ::DeleteFileW(copy);
    }
    return FileCalls::CopyData(source, copy, progress);
}

bool HoldingCalls::Move(const CStringW& from, const CStringW& to)
{
    HoldAt(Hold::Move, from);
    return FileCalls::Move(from, to);
}

bool HoldingCalls::Delete(const CStringW& path)
{
    HoldAt(Hold::SourceDeletion, path);
    return FileCalls::Delete(path);
}

bool HoldingCalls::WaitUntilHeld()
{
    return ::WaitForSingleObject(m_held, 20000) == WAIT_OBJECT_0;
}

bool HoldingCalls::WaitUntilCancelled()
{
    return ::WaitForSingleObject(m_cancelSeen, 20000) == WAIT_OBJECT_0;
}

void HoldingCalls::Release()
{
    ::SetEvent(m_release);
}

bool HoldingCalls::WorkerEnded() const
{
    HANDLE thread = ::OpenThread(SYNCHRONIZE, FALSE, m_workerThread);
    if (thread == nullptr)
        return true;
    bool ended = ::WaitForSingleObject(thread, 0) == WAIT_OBJECT_0;
    ::CloseHandle(thread);
    return ended;
}

void HoldingCalls::HoldAt(Hold where, const CStringW& path, const PlacementProgress* progress)
{
    if (where != m_where || m_source != path.GetString())
        return;
    m_workerThread = ::GetCurrentThreadId();
    ::SetEvent(m_held);
    for (int waited = 0; waited < 20000 && ::WaitForSingleObject(m_release, 1) == WAIT_TIMEOUT; ++waited) {
        if (progress != nullptr && progress->IsCancelled())
            ::SetEvent(m_cancelSeen);
    }
}

bool Answers(HWND window)
{
    DWORD_PTR result = 0;
    return window != nullptr && ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result) != 0;
}
