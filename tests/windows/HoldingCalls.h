#pragma once
// The file calls of a drop, holding its worker in one call for one source
// until the test lets it go (or, should a test go wrong, a while has
// passed): the drop is then long for as long as the test needs.

#include "classify/FileOperations.h"

#include <atomic>
#include <string>

enum class Hold {
    Lookup,          // before anything of the file is begun
    HalfCopied,      // its copy half written, as a long copy is seen from outside
    Move,            // a move within one volume, about to be made
    SourceDeletion,  // a move across volumes, its copy in place
};

class HoldingCalls : public FileCalls {
public:
    HoldingCalls(Hold where, const std::wstring& source);
    ~HoldingCalls() override;
    HoldingCalls(const HoldingCalls&) = delete;
    HoldingCalls& operator=(const HoldingCalls&) = delete;

    bool FindEntry(const CStringW& path, FoundEntry* entry) override;
    bool CopyData(const CStringW& source, const CStringW& copy, PlacementProgress& progress) override;
    bool Move(const CStringW& from, const CStringW& to) override;
    bool Delete(const CStringW& path) override;

    // From the test's thread.
    bool WaitUntilHeld();
    // Held in its copy, the worker has seen the drop cancelled.
    bool WaitUntilCancelled();
    void Release();
    // The thread that was held has ended.
    bool WorkerEnded() const;

private:
    void HoldAt(Hold where, const CStringW& path, const PlacementProgress* progress = nullptr);

    Hold m_where;
    std::wstring m_source;
    HANDLE m_held;
    HANDLE m_cancelSeen;
    HANDLE m_release;
    std::atomic<DWORD> m_workerThread;
};

// What another program's probe asks of a window while the worker is held:
// true when it answered.
bool Answers(HWND window);
