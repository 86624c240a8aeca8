// The multibyte scans over any bytes, under code page 932 and under UTF-8:
// ReverseFind and the trims, each against a plain reference that first cuts
// the text into characters and then works on whole characters.
//
// Input: byte 0 is the character searched for, then the text scanned (up
// to its first zero byte).
//
// Short run: part of ctest in the native preset. Longer, by hand:
//   scripts/fuzz TextScanFuzz 600

#include "ReferenceCharacters.h"
#include "framework/AfxString.h"
#include "framework/MbcsStandIn.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

bool IsSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

int ReferenceReverseFind(const std::string& text, char ch, unsigned codePage)
{
    int found = -1;
    for (size_t i : reference::CharacterStarts(text, codePage)) {
        if (text[i] == ch)
            found = static_cast<int>(i);
    }
    return found;
}

std::string ReferenceTrimLeft(const std::string& text)
{
    size_t first = 0;
    while (first < text.size() && IsSpace(text[first]))
        ++first;
    return text.substr(first);
}

// Only a one-byte character can be white space; a trail byte that looks
// like a space belongs to the character before it.
std::string ReferenceTrimRight(const std::string& text, unsigned codePage)
{
    std::vector<size_t> starts = reference::CharacterStarts(text, codePage);
    size_t keep = text.size();
    for (size_t n = starts.size(); n > 0; --n) {
        size_t start = starts[n - 1];
        bool single = start + 1 == keep;
        if (!single || !IsSpace(text[start]))
            break;
        keep = start;
    }
    return text.substr(0, keep);
}

void CheckSame(const CString& actual, const std::string& expected)
{
    Check(actual.GetLength() == static_cast<int>(expected.size()));
    Check(std::strlen(actual.GetString()) == expected.size());
    Check(expected == actual.GetString());
}

std::string TakeText(const std::uint8_t*& data, size_t& size, size_t limit)
{
    size_t length = limit < size ? limit : size;
    const void* zero = std::memchr(data, 0, length);
    size_t text = zero != nullptr ? static_cast<size_t>(static_cast<const std::uint8_t*>(zero) - data) : length;
    std::string taken(reinterpret_cast<const char*>(data), text);
    data += length;
    size -= length;
    return taken;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    char ch = static_cast<char>(data[0]);
    data += 1;
    size -= 1;
    std::string text = TakeText(data, size, size);
    const CString string(text.c_str());
    CheckSame(string, text);

    for (unsigned codePage : reference::kCodePages) {
        mbcs::SetStandInCodePage(codePage);
        if (ch != '\0')
            Check(string.ReverseFind(ch) == ReferenceReverseFind(text, ch, codePage));
        Check(string.ReverseFind('\\') == ReferenceReverseFind(text, '\\', codePage));

        CString left = string;
        CheckSame(left.TrimLeft(), ReferenceTrimLeft(text));
        CString right = string;
        CheckSame(right.TrimRight(), ReferenceTrimRight(text, codePage));
        // The original is untouched by trimming its copies.
        CheckSame(string, text);

    }
    return 0;
}
