#include "framework/WideString.h"

#include <gtest/gtest.h>

namespace {

TEST(CStringW, ScansEveryUnitAsItIs)
{
    CStringW path(L"C:\\\u8868\\caf\u00e9 \xD83D\xDE00.txt");
    EXPECT_EQ(4, path.ReverseFind(L'\\'));
    EXPECT_EQ(-1, path.ReverseFind(L'/'));
    EXPECT_EQ(12, path.ReverseFind(L'.'));
    EXPECT_EQ(-1, path.FindOneOf(L"*?"));
    EXPECT_EQ(2, path.FindOneOf(L"\\."));
    EXPECT_STREQ(L"C:\\\u8868", path.Left(4));
    EXPECT_STREQ(L".txt", path.Right(4));
    EXPECT_STREQ(path, path.Left(100));
    EXPECT_STREQ(path, path.Right(100));
    EXPECT_STREQ(L"", path.Left(0));
    EXPECT_EQ(16, path.GetLength());  // the emoji is two units
}

TEST(CStringW, JoinsAndCompares)
{
    CStringW folder(L"C:\\classes");
    CStringW joined = folder + L"\\" + CStringW(L"docs");
    EXPECT_STREQ(L"C:\\classes\\docs", joined);
    EXPECT_TRUE(joined == L"C:\\classes\\docs");
    EXPECT_TRUE(joined != L"C:\\classes");
    joined += joined.GetString() + 3;  // a text inside the string itself
    EXPECT_STREQ(L"C:\\classes\\docsclasses\\docs", joined);
    CStringW empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_STREQ(L"x", L"x" + empty);
    empty = joined;
    EXPECT_STREQ(joined, empty);
    CStringW null(static_cast<const wchar_t*>(nullptr));
    EXPECT_TRUE(null.IsEmpty());
}

TEST(CStringW, BufferTakesWhatIsWrittenIntoIt)
{
    CStringW text;
    wchar_t* buffer = text.GetBuffer(5);
    for (int i = 0; i < 5; ++i)
        buffer[i] = static_cast<wchar_t>(L'a' + i);
    text.ReleaseBuffer(5);
    EXPECT_STREQ(L"abcde", text);
    text.GetBuffer(8)[2] = L'\0';
    text.ReleaseBuffer();
    EXPECT_STREQ(L"ab", text);
    EXPECT_EQ(2, text.GetLength());
}

}  // namespace
