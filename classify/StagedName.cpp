#include "StagedName.h"

const wchar_t kStagingFolderName[] = L".fenlow-incomplete";

namespace {

const wchar_t kDigits[] = L"0123456789abcdef";
const wchar_t kExtension[] = L".part";

wchar_t* PutHex(wchar_t* out, unsigned long long value, int digits)
{
    for (int digit = digits - 1; digit >= 0; --digit, value >>= 4)
        out[digit] = kDigits[value & 0xF];
    return out + digits;
}

// Exactly digits lower-case hex digits.
bool TakeHex(const wchar_t*& in, int digits, unsigned long long* value)
{
    *value = 0;
    for (int digit = 0; digit < digits; ++digit, ++in) {
        wchar_t c = *in;
        int nibble = c >= L'0' && c <= L'9' ? c - L'0' : c >= L'a' && c <= L'f' ? c - L'a' + 10 : -1;
        if (nibble < 0)
            return false;
        *value = *value << 4 | static_cast<unsigned long long>(nibble);
    }
    return true;
}

}  // namespace

CStringW StagedNameOf(const CopyOwner& owner)
{
    wchar_t name[kStagedNameLength + 1];
    wchar_t* out = PutHex(name, owner.nProcessId, 8);
    *out++ = L'-';
    out = PutHex(out, owner.nProcessStart, 16);
    *out++ = L'-';
    out = PutHex(out, owner.nThreadId, 8);
    for (const wchar_t* extension = kExtension; *extension != L'\0';)
        *out++ = *extension++;
    *out = L'\0';
    return name;
}

bool ParseStagedName(const wchar_t* name, CopyOwner* owner)
{
    unsigned long long processId = 0, start = 0, threadId = 0;
    const wchar_t* in = name;
    if (!TakeHex(in, 8, &processId) || *in++ != L'-' || !TakeHex(in, 16, &start) || *in++ != L'-' ||
        !TakeHex(in, 8, &threadId) || CStringW(in) != kExtension)
        return false;
    owner->nProcessId = static_cast<unsigned long>(processId);
    owner->nProcessStart = start;
    owner->nThreadId = static_cast<unsigned long>(threadId);
    return true;
}
