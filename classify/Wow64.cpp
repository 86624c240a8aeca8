#include "Wow64.h"

#include "../framework/SystemFunction.h"

namespace {

typedef BOOL(WINAPI* IsWow64ProcessFunction)(HANDLE, BOOL*);
typedef BOOL(WINAPI* DisableFunction)(void**);
typedef BOOL(WINAPI* RevertFunction)(void*);

struct RedirectionFunctions {
    DisableFunction disable;
    RevertFunction revert;
};

// Both or neither: what is switched off must be switched back.
const RedirectionFunctions& Redirection()
{
    static const RedirectionFunctions functions = {
        SystemFunction<DisableFunction>(L"kernel32.dll", "Wow64DisableWow64FsRedirection"),
        SystemFunction<RevertFunction>(L"kernel32.dll", "Wow64RevertWow64FsRedirection")};
    return functions;
}

}  // namespace

bool RunsUnderWow64()
{
    static const IsWow64ProcessFunction isWow64Process =
        SystemFunction<IsWow64ProcessFunction>(L"kernel32.dll", "IsWow64Process");
    BOOL bWow64 = FALSE;
    return isWow64Process != nullptr && isWow64Process(::GetCurrentProcess(), &bWow64) && bWow64;
}

RedirectionOff::RedirectionOff() : m_pOldValue(nullptr), m_bOff(false)
{
    const RedirectionFunctions& redirection = Redirection();
    m_bOff = redirection.disable != nullptr && redirection.revert != nullptr && redirection.disable(&m_pOldValue);
}

RedirectionOff::~RedirectionOff()
{
    if (!m_bOff)
        return;
    // What the operation said stays for its caller to read.
    DWORD error = ::GetLastError();
    Redirection().revert(m_pOldValue);
    ::SetLastError(error);
}
