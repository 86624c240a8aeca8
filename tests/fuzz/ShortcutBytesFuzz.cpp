// The shortcut byte reader over any bytes: whatever it hands back lies
// inside the input, the ID list ends in its terminator inside itself, the
// split-folder offset is where one of its items starts, and the ANSI
// environment path ends inside its field.
//
// Short run: part of ctest in the native preset. Longer, by hand:
//   scripts/fuzz ShortcutBytesFuzz 600

#include "classify/ShortcutBytes.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

bool Inside(const void* p, size_t size, const uint8_t* data, size_t dataSize)
{
    const uint8_t* at = static_cast<const uint8_t*>(p);
    return at >= data && at <= data + dataSize && size <= static_cast<size_t>(data + dataSize - at);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StoredTarget target;
    if (!ReadStoredTarget(data, size, &target))
        return 0;
    if (target.pIdList != nullptr) {
        Check(Inside(target.pIdList, target.nIdListSize, data, size));
        size_t end = 0;
        while (end + 2 <= target.nIdListSize && (target.pIdList[end] | target.pIdList[end + 1] << 8) != 0)
            end += target.pIdList[end] | target.pIdList[end + 1] << 8;
        Check(end + 2 <= target.nIdListSize);
    } else {
        Check(target.folder == SplitFolder::None);
    }
    if (target.folder != SplitFolder::None) {
        size_t at = 0;
        while (at < target.nBelowFolder) {
            size_t item = target.pIdList[at] | target.pIdList[at + 1] << 8;
            Check(item != 0);
            at += item;
        }
        Check(at == target.nBelowFolder && at + 2 <= target.nIdListSize);
    }
    if (target.pszEnvironmentPathAnsi != nullptr) {
        const void* end = std::memchr(target.pszEnvironmentPathAnsi, '\0', 260);
        Check(end != nullptr && Inside(target.pszEnvironmentPathAnsi, 260, data, size));
    }
    Check(target.strEnvironmentPath.GetLength() < 260);
    return 0;
}
