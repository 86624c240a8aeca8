#pragma once
// The characters of a text as the fuzz targets' references see them, cut
// apart without the program's stepping code: Shift-JIS pairs under code
// page 932 (the stand-in's lead bytes), and under 65001 UTF-8 sequences
// judged by the code point they decode to.

#include "framework/Mbcs.h"

#include <algorithm>
#include <string>
#include <vector>

namespace reference {

// Every input is checked under each of these.
const unsigned kCodePages[] = {932, 65001};

// Some code point from low to high needs as many bytes as the sequence has
// (least is the first that does) and is neither a surrogate nor past
// U+10FFFF. A sequence the text ends inside gives a range: its missing bytes
// could hold any bits.
inline bool Utf8CodePointPossible(unsigned least, unsigned low, unsigned high)
{
    unsigned from = std::max(low, least);
    unsigned to = std::min(high, 0x10FFFFu);
    bool allSurrogates = from >= 0xD800 && to <= 0xDFFF;
    return from <= to && !allSurrogates;
}

// Bytes in the character at text[i]; 0 where the text ends inside it.
inline size_t CharacterLength(const std::string& text, size_t i, unsigned codePage)
{
    auto lead = static_cast<unsigned char>(text[i]);
    if (codePage == 932) {
        if (!mbcs::IsLeadByte(lead))
            return 1;
        return i + 1 < text.size() ? 2 : 0;
    }
    size_t length = lead >= 0xF8 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1)
        return 1;
    unsigned low = lead & (0x7Fu >> length);
    unsigned high = low;
    for (size_t k = 1; k < length; ++k) {
        unsigned bits = 0x00;
        unsigned span = 0x3F;
        if (i + k < text.size()) {
            auto byte = static_cast<unsigned char>(text[i + k]);
            if ((byte & 0xC0) != 0x80)
                return 1;
            bits = byte & 0x3Fu;
            span = bits;
        }
        low = low << 6 | bits;
        high = high << 6 | span;
    }
    unsigned least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (!Utf8CodePointPossible(least, low, high))
        return 1;
    return i + length <= text.size() ? length : 0;
}

// Where each character starts, as a scan over the zero-terminated text
// meets them: the bytes of a character the text ends inside come one by one.
inline std::vector<size_t> CharacterStarts(const std::string& text, unsigned codePage)
{
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size();) {
        starts.push_back(i);
        i += std::max<size_t>(CharacterLength(text, i, codePage), 1);
    }
    return starts;
}

// The text reads as whole characters to its end.
inline bool Whole(const std::string& text, unsigned codePage)
{
    for (size_t i = 0; i < text.size();) {
        size_t length = CharacterLength(text, i, codePage);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

// The longest prefix, within limit bytes, that read on its own is whole
// characters: a cut text reads back as it was cut.
inline std::string Fit(const std::string& text, size_t limit, unsigned codePage)
{
    for (size_t kept = std::min(limit, text.size());; --kept) {
        std::string prefix = text.substr(0, kept);
        if (Whole(prefix, codePage))
            return prefix;
    }
}

}  // namespace reference
