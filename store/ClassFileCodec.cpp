/*
 * Converts a class layout to and from the class file's fixed bytes: Encode and Decode walk the
 * base folder field and then the eight records at ClassRecordOffset, and every string goes through
 * PutClassFileField or GetClassFileField, which both pass their lengths through
 * mbcs::FitOnBoundary.
 */
#include "ClassFileCodec.h"

#include "../framework/Mbcs.h"

#include <cstdint>
#include <cstring>

void PutClassFileField(unsigned char* field, int size, const CString& text)
{
    // Zeroing the whole field first leaves every byte after the text zero; with a limit of size -
    // 1, at most 31 bytes of a 32-byte name field are copied, so its last byte stays zero.
    std::memset(field, 0, static_cast<size_t>(size));
    int length = mbcs::FitOnBoundary(text, text.GetLength(), size - 1);
    std::memcpy(field, text.GetString(), static_cast<size_t>(length));
}

CString GetClassFileField(const unsigned char* field, int size)
{
    const char* text = reinterpret_cast<const char*>(field);
    int length = 0;
    // Stops at the first zero or at size - 1, so a field with no zero at all still yields at most
    // size - 1 bytes.
    while (length < size - 1 && text[length] != '\0')
        ++length;
    return CString(text, mbcs::FitOnBoundary(text, length, length));
}

void EncodeClassFile(const ClassLayout& layout, unsigned char* bytes)
{
    PutClassFileField(bytes, kBaseFolderField, layout.strBaseFolder);
    for (int number = 1; number <= kClassCount; ++number) {
        const ClassRecord& record = layout.Record(number);
        // Class 2's record starts at 260 + 296 = 556.
        unsigned char* out = bytes + ClassRecordOffset(number);
        // Four bytes, lowest first, taken through uint32 so a negative number keeps its bits: 3 is
        // written as 03 00 00 00, and Decode reverses this.
        auto value = static_cast<std::uint32_t>(record.nNumber);
        for (int i = 0; i < 4; ++i)
            out[i] = static_cast<unsigned char>(value >> (8 * i));
        PutClassFileField(out + kClassNameOffset, kClassNameField, record.strName);
        PutClassFileField(out + kClassFolderOffset, kClassFolderField, record.strFolder);
    }
}

void DecodeClassFile(const unsigned char* bytes, ClassLayout* layout)
{
    layout->strBaseFolder = GetClassFileField(bytes, kBaseFolderField);
    for (int number = 1; number <= kClassCount; ++number) {
        ClassRecord& record = layout->Record(number);
        const unsigned char* in = bytes + ClassRecordOffset(number);
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value |= static_cast<std::uint32_t>(in[i]) << (8 * i);
        record.nNumber = static_cast<std::int32_t>(value);
        record.strName = GetClassFileField(in + kClassNameOffset, kClassNameField);
        record.strFolder = GetClassFileField(in + kClassFolderOffset, kClassFolderField);
    }
}
