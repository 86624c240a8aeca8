#include "ClassFile.h"
#include "ClassFileCodec.h"

#include "../framework/File.h"
#include "../framework/FileException.h"

namespace {

CString ClassFilePath(const CString& startDir)
{
    CString path = startDir + "\\tova.cls";
    // No start directory that the code page can hold: the path would name
    // the drive's root instead.
    if (startDir.IsEmpty())
        throw CFileException(CFileException::badPath, ERROR_PATH_NOT_FOUND, path);
    return path;
}

}  // namespace

void WriteClassFile(const CString& strStartDir, const ClassLayout& layout)
{
    CString path = ClassFilePath(strStartDir);
    CString temporaryPath = path + ".tmp";
    unsigned char bytes[kClassFileSize];
    EncodeClassFile(layout, bytes);

    // The class file itself must be ours to write: another program holding
    // it open, or a folder in its place, is reported before anything moves.
    HANDLE existing = ::CreateFileA(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (existing != INVALID_HANDLE_VALUE) {
        ::CloseHandle(existing);
    } else {
        DWORD error = ::GetLastError();
        if (error != ERROR_FILE_NOT_FOUND)
            CFileException::ThrowOsError(static_cast<LONG>(error), path);
    }

    try {
        CFile file(temporaryPath, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
        file.Write(bytes, kClassFileSize);
        file.Flush();
        file.Close();
        if (!::MoveFileExA(temporaryPath, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            CFileException::ThrowOsError(static_cast<LONG>(::GetLastError()));
    } catch (const CFileException& error) {
        ::DeleteFileA(temporaryPath);
        throw CFileException(error.m_cause, error.m_lOsError, path);
    }
}

void ReadClassFile(const CString& strStartDir, ClassLayout* layout)
{
    CString path = ClassFilePath(strStartDir);
    unsigned char bytes[kClassFileSize];
    CFile file(path, CFile::modeRead | CFile::shareExclusive);
    UINT total = 0;
    while (total < kClassFileSize) {
        UINT read = file.Read(bytes + total, kClassFileSize - total);
        if (read == 0)
            break;
        total += read;
    }
    if (total < kClassFileSize)
        throw CFileException(CFileException::endOfFile, ERROR_HANDLE_EOF, path);
    file.Close();
    DecodeClassFile(bytes, layout);
}
