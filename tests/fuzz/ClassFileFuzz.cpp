// Any bytes read as a class file, under code page 932 and under UTF-8: every
// field must come out as the reference reads it (terminated, within its
// field's capacity, on a character boundary), saving it again must give the
// same layout back, and a folder's text saved as a class name must be cut
// as the reference cuts it. An overflow that stays inside a struct is
// invisible to the sanitizers, hence the checks.
//
// Short run: part of ctest in the native preset. Longer, by hand:
//   scripts/fuzz ClassFileFuzz 600

#include "ReferenceCharacters.h"
#include "framework/MbcsStandIn.h"
#include "store/ClassFileCodec.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckSame(const CString& actual, const std::string& expected)
{
    Check(actual.GetLength() == static_cast<int>(expected.size()));
    Check(std::strlen(actual.GetString()) == expected.size());
    Check(expected == actual.GetString());
}

// The text up to the field's first zero or its capacity, less a character
// it ends inside.
std::string ReferenceField(const unsigned char* field, int size, unsigned codePage)
{
    size_t capacity = static_cast<size_t>(size) - 1;
    const void* zero = std::memchr(field, 0, capacity);
    size_t length = zero != nullptr ? static_cast<size_t>(static_cast<const unsigned char*>(zero) - field) : capacity;
    return reference::Fit(std::string(reinterpret_cast<const char*>(field), length), capacity, codePage);
}

void CheckRead(const ClassLayout& layout, const unsigned char* bytes, unsigned codePage)
{
    CheckSame(layout.strBaseFolder, ReferenceField(bytes, kBaseFolderField, codePage));
    for (int number = 1; number <= kClassCount; ++number) {
        const ClassRecord& record = layout.records[number - 1];
        const unsigned char* in = bytes + ClassRecordOffset(number);
        CheckSame(record.strName, ReferenceField(in + kClassNameOffset, kClassNameField, codePage));
        CheckSame(record.strFolder, ReferenceField(in + kClassFolderOffset, kClassFolderField, codePage));
    }
}

// The text, then zeros to the end of the field.
void CheckField(const unsigned char* field, int size, const std::string& text)
{
    Check(text.size() < static_cast<size_t>(size));
    Check(std::memcmp(field, text.data(), text.size()) == 0);
    for (const unsigned char* p = field + text.size(); p < field + size; ++p)
        Check(*p == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    // A short input stands for a file cut short, padded as the buffer was.
    unsigned char bytes[kClassFileSize] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);

    for (unsigned codePage : reference::kCodePages) {
        mbcs::SetStandInCodePage(codePage);
        ClassLayout layout;
        DecodeClassFile(bytes, &layout);
        CheckRead(layout, bytes, codePage);

        unsigned char saved[kClassFileSize];
        std::memset(saved, 0xCC, sizeof saved);
        EncodeClassFile(layout, saved);
        CheckField(saved, kBaseFolderField, layout.strBaseFolder.GetString());
        for (int number = 1; number <= kClassCount; ++number) {
            const ClassRecord& record = layout.records[number - 1];
            const unsigned char* out = saved + ClassRecordOffset(number);
            CheckField(out + kClassNameOffset, kClassNameField, record.strName.GetString());
            CheckField(out + kClassFolderOffset, kClassFolderField, record.strFolder.GetString());
        }

        ClassLayout again;
        DecodeClassFile(saved, &again);
        Check(again.strBaseFolder == layout.strBaseFolder);
        for (int i = 0; i < kClassCount; ++i) {
            Check(again.records[i].nNumber == layout.records[i].nNumber);
            Check(again.records[i].strName == layout.records[i].strName);
            Check(again.records[i].strFolder == layout.records[i].strFolder);
        }

        // Folder texts are up to 259 bytes: as names they are cut to 31.
        ClassLayout renamed = layout;
        for (ClassRecord& record : renamed.records)
            record.strName = record.strFolder;
        EncodeClassFile(renamed, saved);
        for (int number = 1; number <= kClassCount; ++number) {
            std::string folder = layout.records[number - 1].strFolder.GetString();
            CheckField(saved + ClassRecordOffset(number) + kClassNameOffset, kClassNameField,
                       reference::Fit(folder, kClassNameField - 1, codePage));
        }
    }
    return 0;
}
