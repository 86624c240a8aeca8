#include "DropSession.h"

DropSession::DropSession(CWnd& classWindow, DropPlacement& placement, DropClock clock)
    : m_classWindow(classWindow),
      m_placement(placement),
      m_clock(clock),
      m_nStart(0),
      m_bEnded(false),
      m_hTaskbarWindow(nullptr),
      m_progressDlg(placement.Progress(), placement.ClassName()),
      m_bShown(false)
{
}

void DropSession::Run(UINT nEndMessage)
{
    m_nStart = m_clock();
    ::SetTimer(m_classWindow.m_hWnd, kTimerId, 100, nullptr);
    m_placement.SetEndNotice(m_classWindow.m_hWnd, nEndMessage);
    {
        CWorkerThread worker;
        if (worker.Start(m_placement)) {
            AfxGetApp()->WaitInModalLoop(&m_bEnded);
        } else {
            // No thread to be had: placed here, the windows waiting.
            m_placement.PlaceAll();
            m_bEnded = true;
        }
    }  // the worker has ended here
    if (m_classWindow.m_hWnd != nullptr)
        ::KillTimer(m_classWindow.m_hWnd, kTimerId);
    // Enabled before the progress window goes, so activation returns to them.
    m_disabled.EnableAgain();
    m_taskbar.End();
    if (m_bShown)
        m_progressDlg.DestroyWindow();
}

void DropSession::CancelAndWait()
{
    Cancel();
    AfxGetApp()->WaitInModalLoop(&m_bEnded);
}

void DropSession::Tick()
{
    if (!m_bShown) {
        if (m_clock() - m_nStart < kShowAfter || !m_progressDlg.Show(&m_classWindow))
            return;
        m_bShown = true;
        if (m_hTaskbarWindow != nullptr)
            m_taskbar.Begin(m_hTaskbarWindow);
    }
    PlacementProgress::Snapshot snapshot = m_placement.Progress().Read();
    m_progressDlg.Update(snapshot);
    m_taskbar.Set(snapshot.Done(100), static_cast<ULONGLONG>(snapshot.nCount) * 100);
}
