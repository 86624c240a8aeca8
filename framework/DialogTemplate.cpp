#include "DialogTemplate.h"

#include <cstring>

namespace {

template <typename T>
T At(const BYTE* data, DWORD offset)
{
    T value;
    std::memcpy(&value, data + offset, sizeof value);
    return value;
}

// Steps over a terminated UTF-16 string; false if it runs past the end.
bool SkipString(const BYTE* data, DWORD size, DWORD* offset)
{
    for (; *offset + 2 <= size; *offset += 2) {
        if (At<WORD>(data, *offset) == 0) {
            *offset += 2;
            return true;
        }
    }
    return false;
}

// Steps over a menu or class field: nothing, an ordinal or a name.
bool SkipNameOrOrdinal(const BYTE* data, DWORD size, DWORD* offset)
{
    if (*offset + 2 > size)
        return false;
    WORD first = At<WORD>(data, *offset);
    if (first == 0) {
        *offset += 2;
        return true;
    }
    if (first == 0xFFFF) {
        *offset += 4;
        return *offset <= size;
    }
    return SkipString(data, size, offset);
}

}  // namespace

bool ReadDialogTemplateHeader(HINSTANCE instance, UINT nIDTemplate, DialogTemplateHeader* header)
{
    HRSRC resource = ::FindResourceA(instance, MAKEINTRESOURCEA(nIDTemplate), MAKEINTRESOURCEA(5));
    HGLOBAL loaded = resource != nullptr ? ::LoadResource(instance, resource) : nullptr;
    const BYTE* data = loaded != nullptr ? static_cast<const BYTE*>(::LockResource(loaded)) : nullptr;
    DWORD size = data != nullptr ? ::SizeofResource(instance, resource) : 0;
    if (size < 4)
        return false;
    header->extended = At<WORD>(data, 0) == 1 && At<WORD>(data, 2) == 0xFFFF;
    DWORD base = header->extended ? 8 : 0;
    if (size < base + 18)
        return false;
    header->exStyle = At<DWORD>(data, header->extended ? 8 : 4);
    header->style = At<DWORD>(data, header->extended ? 12 : 0);
    header->itemCount = At<WORD>(data, base + 8);
    header->x = At<short>(data, base + 10);
    header->y = At<short>(data, base + 12);
    header->cx = At<short>(data, base + 14);
    header->cy = At<short>(data, base + 16);

    DWORD offset = base + 18;
    if (!SkipNameOrOrdinal(data, size, &offset) || !SkipNameOrOrdinal(data, size, &offset))
        return false;
    DWORD captionOffset = offset;
    if (!SkipString(data, size, &offset))
        return false;
    // Templates are WORD-aligned, so the caption is a readable wchar_t string.
    header->caption = reinterpret_cast<const wchar_t*>(data + captionOffset);
    return true;
}
