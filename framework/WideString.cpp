#include "WideString.h"

#include <cstdlib>
#include <cwchar>

template class TextBuffer<wchar_t>;

CStringW::CStringW(const wchar_t* text)
{
    if (text != nullptr)
        Assign(text, static_cast<int>(std::wcslen(text)));
}

CStringW::CStringW(const wchar_t* text, int length)
{
    Assign(text, length);
}

CStringW& CStringW::operator+=(const wchar_t* text)
{
    if (text != nullptr)
        Append(text, static_cast<int>(std::wcslen(text)));
    return *this;
}

int CStringW::Compare(const wchar_t* text) const
{
    return std::wcscmp(m_pszData, text == nullptr ? L"" : text);
}

int CStringW::FindOneOf(const wchar_t* chars) const
{
    const wchar_t* found = std::wcspbrk(m_pszData, chars);
    return found == nullptr ? -1 : static_cast<int>(found - m_pszData);
}

int CStringW::ReverseFind(wchar_t ch) const
{
    const wchar_t* found = std::wcsrchr(m_pszData, ch);
    return found == nullptr ? -1 : static_cast<int>(found - m_pszData);
}

CStringW CStringW::Left(int count) const
{
    return CStringW(m_pszData, count < m_nLength ? count : m_nLength);
}

CStringW CStringW::Right(int count) const
{
    if (count > m_nLength)
        count = m_nLength;
    return CStringW(m_pszData + m_nLength - count, count);
}

CStringW operator+(const CStringW& left, const CStringW& right)
{
    CStringW result(left);
    result += right;
    return result;
}

CStringW operator+(const CStringW& left, const wchar_t* right)
{
    CStringW result(left);
    result += right;
    return result;
}

CStringW operator+(const wchar_t* left, const CStringW& right)
{
    CStringW result(left);
    result += right;
    return result;
}
