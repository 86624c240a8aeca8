#include "DropList.h"

bool DragQueryWidePath(HDROP hDrop, UINT nIndex, wchar_t (&path)[MAX_PATH])
{
    return ::DragQueryFileW(hDrop, nIndex, nullptr, 0) < MAX_PATH && ::DragQueryFileW(hDrop, nIndex, path, MAX_PATH) > 0;
}
