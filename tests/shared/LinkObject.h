#pragma once
// The shell's link object, as any program reading or writing shortcuts
// meets it.

#include "framework/Holders.h"

#include <shlobj.h>

// The link object through one of its link interfaces (IShellLinkA or
// IShellLinkW), with its file interface; COM is started for its lifetime.
template <typename Link>
class LinkObject {
public:
    explicit LinkObject(REFIID linkInterface)
    {
        m_bReady = SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, linkInterface,
                                                m_link.Out())) &&
                   SUCCEEDED(m_link->QueryInterface(IID_IPersistFile, m_file.Out()));
    }
    LinkObject(const LinkObject&) = delete;
    LinkObject& operator=(const LinkObject&) = delete;

    bool Load(const wchar_t* path) { return m_bReady && SUCCEEDED(m_file->Load(path, STGM_READ)); }
    bool Save(const wchar_t* path) { return m_bReady && SUCCEEDED(m_file->Save(path, TRUE)); }
    bool Ready() const { return m_bReady; }
    // Null unless ready.
    Link* operator->() const { return m_link.Get(); }

private:
    ComScope m_com;  // first in, last out: the objects are released before COM ends
    ComRef<Link> m_link;
    ComRef<IPersistFile> m_file;
    bool m_bReady;
};
