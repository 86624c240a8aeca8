#include "ShortcutBytes.h"

#include <cstring>

namespace {

const size_t kHeaderSize = 76;
const unsigned kHasIdList = 0x1;
const unsigned kHasLinkInfo = 0x2;
const unsigned kHasName = 0x4;
const unsigned kHasUnicode = 0x80;
const unsigned kHasIconLocation = 0x40;

const unsigned kEnvironmentBlock = 0xA0000001;
const unsigned kSpecialFolderBlock = 0xA0000005;
const unsigned kKnownFolderBlock = 0xA000000B;
const size_t kEnvironmentBlockSize = 0x314;
const size_t kEnvironmentAnsiSize = 260;
const size_t kSpecialFolderBlockSize = 0x10;
const size_t kKnownFolderBlockSize = 0x1C;

// The shell link class, {00021401-0000-0000-C000-000000000046}, as stored.
const unsigned char kShellLinkClass[16] = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                           0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

struct KnownFolder {
    unsigned char id[16];
    SplitFolder folder;
};

// The known folders (as stored: the first three fields little-endian) that
// differ between the views; the "X64" ones name the 64-bit folder anywhere.
const KnownFolder kSplitKnownFolders[] = {
    // FOLDERID_ProgramFiles {905E63B6-C1BF-494E-B29C-65B732D3D21A}
    {{0xB6, 0x63, 0x5E, 0x90, 0xBF, 0xC1, 0x4E, 0x49, 0xB2, 0x9C, 0x65, 0xB7, 0x32, 0xD3, 0xD2, 0x1A},
     SplitFolder::ProgramFiles},
    // FOLDERID_ProgramFilesX64 {6D809377-6AF0-444B-8957-A3773F02200E}
    {{0x77, 0x93, 0x80, 0x6D, 0xF0, 0x6A, 0x4B, 0x44, 0x89, 0x57, 0xA3, 0x77, 0x3F, 0x02, 0x20, 0x0E},
     SplitFolder::ProgramFiles},
    // FOLDERID_ProgramFilesCommon {F7F1ED05-9F6D-47A2-AAAE-29D317C6F066}
    {{0x05, 0xED, 0xF1, 0xF7, 0x6D, 0x9F, 0xA2, 0x47, 0xAA, 0xAE, 0x29, 0xD3, 0x17, 0xC6, 0xF0, 0x66},
     SplitFolder::CommonFiles},
    // FOLDERID_ProgramFilesCommonX64 {6365D5A7-0F0D-45E5-87F6-0DA56B6A4F7D}
    {{0xA7, 0xD5, 0x65, 0x63, 0x0D, 0x0F, 0xE5, 0x45, 0x87, 0xF6, 0x0D, 0xA5, 0x6B, 0x6A, 0x4F, 0x7D},
     SplitFolder::CommonFiles},
    // FOLDERID_System {1AC14E77-02E7-4E5D-B744-2EB1AE5198B7}
    {{0x77, 0x4E, 0xC1, 0x1A, 0xE7, 0x02, 0x5D, 0x4E, 0xB7, 0x44, 0x2E, 0xB1, 0xAE, 0x51, 0x98, 0xB7},
     SplitFolder::System},
};

SplitFolder SpecialFolder(unsigned csidl)
{
    switch (csidl) {
    case 0x25:  // CSIDL_SYSTEM
        return SplitFolder::System;
    case 0x26:  // CSIDL_PROGRAM_FILES
        return SplitFolder::ProgramFiles;
    case 0x2B:  // CSIDL_PROGRAM_FILES_COMMON
        return SplitFolder::CommonFiles;
    default:
        return SplitFolder::None;
    }
}

class Reader {
public:
    Reader(const unsigned char* bytes, size_t size) : m_bytes(bytes), m_size(size) {}

    bool Has(size_t at, size_t count) const { return at <= m_size && count <= m_size - at; }
    unsigned Word(size_t at) const { return m_bytes[at] | m_bytes[at + 1] << 8; }
    unsigned Dword(size_t at) const { return Word(at) | Word(at + 2) << 16; }
    const unsigned char* At(size_t at) const { return m_bytes + at; }

private:
    const unsigned char* m_bytes;
    size_t m_size;
};

// Steps through the ID list's items, handing visit the offset where each
// one after the first starts (the terminator's, last). True when the items
// end in a terminator inside the list: the shell reads up to it.
template <typename Visit>
bool WalkItems(const unsigned char* idList, size_t size, Visit visit)
{
    size_t at = 0;
    while (at + 2 <= size) {
        size_t itemSize = idList[at] | idList[at + 1] << 8;
        if (itemSize == 0)
            return true;
        at += itemSize;
        visit(at);
    }
    return false;
}

bool IsTerminated(const unsigned char* idList, size_t size)
{
    return WalkItems(idList, size, [](size_t) {});
}

// An offset into the ID list counts only where an item starts, and only
// below the list's first item.
bool IsItemStart(const unsigned char* idList, size_t size, size_t offset)
{
    bool start = false;
    WalkItems(idList, size, [&](size_t at) { start = start || (at == offset && at + 2 <= size); });
    return start;
}

CStringW Utf16Text(const unsigned char* bytes, size_t maxUnits)
{
    CStringW text;
    wchar_t* buffer = text.GetBuffer(static_cast<int>(maxUnits));
    size_t units = 0;
    while (units < maxUnits && (bytes[2 * units] | bytes[2 * units + 1]) != 0) {
        buffer[units] = static_cast<wchar_t>(bytes[2 * units] | bytes[2 * units + 1] << 8);
        ++units;
    }
    text.ReleaseBuffer(static_cast<int>(units));
    return units < maxUnits ? text : CStringW();
}

bool EqualsNoCase(const wchar_t* text, int length, const wchar_t* name)
{
    for (int i = 0; i < length; ++i) {
        wchar_t ch = text[i];
        if (ch >= L'a' && ch <= L'z')
            ch = static_cast<wchar_t>(ch - L'a' + L'A');
        wchar_t want = name[i];
        if (want >= L'a' && want <= L'z')
            want = static_cast<wchar_t>(want - L'a' + L'A');
        if (want == L'\0' || ch != want)
            return false;
    }
    return name[length] == L'\0';
}

}  // namespace

