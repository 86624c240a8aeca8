#include "AfxString.h"

#include "Mbcs.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

template class TextBuffer<char>;

namespace {

bool IsTrimmedSpace(char ch)
{
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

}  // namespace

CString::CString(const char* text)
{
    if (text != nullptr)
        Assign(text, static_cast<int>(std::strlen(text)));
}

CString::CString(const char* text, int length)
{
    Assign(text, length);
}

CString& CString::operator=(const char* text)
{
    if (text == nullptr) {
        Empty();
        return *this;
    }
    // text may point into this string's own buffer.
    CString copy(text);
    return *this = copy;
}

void CString::Empty()
{
    Clear();
}

CString& CString::operator+=(const CString& text)
{
    Append(text.m_pszData, text.m_nLength);
    return *this;
}

CString& CString::operator+=(const char* text)
{
    return *this += CString(text);
}

CString& CString::operator+=(char ch)
{
    char text[2] = {ch, '\0'};
    return *this += CString(text, ch == '\0' ? 0 : 1);
}

int CString::Compare(const char* text) const
{
    return std::strcmp(m_pszData, text == nullptr ? "" : text);
}

int CString::ReverseFind(char ch) const
{
    int found = -1;
    for (const char* p = m_pszData; *p != '\0'; p = mbcs::Next(p)) {
        if (*p == ch)
            found = static_cast<int>(p - m_pszData);
    }
    return found;
}

CString CString::Left(int count) const
{
    if (count < 0)
        count = 0;
    return CString(m_pszData, count < m_nLength ? count : m_nLength);
}

CString CString::Mid(int first) const
{
    if (first < 0)
        first = 0;
    if (first > m_nLength)
        first = m_nLength;
    return CString(m_pszData + first, m_nLength - first);
}

CString CString::Right(int count) const
{
    if (count < 0)
        count = 0;
    if (count > m_nLength)
        count = m_nLength;
    return CString(m_pszData + m_nLength - count, count);
}

CString& CString::TrimLeft()
{
    int skipped = 0;
    while (skipped < m_nLength && IsTrimmedSpace(m_pszData[skipped]))
        ++skipped;
    if (skipped != 0)
        *this = Mid(skipped);
    return *this;
}

CString& CString::TrimRight()
{
    // Walk forward so a trail byte that looks like white space is never cut.
    const char* keepEnd = m_pszData;
    for (const char* p = m_pszData; *p != '\0'; p = mbcs::Next(p)) {
        if (!IsTrimmedSpace(*p))
            keepEnd = mbcs::Next(p);
    }
    int kept = static_cast<int>(keepEnd - m_pszData);
    if (kept != m_nLength) {
        m_pszData[kept] = '\0';
        m_nLength = kept;
    }
    return *this;
}

namespace {

// On Windows the system run-time formats: MinGW's own vsnprintf would add
// some 25 KB to the exe.
int MeasureFormatted(const char* format, va_list args)
{
#ifdef _WIN32
    return _vscprintf(format, args);
#else
    return std::vsnprintf(nullptr, 0, format, args);
#endif
}

void WriteFormatted(char* buffer, int length, const char* format, va_list args)
{
#ifdef _WIN32
    _vsnprintf(buffer, static_cast<size_t>(length) + 1, format, args);
#else
    std::vsnprintf(buffer, static_cast<size_t>(length) + 1, format, args);
#endif
}

}  // namespace

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    int length = MeasureFormatted(format, measure);
    va_end(measure);
    if (length < 0) {
        Empty();
    } else {
        CString formatted;
        WriteFormatted(formatted.GetBuffer(length), length, format, args);
        formatted.ReleaseBuffer(length);
        *this = formatted;
    }
    va_end(args);
}

CString operator+(const CString& left, const CString& right)
{
    CString joined(left);
    joined += right;
    return joined;
}

CString operator+(const CString& left, const char* right)
{
    CString joined(left);
    joined += right;
    return joined;
}

CString operator+(const char* left, const CString& right)
{
    CString joined(left);
    joined += right;
    return joined;
}
