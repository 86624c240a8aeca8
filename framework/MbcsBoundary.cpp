#include "Mbcs.h"

#include <climits>

namespace mbcs {

namespace {

// Bytes in the UTF-8 character at text, of which at most available are
// there: more than available when the text ends inside it. The second
// byte's range is narrowed after E0, ED, F0 and F4, so that no overlong
// form, surrogate or code point past U+10FFFF counts as a character: each
// of their bytes stands alone, as any malformed byte does. No continuation
// byte is zero, so a terminating zero ends a sequence too.
int Utf8Length(const char* text, int available)
{
    auto lead = static_cast<unsigned char>(text[0]);
    int length = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
    int low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    int high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    for (int i = 1; i < length && i < available; ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte < low || byte > high)
            return 1;
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

// A UTF-8 sequence shows where it starts wherever reading begins, so the
// text is cut at the end and then loses the sequence it ends inside. Again
// after that: a lead byte that stood alone only because the byte after it
// broke its sequence would now start one, and the prefix, read back, would
// lose it then.
int FitUtf8(const char* text, int end)
{
    int fitted = end;
    for (int start = fitted - 1; start >= 0 && start >= fitted - 3; --start) {
        if (Utf8Length(text + start, fitted - start) > fitted - start)
            fitted = start;
    }
    return fitted;
}

int FitDoubleByte(const char* text, int end)
{
    int fitted = 0;
    while (fitted < end) {
        int step = IsLeadByte(static_cast<unsigned char>(text[fitted])) ? 2 : 1;
        if (fitted + step > end)
            break;
        fitted += step;
    }
    return fitted;
}

}  // namespace

const char* Next(const char* p)
{
    if (*p == '\0')
        return p;
    if (IsUtf8CodePage())
        return p + Utf8Length(p, INT_MAX);
    if (IsLeadByte(static_cast<unsigned char>(*p)) && p[1] != '\0')
        return p + 2;
    return p + 1;
}

int FitOnBoundary(const char* text, int length, int limit)
{
    int end = length < limit ? length : limit;
    return IsUtf8CodePage() ? FitUtf8(text, end) : FitDoubleByte(text, end);
}

}  // namespace mbcs
