#pragma once
// CStringW: UTF-16 text, as the ...W functions take it. Unlike CString it
// has no code page and no lead bytes: every unit is scanned as it is. Plain
// C++.

#include "TextBuffer.h"

extern template class TextBuffer<wchar_t>;

class CStringW : private TextBuffer<wchar_t> {
public:
    CStringW() {}
    CStringW(const wchar_t* text);
    CStringW(const wchar_t* text, int length);

    int GetLength() const { return m_nLength; }
    bool IsEmpty() const { return m_nLength == 0; }

    const wchar_t* GetString() const { return m_pszData; }
    operator const wchar_t*() const { return m_pszData; }
    wchar_t operator[](int index) const { return m_pszData[index]; }

    CStringW& operator+=(const wchar_t* text);

    int Compare(const wchar_t* text) const;
    bool operator==(const wchar_t* text) const { return Compare(text) == 0; }
    bool operator!=(const wchar_t* text) const { return Compare(text) != 0; }

    // Index of the first unit that is one of chars, or -1.
    int FindOneOf(const wchar_t* chars) const;
    int ReverseFind(wchar_t ch) const;
    CStringW Left(int count) const;
    CStringW Right(int count) const;

    // One rule for both strings (TextBuffer).
    using TextBuffer<wchar_t>::GetBuffer;
    using TextBuffer<wchar_t>::ReleaseBuffer;
};

CStringW operator+(const CStringW& left, const CStringW& right);
CStringW operator+(const CStringW& left, const wchar_t* right);
CStringW operator+(const wchar_t* left, const CStringW& right);
