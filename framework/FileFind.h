#pragma once
// CFileFind: find-first queries. FindFile starts a search; each FindNextFile
// makes the next entry current and tells whether another one follows. Only
// entries whose names the ANSI code page holds exactly are found: any other
// name, taken in the code page, would name another file.

#include "AfxString.h"
#include "Win32.h"

class CFileFind {
public:
    CFileFind();
    ~CFileFind();
    CFileFind(const CFileFind&) = delete;
    CFileFind& operator=(const CFileFind&) = delete;

    BOOL FindFile(const char* name = "*.*");
    BOOL FindNextFile();
    void Close();

    // Of the current entry, as the file system reports it.
    CString GetFileName() const;
    CString GetFileTitle() const;
    BOOL IsDirectory() const;

private:
    // Reads entries until one with an exact name is waiting as the next.
    void SkipToExactEntry(BOOL bFound);

    HANDLE m_hFind;
    WIN32_FIND_DATAW m_data;
    CString m_strNextName;
    DWORD m_dwNextAttributes;
    CString m_strCurrentName;
    DWORD m_dwCurrentAttributes;
    bool m_bNextFound;
};
