#include "ShortcutText.h"

namespace {

const int kTitleLimit = 255;

bool IsSurrogatePair(const CStringW& text, int at)
{
    return at + 1 < text.GetLength() && text[at] >= 0xD800 && text[at] <= 0xDBFF && text[at + 1] >= 0xDC00 &&
           text[at + 1] <= 0xDFFF;
}

}  // namespace

CStringW LinkTitleOf(const CStringW& entryName, AnsiSizeOfCharacter ansiSize)
{
    int dot = entryName.ReverseFind(L'.');
    CStringW title = dot < 0 ? entryName : entryName.Left(dot);
    int fitsInBytes = 0;
    int fitsInUnits = 0;
    int bytes = 0;
    bool held = true;
    for (int at = 0; at < title.GetLength();) {
        int units = IsSurrogatePair(title, at) ? 2 : 1;
        int size = ansiSize(title.GetString() + at, units);
        held = held && size > 0;
        bytes += size;
        at += units;
        if (bytes <= kTitleLimit)
            fitsInBytes = at;
        if (at <= kTitleLimit)
            fitsInUnits = at;
    }
    return title.Left(held ? fitsInBytes : fitsInUnits);
}

CStringW WorkingDirectoryOf(const CStringW& target)
{
    int backslash = target.ReverseFind(L'\\');
    return backslash < 0 ? CStringW() : target.Left(backslash);
}
