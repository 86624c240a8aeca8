#include "Mbcs.h"
#include "MbcsStandIn.h"

#include <cstdlib>

namespace mbcs {

namespace {

// Test support, never in the program: a plain variable will do.
unsigned g_standInCodePage = 932;

}  // namespace

void SetStandInCodePage(unsigned codePage)
{
    // No other code page has rules here: a test under one would test nothing.
    if (codePage != 932 && codePage != 65001)
        std::abort();
    g_standInCodePage = codePage;
}

bool IsUtf8CodePage()
{
    return g_standInCodePage == 65001;
}

// Shift-JIS lead bytes, as code page 932 defines them; none under UTF-8, as
// the system answers there.
bool IsLeadByte(unsigned char byte)
{
    return g_standInCodePage == 932 && ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC));
}

}  // namespace mbcs