bool ReadStoredTarget(const unsigned char* bytes, size_t size, StoredTarget* target)
{
    Reader link(bytes, size);
    if (!link.Has(0, kHeaderSize) || link.Dword(0) != kHeaderSize ||
        std::memcmp(link.At(4), kShellLinkClass, sizeof kShellLinkClass) != 0)
        return false;
    unsigned flags = link.Dword(20);
    size_t at = kHeaderSize;
    if (flags & kHasIdList) {
        if (!link.Has(at, 2) || !link.Has(at + 2, link.Word(at)))
            return true;
        if (IsTerminated(link.At(at + 2), link.Word(at))) {
            target->pIdList = link.At(at + 2);
            target->nIdListSize = link.Word(at);
        }
        at += 2 + link.Word(at);
    }
    if (flags & kHasLinkInfo) {
        if (!link.Has(at, 4) || link.Dword(at) < 4)
            return true;
        at += link.Dword(at);
    }
    // Name, relative path, working directory, arguments, icon location.
    for (unsigned field = kHasName; field <= kHasIconLocation; field <<= 1) {
        if ((flags & field) == 0)
            continue;
        if (!link.Has(at, 2))
            return true;
        at += 2 + link.Word(at) * ((flags & kHasUnicode) ? 2 : 1);
    }
    // The extra blocks, up to one shorter than a block's own size field.
    const unsigned char* knownFolder = nullptr;
    size_t knownFolderBelow = 0;
    SplitFolder specialFolder = SplitFolder::None;
    size_t specialFolderBelow = 0;
    while (link.Has(at, 4) && link.Dword(at) >= 8 && link.Has(at, link.Dword(at))) {
        size_t blockSize = link.Dword(at);
        unsigned signature = link.Dword(at + 4);
        if (signature == kEnvironmentBlock && blockSize >= kEnvironmentBlockSize) {
            target->strEnvironmentPath = Utf16Text(link.At(at + 8 + kEnvironmentAnsiSize), kEnvironmentAnsiSize);
            const char* ansi = reinterpret_cast<const char*>(link.At(at + 8));
            if (std::memchr(ansi, '\0', kEnvironmentAnsiSize) != nullptr && ansi[0] != '\0')
                target->pszEnvironmentPathAnsi = ansi;
        } else if (signature == kKnownFolderBlock && blockSize >= kKnownFolderBlockSize) {
            knownFolder = link.At(at + 8);
            knownFolderBelow = link.Dword(at + 24);
        } else if (signature == kSpecialFolderBlock && blockSize >= kSpecialFolderBlockSize) {
            specialFolder = SpecialFolder(link.Dword(at + 8));
            specialFolderBelow = link.Dword(at + 12);
        }
        at += blockSize;
    }
    if ((flags & kHasIdList) == 0)
        return true;
    // Where both are there the known folder is the newer word on it.
    SplitFolder folder = specialFolder;
    size_t below = specialFolderBelow;
    if (knownFolder != nullptr) {
        folder = SplitFolder::None;
        below = knownFolderBelow;
        for (const KnownFolder& split : kSplitKnownFolders) {
            if (std::memcmp(knownFolder, split.id, sizeof split.id) == 0)
                folder = split.folder;
        }
    }
    if (folder != SplitFolder::None && target->pIdList != nullptr &&
        IsItemStart(target->pIdList, target->nIdListSize, below)) {
        target->folder = folder;
        target->nBelowFolder = below;
    }
    return true;
}

CStringW WithSixtyFourBitVariables(const CStringW& path)
{
    CStringW result;
    int at = 0;
    while (at < path.GetLength()) {
        int open = at;
        while (open < path.GetLength() && path[open] != L'%')
            ++open;
        result += path.Left(open).Right(open - at);
        if (open == path.GetLength())
            break;
        int close = open + 1;
        while (close < path.GetLength() && path[close] != L'%')
            ++close;
        if (close == path.GetLength()) {
            result += path.Right(path.GetLength() - open);
            break;
        }
        const wchar_t* name = path.GetString() + open + 1;
        int length = close - open - 1;
        if (EqualsNoCase(name, length, L"ProgramFiles"))
            result += L"%ProgramW6432%";
        else if (EqualsNoCase(name, length, L"CommonProgramFiles"))
            result += L"%CommonProgramW6432%";
        else
            result += path.Left(close + 1).Right(close + 1 - open);
        at = close + 1;
    }
    return result;
}
