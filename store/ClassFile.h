#pragma once
// The class file, "tova.cls" in the start directory: the whole class layout
// written or read in one go. File errors leave as CFileException, naming
// the class file.

#include "../common/ClassLayout.h"

// The layout goes to a temporary file beside the class file, which then
// replaces the class file in one step: a failing save leaves the previous
// file as it was.
void WriteClassFile(const CString& strStartDir, const ClassLayout& layout);

// All or nothing: the layout is filled only once the whole file is read.
void ReadClassFile(const CString& strStartDir, ClassLayout* layout);
