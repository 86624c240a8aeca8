#pragma once
// The storage CString and CStringW share: units of Char with a zero after
// them, on the heap once the text is not empty or a buffer was asked for.
// Plain C++. Each string's own source instantiates it once (the extern
// declarations beside the strings), so its code is not copied into every
// caller.

#include <cstdlib>
#include <cstring>

template <typename Char>
class TextBuffer {
protected:
    TextBuffer();
    TextBuffer(const TextBuffer& other);
    ~TextBuffer();
    TextBuffer& operator=(const TextBuffer& other);

    void Clear();
    void Assign(const Char* text, int length);
    // text may point into this buffer.
    void Append(const Char* text, int length);
    // Room for capacity units and the zero; keep says whether the text stays.
    void Reserve(int capacity, bool keep);

    // Room for at least minLength units, the text kept, in storage of the
    // string's own: the empty text is shared by every empty string, and a
    // write into it would change them all.
    Char* GetBuffer(int minLength);
    // The text becomes the first newLength units of the room. With -1, or a
    // length past the room, it is the units up to the first zero within the
    // room, or the whole room where there is none: nothing past the room and
    // its zero is read or written.
    void ReleaseBuffer(int newLength = -1);

    Char* m_pszData;
    int m_nLength;
    int m_nCapacity;

private:
    static Char s_empty[1];
};

template <typename Char>
Char TextBuffer<Char>::s_empty[1] = {Char()};

template <typename Char>
TextBuffer<Char>::TextBuffer() : m_pszData(s_empty), m_nLength(0), m_nCapacity(0)
{
}

template <typename Char>
TextBuffer<Char>::TextBuffer(const TextBuffer& other) : TextBuffer()
{
    Assign(other.m_pszData, other.m_nLength);
}

template <typename Char>
TextBuffer<Char>::~TextBuffer()
{
    if (m_nCapacity != 0)
        std::free(m_pszData);
}

template <typename Char>
TextBuffer<Char>& TextBuffer<Char>::operator=(const TextBuffer& other)
{
    if (this != &other)
        Assign(other.m_pszData, other.m_nLength);
    return *this;
}

template <typename Char>
void TextBuffer<Char>::Clear()
{
    if (m_nCapacity != 0)
        m_pszData[0] = Char();
    m_nLength = 0;
}

template <typename Char>
void TextBuffer<Char>::Assign(const Char* text, int length)
{
    if (length <= 0) {
        Clear();
        return;
    }
    Reserve(length, false);
    std::memmove(m_pszData, text, static_cast<size_t>(length) * sizeof(Char));
    m_pszData[length] = Char();
    m_nLength = length;
}

template <typename Char>
void TextBuffer<Char>::Append(const Char* text, int length)
{
    if (length <= 0)
        return;
    TextBuffer copy;
    copy.Assign(text, length);
    Reserve(m_nLength + length, true);
    std::memcpy(m_pszData + m_nLength, copy.m_pszData, (static_cast<size_t>(length) + 1) * sizeof(Char));
    m_nLength += length;
}

template <typename Char>
void TextBuffer<Char>::Reserve(int capacity, bool keep)
{
    if (capacity <= m_nCapacity)
        return;
    int grown = m_nCapacity * 2 > capacity ? m_nCapacity * 2 : capacity;
    Char* data = static_cast<Char*>(std::malloc((static_cast<size_t>(grown) + 1) * sizeof(Char)));
    if (data == nullptr)
        std::abort();
    if (keep)
        std::memcpy(data, m_pszData, (static_cast<size_t>(m_nLength) + 1) * sizeof(Char));
    else
        data[0] = Char();
    if (m_nCapacity != 0)
        std::free(m_pszData);
    m_pszData = data;
    m_nCapacity = grown;
}

template <typename Char>
Char* TextBuffer<Char>::GetBuffer(int minLength)
{
    int capacity = minLength > m_nLength ? minLength : m_nLength;
    Reserve(capacity > 0 ? capacity : 1, true);
    return m_pszData;
}

template <typename Char>
void TextBuffer<Char>::ReleaseBuffer(int newLength)
{
    // Still the shared empty text: nothing was asked for, nothing written.
    if (m_nCapacity == 0)
        return;
    if (newLength < 0 || newLength > m_nCapacity) {
        newLength = 0;
        while (newLength < m_nCapacity && m_pszData[newLength] != Char())
            ++newLength;
    }
    m_pszData[newLength] = Char();
    m_nLength = newLength;
}
