#include "FileFind.h"

#include "ExactText.h"
#include "PathText.h"

CFileFind::CFileFind()
    : m_hFind(INVALID_HANDLE_VALUE), m_data(), m_dwNextAttributes(0), m_dwCurrentAttributes(0), m_bNextFound(false)
{
}

CFileFind::~CFileFind()
{
    Close();
}

BOOL CFileFind::FindFile(const char* name)
{
    Close();
    // A longer name is no path the system would look up.
    wchar_t wideName[MAX_PATH];
    if (::MultiByteToWideChar(CP_ACP, 0, name, -1, wideName, MAX_PATH) == 0)
        return FALSE;
    m_hFind = ::FindFirstFileW(wideName, &m_data);
    SkipToExactEntry(m_hFind != INVALID_HANDLE_VALUE);
    return m_bNextFound;
}

void CFileFind::SkipToExactEntry(BOOL bFound)
{
    while (bFound && !AnsiFromWideExact(m_data.cFileName, &m_strNextName))
        bFound = ::FindNextFileW(m_hFind, &m_data);
    m_bNextFound = bFound != FALSE;
    m_dwNextAttributes = m_data.dwFileAttributes;
}

BOOL CFileFind::FindNextFile()
{
    if (!m_bNextFound)
        return FALSE;
    m_strCurrentName = m_strNextName;
    m_dwCurrentAttributes = m_dwNextAttributes;
    SkipToExactEntry(::FindNextFileW(m_hFind, &m_data));
    return m_bNextFound;
}

void CFileFind::Close()
{
    if (m_hFind != INVALID_HANDLE_VALUE)
        ::FindClose(m_hFind);
    m_hFind = INVALID_HANDLE_VALUE;
    m_bNextFound = false;
}

CString CFileFind::GetFileName() const
{
    return m_strCurrentName;
}

CString CFileFind::GetFileTitle() const
{
    return TitleOfFileName(GetFileName());
}

BOOL CFileFind::IsDirectory() const
{
    return (m_dwCurrentAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}
