#pragma once
// When a window is gone, its object is finished (PostNcDestroy, which may
// delete it) only once nothing of the program is running any more: the end
// of the thread's outermost dispatched message. A window can be destroyed
// from inside a modal loop (a folder browser, a message box) that a handler
// of its own object, or of an object held inside it, is still running; a
// count per object cannot see the holder.

class CWnd;

class CFinishQueue {
public:
    CFinishQueue() : m_nDepth(0), m_pFirst(nullptr), m_pLast(nullptr) {}
    CFinishQueue(const CFinishQueue&) = delete;
    CFinishQueue& operator=(const CFinishQueue&) = delete;

    // Brackets one dispatched message, or one pass of a message loop.
    class Dispatch {
    public:
        explicit Dispatch(CFinishQueue& queue) : m_queue(queue) { ++m_queue.m_nDepth; }
        ~Dispatch();
        Dispatch(const Dispatch&) = delete;
        Dispatch& operator=(const Dispatch&) = delete;

    private:
        CFinishQueue& m_queue;
    };

    // Windows go in order: children and owned windows before their parent
    // or owner, whose object may hold theirs and delete them.
    void Add(CWnd* pWnd);
    // An object that is destroyed before it was finished leaves the queue.
    bool Remove(CWnd* pWnd);
    // Finishes one object now, when its caller knows that nothing of it
    // runs any more (a modal dialog whose loop has ended).
    void FinishNow(CWnd* pWnd);

private:
    void FinishAll();

    int m_nDepth;
    CWnd* m_pFirst;
    CWnd* m_pLast;
};
