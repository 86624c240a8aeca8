#pragma once
// Tables whose cases each run under the rules of their own code page, and
// the bytes they are made of.

#include "framework/MbcsStandIn.h"

#include <gtest/gtest.h>

#include <string>

// A case names its code page, 932 or 65001, in codePage. The stand-in is
// back at 932 afterwards, where every other test expects it.
template <typename Case>
class CodePageTest : public testing::TestWithParam<Case> {
protected:
    void SetUp() override { mbcs::SetStandInCodePage(this->GetParam().codePage); }
    void TearDown() override { mbcs::SetStandInCodePage(932); }
};

// UTF-8: "表" U+8868 is E8 A1 A8, "😀" U+1F600 is F0 9F 98 80.
const std::string kThreeByteUtf8 = "\xE8\xA1\xA8";
const std::string kFourByteUtf8 = "\xF0\x9F\x98\x80";

inline std::string Repeat(const std::string& unit, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += unit;
    return text;
}
