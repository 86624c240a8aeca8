/*
 * Answers the code-page questions of Mbcs.h from the system's ANSI code page.
 */
#include "Mbcs.h"

#include <windows.h>

namespace mbcs {

bool IsUtf8CodePage()
{
    return GetACP() == CP_UTF8;
}

bool IsLeadByte(unsigned char byte)
{
    return IsDBCSLeadByte(byte) != FALSE;
}

}  // namespace mbcs
