#include "ShortcutText.h"

namespace {

const size_t kTitleLimit = 255;

bool IsSurrogatePair(const std::wstring& text, size_t at)
{
    return at + 1 < text.size() && text[at] >= 0xD800 && text[at] <= 0xDBFF && text[at + 1] >= 0xDC00 &&
           text[at + 1] <= 0xDFFF;
}

}  // namespace

std::wstring LinkTitleOf(const std::wstring& entryName, AnsiSizeOfCharacter ansiSize)
{
    std::wstring title = entryName.substr(0, entryName.rfind(L'.'));
    size_t fitsInBytes = 0;
    size_t fitsInUnits = 0;
    size_t bytes = 0;
    bool held = true;
    for (size_t at = 0; at < title.size();) {
        size_t units = IsSurrogatePair(title, at) ? 2 : 1;
        int size = ansiSize(title.c_str() + at, static_cast<int>(units));
        held = held && size > 0;
        bytes += static_cast<size_t>(size);
        at += units;
        if (bytes <= kTitleLimit)
            fitsInBytes = at;
        if (at <= kTitleLimit)
            fitsInUnits = at;
    }
    return title.substr(0, held ? fitsInBytes : fitsInUnits);
}

std::wstring WorkingDirectoryOf(const std::wstring& target)
{
    size_t backslash = target.rfind(L'\\');
    return backslash == std::wstring::npos ? std::wstring() : target.substr(0, backslash);
}
