#include "classify/StagedName.h"

#include <gtest/gtest.h>

namespace {

TEST(StagedName, TellsItsOwnerBack)
{
    const CopyOwner owners[] = {{0, 0, 0}, {0x1234, 0x01dc2a7b3c4d5e6full, 0x9a}, {0xFFFFFFFF, ~0ull, 0xFFFFFFFF}};
    for (const CopyOwner& owner : owners) {
        CStringW name = StagedNameOf(owner);
        EXPECT_EQ(kStagedNameLength, name.GetLength());
        CopyOwner parsed = {1, 1, 1};
        ASSERT_TRUE(ParseStagedName(name, &parsed)) << name.GetLength();
        EXPECT_EQ(owner.nProcessId, parsed.nProcessId);
        EXPECT_EQ(owner.nProcessStart, parsed.nProcessStart);
        EXPECT_EQ(owner.nThreadId, parsed.nThreadId);
    }
    EXPECT_STREQ(L"00001234-01dc2a7b3c4d5e6f-0000009a.part", StagedNameOf({0x1234, 0x01dc2a7b3c4d5e6full, 0x9a}));
}

// Only Fenlow's own names are ever taken for leftovers.
TEST(StagedName, NoOtherNameIsOne)
{
    const wchar_t* others[] = {
        L"",
        L"notes.txt",
        L"00001234-01dc2a7b3c4d5e6f-0000009a",            // no extension
        L"00001234-01dc2a7b3c4d5e6f-0000009a.part.txt",   // more after it
        L"00001234-01dc2a7b3c4d5e6f-0000009a.PART",       // another extension
        L"00001234-01DC2A7B3C4D5E6F-0000009A.part",       // capitals
        L"0001234-01dc2a7b3c4d5e6f-0000009a.part",        // a digit short
        L"000012345-01dc2a7b3c4d5e6f-0000009a.part",      // a digit over
        L"00001234_01dc2a7b3c4d5e6f_0000009a.part",       // other separators
        L"0000123g-01dc2a7b3c4d5e6f-0000009a.part",       // not hex
        L"00001234-01dc2a7b3c4d5e6f-0000009",             // cut short
        L"desktop.ini",
    };
    for (const wchar_t* name : others) {
        CopyOwner owner;
        EXPECT_FALSE(ParseStagedName(name, &owner)) << CStringW(name).GetLength();
    }
}

}  // namespace
