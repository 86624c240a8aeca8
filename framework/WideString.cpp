#include "WideString.h"

#include <cstdlib>
#include <cwchar>

namespace {

wchar_t g_emptyText[1] = {L'\0'};

}  // namespace

CStringW::CStringW() : m_pszData(g_emptyText), m_nLength(0), m_nCapacity(0) {}

CStringW::CStringW(const wchar_t* text) : CStringW()
{
    if (text != nullptr)
        Assign(text, static_cast<int>(std::wcslen(text)));
}

CStringW::CStringW(const wchar_t* text, int length) : CStringW()
{
    Assign(text, length);
}

CStringW::CStringW(const CStringW& other) : CStringW()
{
    Assign(other.m_pszData, other.m_nLength);
}

CStringW::~CStringW()
{
    if (m_nCapacity != 0)
        std::free(m_pszData);
}

CStringW& CStringW::operator=(const CStringW& other)
{
    if (this != &other)
        Assign(other.m_pszData, other.m_nLength);
    return *this;
}

void CStringW::Reserve(int capacity, bool keep)
{
    if (capacity <= m_nCapacity)
        return;
    int grown = m_nCapacity * 2 > capacity ? m_nCapacity * 2 : capacity;
    wchar_t* data = static_cast<wchar_t*>(std::malloc((static_cast<size_t>(grown) + 1) * sizeof(wchar_t)));
    if (data == nullptr)
        std::abort();
    if (keep)
        std::wmemcpy(data, m_pszData, static_cast<size_t>(m_nLength) + 1);
    else
        data[0] = L'\0';
    if (m_nCapacity != 0)
        std::free(m_pszData);
    m_pszData = data;
    m_nCapacity = grown;
}

void CStringW::Assign(const wchar_t* text, int length)
{
    if (length <= 0) {
        if (m_nCapacity != 0)
            m_pszData[0] = L'\0';
        m_nLength = 0;
        return;
    }
    Reserve(length, false);
    std::wmemmove(m_pszData, text, static_cast<size_t>(length));
    m_pszData[length] = L'\0';
    m_nLength = length;
}

CStringW& CStringW::operator+=(const wchar_t* text)
{
    if (text == nullptr || *text == L'\0')
        return *this;
    CStringW copy(text);  // text may point into this string
    Reserve(m_nLength + copy.m_nLength, true);
    std::wmemcpy(m_pszData + m_nLength, copy.m_pszData, static_cast<size_t>(copy.m_nLength) + 1);
    m_nLength += copy.m_nLength;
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

wchar_t* CStringW::GetBuffer(int minLength)
{
    Reserve(minLength > m_nLength ? minLength : m_nLength, true);
    return m_pszData;
}

void CStringW::ReleaseBuffer(int newLength)
{
    if (m_nCapacity == 0)
        return;
    m_nLength = newLength < 0 ? static_cast<int>(std::wcslen(m_pszData)) : newLength;
    m_pszData[m_nLength] = L'\0';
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
