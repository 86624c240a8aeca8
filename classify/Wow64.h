#pragma once
// On 64-bit Windows this 32-bit program runs under WOW64, which shows it
// SysWOW64 where it names System32. The functions that tell and switch
// that off came after 32-bit XP, which has none of them: they are looked
// up at run time, and where they are missing there is nothing to switch.

// A 32-bit process on 64-bit Windows.
bool RunsUnderWow64();

// File-system redirection off for this thread while it lives. Nothing that
// may load a module (COM, the shell link, a delay-loaded import) may run
// meanwhile: the loader would be handed the 64-bit DLLs.
class RedirectionOff {
public:
    RedirectionOff();
    ~RedirectionOff();
    RedirectionOff(const RedirectionOff&) = delete;
    RedirectionOff& operator=(const RedirectionOff&) = delete;

private:
    void* m_pOldValue;
    bool m_bOff;
};
