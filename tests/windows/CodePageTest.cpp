#include "tests/windows/Support.h"

#include <cstdlib>
#include <iostream>

namespace {

// Wine takes the code page from the locale and stays at 1252, saying
// nothing, where the locale is missing: the run names the code page it set
// up for, and a different one fails here rather than passing the tests
// meant for it unnoticed.
TEST(CodePage, IsTheOneTheRunSetUp)
{
    std::cout << "ANSI code page " << ::GetACP() << std::endl;
    const char* expected = std::getenv("FENLOW_CODE_PAGE");
    if (expected == nullptr || *expected == '\0')
        GTEST_SKIP() << "FENLOW_CODE_PAGE names no code page for this run";
    EXPECT_EQ(std::strtoul(expected, nullptr, 10), ::GetACP()) << "is the locale for code page " << expected
                                                               << " generated?";
}

}  // namespace
