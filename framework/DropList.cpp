#include "DropList.h"

#include "ExactText.h"

bool DragQueryPath(HDROP hDrop, UINT nIndex, CString* path)
{
    wchar_t wide[MAX_PATH];
    if (::DragQueryFileW(hDrop, nIndex, nullptr, 0) >= MAX_PATH || ::DragQueryFileW(hDrop, nIndex, wide, MAX_PATH) == 0)
        return false;
    return AnsiPathFromWide(wide, path);
}
