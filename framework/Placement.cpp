/*
 * Centres the window on its owner, then pushes it back inside the work area.
 */
#include "Placement.h"

ScreenPoint CentreInWorkArea(const ScreenRect& owner, int width, int height, const ScreenRect& workArea)
{
    ScreenPoint corner = {(owner.left + owner.right - width) / 2, (owner.top + owner.bottom - height) / 2};
    if (corner.x + width > workArea.right)
        corner.x = workArea.right - width;
    if (corner.y + height > workArea.bottom)
        corner.y = workArea.bottom - height;
    // Left and top are checked last, so a window larger than the work area keeps its top-left
    // corner inside it.
    if (corner.x < workArea.left)
        corner.x = workArea.left;
    if (corner.y < workArea.top)
        corner.y = workArea.top;
    return corner;
}
