// The names of incomplete copies over any text: a name is taken for one of
// Fenlow's own only when it is exactly what that owner's name would be, so
// nothing else in a staging folder is ever removed as a leftover.
//
// Input: UTF-16 units, two bytes each, low byte first (a zero unit ends the
// name).
//
// Short run: part of ctest in the native preset. Longer, by hand:
//   scripts/fuzz StagedNameFuzz 600

#include "classify/StagedName.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<wchar_t> name;
    for (size_t i = 0; i + 1 < size; i += 2) {
        wchar_t unit = static_cast<wchar_t>(data[i] | data[i + 1] << 8);
        if (unit == 0)
            break;
        name.push_back(unit);
    }
    name.push_back(L'\0');
    CopyOwner owner;
    if (ParseStagedName(name.data(), &owner))
        Check(StagedNameOf(owner) == name.data());
    return 0;
}
