#include "DropList.h"

#include "ExactText.h"

bool DragQueryWidePath(HDROP hDrop, UINT nIndex, wchar_t (&path)[MAX_PATH])
{
    return ::DragQueryFileW(hDrop, nIndex, nullptr, 0) < MAX_PATH && ::DragQueryFileW(hDrop, nIndex, path, MAX_PATH) > 0;
}

bool DragQueryPath(HDROP hDrop, UINT nIndex, CString* path)
{
    wchar_t wide[MAX_PATH];
    return DragQueryWidePath(hDrop, nIndex, wide) && AnsiPathFromWide(wide, path);
}
