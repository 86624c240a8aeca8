#pragma once
// A critical section, and the scope that holds it: for what a worker thread
// and the windows' thread both write.

#include "Win32.h"

class CriticalSection {
public:
    CriticalSection() { ::InitializeCriticalSection(&m_section); }
    ~CriticalSection() { ::DeleteCriticalSection(&m_section); }
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;

    class Lock {
    public:
        explicit Lock(CriticalSection& section) : m_section(section) { ::EnterCriticalSection(&m_section.m_section); }
        ~Lock() { ::LeaveCriticalSection(&m_section.m_section); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        CriticalSection& m_section;
    };

private:
    CRITICAL_SECTION m_section;
};
