#pragma once
// CString: narrow text in the ANSI code page, held by value. Plain C++, so the
// scans over multibyte characters are tested natively.

#include "TextBuffer.h"

extern template class TextBuffer<char>;

class CString : private TextBuffer<char> {
public:
    CString() {}
    CString(const char* text);
    CString(const char* text, int length);

    CString& operator=(const char* text);

    int GetLength() const { return m_nLength; }
    bool IsEmpty() const { return m_nLength == 0; }
    void Empty();

    const char* GetString() const { return m_pszData; }
    operator const char*() const { return m_pszData; }
    char operator[](int index) const { return m_pszData[index]; }

    CString& operator+=(const CString& text);
    CString& operator+=(const char* text);
    CString& operator+=(char ch);

    int Compare(const char* text) const;
    bool operator==(const char* text) const { return Compare(text) == 0; }
    bool operator!=(const char* text) const { return Compare(text) != 0; }

    // Steps over whole characters: a trail byte never matches.
    int ReverseFind(char ch) const;

    CString Left(int count) const;
    CString Mid(int first) const;
    CString Right(int count) const;

    // Only single-byte white space (0x09 to 0x0D, 0x20) is trimmed; a
    // full-width space is a multibyte character and stays.
    CString& TrimLeft();
    CString& TrimRight();

    // One rule for both strings (TextBuffer).
    using TextBuffer<char>::GetBuffer;
    using TextBuffer<char>::ReleaseBuffer;

    void Format(const char* format, ...);
};

CString operator+(const CString& left, const CString& right);
CString operator+(const CString& left, const char* right);
CString operator+(const char* left, const CString& right);
