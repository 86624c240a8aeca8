#pragma once
// Holders that give back what a scope took, on every way out of it: COM for
// the thread, a COM object, memory the shell allocated, a device context and
// an object selected into one.

#include "Win32.h"

#include <objbase.h>

// COM for the length of one operation; only a successful start is balanced.
class ComScope {
public:
    ComScope() : m_bStarted(SUCCEEDED(::CoInitialize(nullptr))) {}
    ~ComScope()
    {
        if (m_bStarted)
            ::CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    bool m_bStarted;
};

// One reference to a COM object, released with the holder.
template <typename Interface>
class ComRef {
public:
    ComRef() : m_p(nullptr) {}
    ~ComRef()
    {
        if (m_p != nullptr)
            m_p->Release();
    }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;

    Interface* operator->() const { return m_p; }
    Interface* Get() const { return m_p; }
    // For the call that hands the object out (CoCreateInstance, QueryInterface).
    void** Out() { return reinterpret_cast<void**>(&m_p); }

private:
    Interface* m_p;
};

// Memory from the COM task allocator (an item ID list, say), freed with the
// holder.
template <typename Pointer>
class TaskMemory {
public:
    explicit TaskMemory(Pointer p = nullptr) : m_p(p) {}
    ~TaskMemory() { ::CoTaskMemFree(m_p); }
    TaskMemory(const TaskMemory&) = delete;
    TaskMemory& operator=(const TaskMemory&) = delete;

    Pointer Get() const { return m_p; }
    Pointer* Out() { return &m_p; }

private:
    Pointer m_p;
};

// The device context of a window, or of the screen for a null window.
class WindowDC {
public:
    explicit WindowDC(HWND hWnd) : m_hWnd(hWnd), m_hDC(::GetDC(hWnd)) {}
    ~WindowDC()
    {
        if (m_hDC != nullptr)
            ::ReleaseDC(m_hWnd, m_hDC);
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;

    operator HDC() const { return m_hDC; }

private:
    HWND m_hWnd;
    HDC m_hDC;
};

// A memory device context compatible with the screen.
class MemoryDC {
public:
    MemoryDC() : m_hDC(::CreateCompatibleDC(nullptr)) {}
    ~MemoryDC()
    {
        if (m_hDC != nullptr)
            ::DeleteDC(m_hDC);
    }
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;

    operator HDC() const { return m_hDC; }

private:
    HDC m_hDC;
};

// An object selected into a device context, the one before it put back with
// the holder. A null object selects nothing.
class SelectedObject {
public:
    SelectedObject(HDC hDC, HGDIOBJ hObject)
        : m_hDC(hDC), m_hPrevious(hObject != nullptr ? ::SelectObject(hDC, hObject) : nullptr)
    {
    }
    ~SelectedObject()
    {
        if (m_hPrevious != nullptr)
            ::SelectObject(m_hDC, m_hPrevious);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC m_hDC;
    HGDIOBJ m_hPrevious;
};
