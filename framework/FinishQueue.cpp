#include "FinishQueue.h"

#include "Wnd.h"

CFinishQueue::Dispatch::~Dispatch()
{
    if (--m_queue.m_nDepth == 0 && m_queue.m_pFirst != nullptr)
        m_queue.FinishAll();
}

void CFinishQueue::Add(CWnd* pWnd)
{
    pWnd->m_pNextGone = nullptr;
    if (m_pLast != nullptr)
        m_pLast->m_pNextGone = pWnd;
    else
        m_pFirst = pWnd;
    m_pLast = pWnd;
}

bool CFinishQueue::Remove(CWnd* pWnd)
{
    CWnd* previous = nullptr;
    for (CWnd* queued = m_pFirst; queued != nullptr; previous = queued, queued = queued->m_pNextGone) {
        if (queued != pWnd)
            continue;
        (previous != nullptr ? previous->m_pNextGone : m_pFirst) = queued->m_pNextGone;
        if (m_pLast == queued)
            m_pLast = previous;
        queued->m_pNextGone = nullptr;
        return true;
    }
    return false;
}

void CFinishQueue::FinishNow(CWnd* pWnd)
{
    if (Remove(pWnd))
        pWnd->PostNcDestroy();
}

void CFinishQueue::FinishAll()
{
    // Whatever a finish dispatches in turn ends inside this loop, and what
    // it queues is finished here too.
    Dispatch finishing(*this);
    while (m_pFirst != nullptr) {
        CWnd* first = m_pFirst;
        Remove(first);
        first->PostNcDestroy();  // may delete this object and what it holds
    }
}
