#include "framework/AfxString.h"
#include "framework/WideString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>

namespace {

// CString and CStringW keep one rule for the buffer they hand out.
template <typename String>
class StringBuffer : public testing::Test {};

using Strings = testing::Types<CString, CStringW>;
TYPED_TEST_SUITE(StringBuffer, Strings);

template <typename String>
using CharOf = std::remove_const_t<std::remove_pointer_t<decltype(std::declval<String>().GetString())>>;

template <typename String>
std::basic_string<CharOf<String>> Text(const String& text)
{
    return std::basic_string<CharOf<String>>(text.GetString(), static_cast<size_t>(text.GetLength()));
}

template <typename Char>
std::basic_string<Char> Widened(const char* ascii)
{
    std::string narrow(ascii);
    return std::basic_string<Char>(narrow.begin(), narrow.end());
}

// Empty strings share one text until they hold text of their own: a write
// into an empty string's buffer must not reach the others.
TYPED_TEST(StringBuffer, TheBufferOfAnEmptyStringIsItsOwn)
{
    using Char = CharOf<TypeParam>;
    TypeParam before;
    TypeParam text;
    Char* buffer = text.GetBuffer(0);
    buffer[0] = Char('x');
    TypeParam after;
    const std::basic_string<Char> seenBefore = before.GetString();
    const std::basic_string<Char> seenAfter = after.GetString();
    // Put back before the checks: were the buffer shared, every empty string
    // of this process would read "x" from here on.
    buffer[0] = Char();
    EXPECT_EQ(std::basic_string<Char>(), seenBefore);
    EXPECT_EQ(std::basic_string<Char>(), seenAfter);
    text.ReleaseBuffer(0);
    EXPECT_TRUE(text.IsEmpty());
}

struct ReleaseCase {
    const char* what;
    // Written into the four units a fresh string's GetBuffer(4) gives;
    // shorter text is written with its zero.
    const char* written;
    int newLength;
    const char* text;
};

// A length past the room, like -1, takes the text up to the first zero
// within the room, and the whole room where there is none: nothing is read
// or written beyond it.
const ReleaseCase kReleaseCases[] = {
    {"-1, a zero written", "ab", -1, "ab"},
    {"-1, the room filled", "abcd", -1, "abcd"},
    {"a length within the room", "abcd", 2, "ab"},
    {"the whole room", "abcd", 4, "abcd"},
    {"past the room, a zero written", "ab", 5, "ab"},
    {"far past the room, a zero written", "ab", 1000, "ab"},
    {"past the room, the room filled", "abcd", 5, "abcd"},
};

TYPED_TEST(StringBuffer, ReleaseBufferStaysWithinTheRoom)
{
    using Char = CharOf<TypeParam>;
    for (const ReleaseCase& c : kReleaseCases) {
        SCOPED_TRACE(c.what);
        TypeParam text;
        Char* buffer = text.GetBuffer(4);
        const std::basic_string<Char> written = Widened<Char>(c.written);
        std::copy_n(written.c_str(), std::min<size_t>(written.size() + 1, 4), buffer);
        text.ReleaseBuffer(c.newLength);
        EXPECT_EQ(Widened<Char>(c.text), Text(text));
    }
}

}  // namespace
