#pragma once
// Character rules of the ANSI code page: double-byte lead and trail bytes,
// or whole UTF-8 sequences where the code page is 65001. Plain C++: the
// Windows build asks the system; native builds use a stand-in that follows
// code page 932 or 65001, so scans can be tested on Linux over the same
// bytes Windows sees.

namespace mbcs {

// The system's answers.
bool IsUtf8CodePage();
bool IsLeadByte(unsigned char byte);  // no byte is one under UTF-8

// The next character after p. A byte that starts no whole character before
// the terminating zero counts as one byte: a lead byte without its trail, a
// stray or malformed UTF-8 byte. So a step never runs past the end, and
// under UTF-8 never takes an ASCII byte along.
const char* Next(const char* p);

// Length in bytes of the longest prefix of text, at most limit bytes, that
// read on its own ends on a character boundary, so a prefix saved and read
// back stays as it is. A character the limit would cut is left out, and so
// is a character the text ends in the middle of (a lead byte without its
// trail, the start of a UTF-8 sequence).
int FitOnBoundary(const char* text, int length, int limit);

}  // namespace mbcs
